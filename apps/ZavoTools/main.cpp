// ZavoTools: the main program. Runs the single-instance check, shows the splash while the main window is
// made, wires the subsystems' services into the main window and runs the event loop.
#include "uZavoToolsAssembly.h"

#include "core/uCheckPrevInst.h"
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uMain.h"
#include "core/uProgramStart.h"
#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "core/uSplashScreen.h"
#include "platform/FontConfiguration.h"
#include "platform/IconStyle.h"
#include "platform/ProgramBus.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>

namespace
{
// Tests and the start-up benchmark skip the splash and its fade.
bool splashWanted()
{
    return qgetenv("ZAVO_NO_SPLASH") != "1";
}

} // namespace

ZAVO_READ_FONT_CONFIGURATION_AT_LOAD

int main(int argc, char** argv)
{
    // "--help" and "--version" need no display: answered before the windows' application object exists.
    if (const std::optional<int> end =
            ProgramStart::AnswerWithoutDisplay(argc, argv, [](const QStringList& arguments) {
                const TZavoToolsStart start = ZavoToolsStart(arguments);
                return ProgramStart::TEarlyCommandLine{start.Title, ZavoToolsCommandLine(), start.Line};
            }))
        return *end;
    QApplication app(argc, argv);
    // The logger link watches devices from the start.
    FontConfigurationReader fontConfiguration(FontConfigurationReader::Preload::UdevModule);
    QApplication::setStyle(new IconStyle);
    // "--edition N" starts another edition: the title it is known by chooses it.
    const TZavoToolsStart start = ZavoToolsStart(QCoreApplication::arguments().mid(1));
    if (start.Line.Do != TCommandLine::Action::Run) {
        // Answered in the edition's language; nothing starts and no running instance is disturbed.
        QApplication::setApplicationName(start.Title);
        return ProgramStart::AnswerCommandLine(ZavoToolsCommandLine(), start.Line);
    }
    if (start.UnknownEdition) {
        // Told in English: the language is a setting of the edition that could not be chosen.
        (void)Translations::load(Translations::English);
        std::fprintf(stderr, "%s\n", qPrintable(Translations::tr("IDS_UNKNOWNEDITION").arg(*start.UnknownEdition)));
        return 2;
    }
    const QString& Title = start.Title;
    const QString& Caption = start.Caption;
    const QStringList& arguments = start.Arguments;

    // A second start hands its file over with its own working folder resolved, then ends.
    TSingleInstance instance(Caption);
    QStringList handOver;
    if (!arguments.isEmpty()) {
        const TCommandLineFile file = SplitCommandLinePath(JoinCommandLine(arguments));
        handOver << file.Folder + file.FileName;
    }
    if (instance.Check(handOver) == TSingleInstance::Outcome::HandedOver)
        return 0;

    QApplication::setApplicationName(Title);
    ProgramStart::InstallWindowHelpers();
    ProgramStart::LoadStoredLanguage(true);
    (void)ProgramFolders().ensureFolders();

    // The hundreds of options read until the window shows come from one reading of the settings file.
    std::optional<TRegistryRoutines::OneReading> oneReading(std::in_place, RegistryRoutines);
    fontConfiguration.Wait();
    std::unique_ptr<TSplashScreen> splash;
    if (splashWanted()) {
        splash = std::make_unique<TSplashScreen>(TGlobalVariables::EditionFromTitle(Title));
        splash->Start();
        QCoreApplication::processEvents();
    }

    TMainOptions options;
    options.Title = Title;
    options.Caption = Caption;
    options.StartedWithArguments = !arguments.isEmpty();
    auto mainWindow = std::make_unique<TMain>(options);
    TZavoToolsSubsystems subsystems;
    mainWindow->SetServices(subsystems.Make(*mainWindow));

    ProgramBus bus;
    auto checkPrevInst = std::make_unique<TCheckPrevInst>(*mainWindow, arguments.isEmpty() ? QStringList() : handOver,
                                                          &instance, &bus, Title);
    mainWindow->SetCheckPrevInst(checkPrevInst.get());

    // The deferred start-up work (edition menus) runs before the first show.
    if (splash) {
        splash->SetMainFormReady();
        while (!splash->CanClose())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::sendPostedEvents();
    }
    mainWindow->ShowStaffMode();
    splash.reset();

    mainWindow->show();
    oneReading.reset();
    const int result = QApplication::exec();

    mainWindow->SetCheckPrevInst(nullptr);
    mainWindow->SetServices({});
    subsystems.Free();
    checkPrevInst.reset();
    mainWindow.reset();
    return result;
}
