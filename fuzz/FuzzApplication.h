#pragma once
// The application object of the targets that need one (event loop, timers, sockets, serial ports, settings):
// made by the first that asks, shared by every target that runs after it in the same process.
#include <QCoreApplication>

inline QCoreApplication& fuzzApplication()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return *existing;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the targets' own objects, kept in statics, outlive any order of destruction at exit.
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    return *application;
}
