// ZoreRedar: the aquaplaning test program. Its settings, data folder and single-instance name are its own.
#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "platform/FontConfiguration.h"
#include "platform/IconStyle.h"
#include "testprograms/uTestShell.h"
#include "testprograms/uZoreredarForm.h"

#include <QApplication>

ZAVO_READ_FONT_CONFIGURATION_AT_LOAD

int main(int argc, char** argv)
{
    if (const std::optional<int> end =
            TestPrograms::AnswerWithoutDisplay(argc, argv, QStringLiteral("ZoreRedar"), "IDS_CMD_ZR_ABOUT"))
        return *end;
    QApplication app(argc, argv);
    FontConfigurationReader fontConfiguration;
    QApplication::setStyle(new IconStyle);
    TSingleInstance instance(QStringLiteral("ZoreRedar aquaplaning"));
    if (const std::optional<int> end =
            TestPrograms::StartTestProgram(QStringLiteral("ZoreRedar"), "IDS_CMD_ZR_ABOUT", instance))
        return *end;
    // The program counts as connected to a logger from its start.
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), true, RegistryWrite, true);
    fontConfiguration.Wait();
    TestPrograms::TZoreredarForm form;
    TestPrograms::TTestSplash::ShowOnce(QStringLiteral("ZoreRedar"), &form);
    form.StartUp();
    form.show();
    TestPrograms::RaiseOnHandOver(instance, form);
    return QApplication::exec();
}
