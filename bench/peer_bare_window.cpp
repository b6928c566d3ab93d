// The start-up benchmark's peer: a bare Qt program that shows one empty window, says so and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1109, 165);
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::fputs("ZAVO_SHOWN\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
