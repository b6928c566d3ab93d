// Ravurazez: the coastdown test program. Its settings, data folder and single-instance name are its own.
#include "core/uSingleInstance.h"
#include "platform/FontConfiguration.h"
#include "platform/IconStyle.h"
#include "testprograms/uRavurazezForm.h"
#include "testprograms/uTestShell.h"

#include <QApplication>

ZAVO_READ_FONT_CONFIGURATION_AT_LOAD

int main(int argc, char** argv)
{
    // A value here is the exit code of a command line already answered, so main ends before
    // QApplication is made.
    if (const std::optional<int> end =
            TestPrograms::AnswerWithoutDisplay(argc, argv, QStringLiteral("Ravurazez"), "IDS_CMD_RZ_ABOUT"))
        return *end;
    QApplication app(argc, argv);
    FontConfigurationReader fontConfiguration;
    QApplication::setStyle(new IconStyle);
    TSingleInstance instance(QStringLiteral("Ravurazez test"));
    // A value returned here ends the process with that code before a window is made.
    if (const std::optional<int> end =
            TestPrograms::StartTestProgram(QStringLiteral("Ravurazez"), "IDS_CMD_RZ_ABOUT", instance))
        return *end;
    fontConfiguration.Wait();
    // Declared after app and instance, so the form is destroyed before both when main returns;
    // RaiseOnHandOver below ties it to the instance.
    TestPrograms::TForm1 form;
    TestPrograms::TTestSplash::ShowOnce(QStringLiteral("Ravurazez"), &form);
    form.StartUp();
    form.show();
    TestPrograms::RaiseOnHandOver(instance, form);
    return QApplication::exec();
}
