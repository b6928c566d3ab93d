#pragma once
// A launcher for tests: records every command the program would start and starts none. Constructing one
// installs it; destroying it puts the previous one back.
#include "platform/Shell.h"

#include <QList>

class RecordingLauncher : public Shell::DetachedLauncher
{
public:
    RecordingLauncher() : m_previous(Shell::setLauncher(this)) {}
    ~RecordingLauncher() override { Shell::setLauncher(m_previous); }
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    bool start(const LaunchCommand& command) override
    {
        commands << command;
        return starts;
    }

    /// Every command asked for, oldest first.
    QList<LaunchCommand> commands;
    /// What start() answers: false stands for a program that could not be started.
    bool starts = true;

private:
    Shell::DetachedLauncher* m_previous;
};
