// ZoreRedar: the aquaplaning test program. Its settings, data folder and single-instance name are its own.
#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"
#include "testprograms/uTestShell.h"
#include "testprograms/uZoreredarForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("ZoreRedar");
    QApplication::setApplicationName(title);
    TSingleInstance instance(QStringLiteral("ZoreRedar aquaplaning"));
    if (instance.Check(QCoreApplication::arguments().mid(1)) == TSingleInstance::Outcome::HandedOver)
        return 0;
    const int language =
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), 1, RegistryRead, true);
    (void)Translations::load(language >= 1 && language <= 4 ? language - 1 : 0);
    (void)ProgramFolders().ensureFolders();
    // The program counts as connected to a logger from its start.
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), true, RegistryWrite, true);

    TestPrograms::TZoreredarForm form;
    TestPrograms::TTestSplash::ShowOnce(title, &form);
    form.StartUp();
    form.show();
    return QApplication::exec();
}
