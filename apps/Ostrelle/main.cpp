// Ostrelle: configures one add-on module over a serial port. One instance per user: a second start hands its
// settings file (or the calibration phrase) to the first and ends.
#include "core/uCheckPrevInst.h"
#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "moduleprogram/uOstrelleProgram.h"
#include "platform/FontConfiguration.h"
#include "platform/IconStyle.h"
#include "platform/Translations.h"

#include <QApplication>

ZAVO_READ_FONT_CONFIGURATION_AT_LOAD

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FontConfigurationReader fontConfiguration(FontConfigurationReader::Preload::UdevModule);
    QApplication::setStyle(new IconStyle);
    QApplication::setApplicationName(QLatin1String(Ostrelle::TOstrelleProgram::Title));
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    TSingleInstance instance{QLatin1String(Ostrelle::TForm1::Caption)};
    QStringList handOver;
    const QString joined = JoinCommandLine(arguments);
    if (joined == QLatin1String(Ostrelle::TForm1::CalibrationPhrase)) {
        handOver << joined;
    } else if (!joined.isEmpty()) {
        const TCommandLineFile file = SplitCommandLinePath(joined);
        handOver << file.Folder + file.FileName;
    }
    if (instance.Check(handOver) == TSingleInstance::Outcome::HandedOver)
        return 0;

    const int language = RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), 1,
                                                       RegistryRead, true);
    (void)Translations::load(language >= 1 && language <= 4 ? language - 1 : 0);

    fontConfiguration.Wait();
    Ostrelle::TOstrelleProgram program(handOver, &instance);
    program.Form().show();
    return QApplication::exec();
}
