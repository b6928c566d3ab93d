// The start-up benchmark's peer: a bare Qt program that shows one empty window, says so once its first frame
// is on the screen, as ZavoTools does, and ends.
#include "platform/FirstFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1109, 165);
    window.show();
    FirstFrame::AfterFirstFrame(window, [] {
        FirstFrame::ReportShown();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
