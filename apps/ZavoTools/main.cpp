// ZavoTools: the main program.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uRegistryRoutines.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("ZAVO Tools");
    QApplication::setApplicationName(title);

    const int language = RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), 0,
                                                       RegistryRead, true);
    (void)Translations::load(language);
    (void)ProgramFolders().ensureFolders();

    // The maths helper is made right after the global state and freed right after it.
    auto globals = std::make_unique<TGlobalVariables>(title);
    GlobalVariables = globals.get();
    auto maths = std::make_unique<TMathsFunctions>(*globals);
    MathsFunctions = maths.get();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvantis - ZAVO Tools"));
    window.resize(1024, 700);
    window.show();
    const int result = app.exec();

    globals.reset();
    maths.reset();
    return result;
}
