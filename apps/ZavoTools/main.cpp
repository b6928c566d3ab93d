// ZavoTools: the main program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZAVO Tools"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvantis - ZAVO Tools"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
