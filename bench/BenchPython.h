#pragma once
// Runs a peer written in Python with the system's interpreter (which has pandas) and hands back the words of
// its last output line; empty after a failure, which is then printed.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <cstdio>

inline QList<QByteArray> RunPythonPeer(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(900000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python peer failed: %s\n", python.readAllStandardError().constData());
        return {};
    }
    return python.readAllStandardOutput().trimmed().split('\n').last().split(' ');
}
