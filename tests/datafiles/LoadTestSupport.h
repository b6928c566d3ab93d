#pragma once
// A program state with the file routines for load tests, and builders of small data files.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_File_Routines.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QStringList>

#include <optional>

namespace LoadTest {

/// The global state, the maths helper and the file routines, installed as the program's for one test.
struct Environment {
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};
    TZAV_File_Routines routines{globals, maths};

    Environment()
    {
        GlobalVariables = &globals;
        MathsFunctions = &maths;
        routines.ShowReportWindow = false;
        routines.Hooks.AskLogRate = [] { return std::optional<double>(); };
        routines.Hooks.BufferOverflowWarning = [this] { ++bufferWarnings; };
    }
    ~Environment()
    {
        GlobalVariables = nullptr;
        MathsFunctions = nullptr;
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    /// Loads \a content as if it were the file \a name (its extension decides the kind).
    TLoadOutcome load(const QByteArray& content, const QString& name = QStringLiteral("/data/test.zav"), int slot = 1,
                      bool alsoSlot0 = true, bool append = false)
    {
        QBuffer buffer;
        buffer.setData(content);
        buffer.open(QIODevice::ReadOnly);
        TLoadRequest request;
        request.Slot = slot;
        request.AlsoSlot0 = alsoSlot0;
        request.Append = append;
        request.Path = name;
        request.Source = &buffer;
        return routines.Load(request);
    }

    double value(int id, int slot, qint64 index) const { return globals.ChannelById(id)->ValueAsDouble(slot, index); }
    int count(int slot) const { return globals.FileData.GetSampleCount(slot); }

    int bufferWarnings = 0;
};

/// A text data file: line 1, [header] with \a names and its blank line, [comments], [column names], [data]
/// and \a data, every line ending in CR LF.
inline QByteArray zavFile(const QStringList& names, const QStringList& comments, const QStringList& data,
                          const QString& lineEnd = QStringLiteral("\r\n"))
{
    QStringList lines{QStringLiteral("File created on 15/03/2009 at 14:27:38"), QString(), QStringLiteral("[header]")};
    lines << names << QString() << QStringLiteral("[comments]") << comments << QString()
          << QStringLiteral("[column names]") << QStringLiteral("x") << QStringLiteral("[data]") << data;
    return (lines.join(lineEnd) + lineEnd).toLatin1();
}

/// \a count data lines of satellites, time, latitude, longitude and velocity at \a rate Hz from 09:30:00,
/// each time written with two decimals.
inline QStringList steadyLines(int count, double rate, double velocity = 50.0, int satellites = 9)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const long long hundredths = 3420000LL * 1 + qRound64(i * 100.0 / rate);
        const long long h = hundredths / 360000, m = hundredths / 6000 % 60;
        const double s = double(hundredths % 6000) / 100.0;
        lines << QStringLiteral("%1 %2%3%4 +03112.34568 +00007.12345 %5")
                     .arg(satellites, 3, 10, QLatin1Char('0'))
                     .arg(h, 2, 10, QLatin1Char('0'))
                     .arg(m, 2, 10, QLatin1Char('0'))
                     .arg(s, 5, 'f', 2, QLatin1Char('0'))
                     .arg(velocity, 7, 'f', 3, QLatin1Char('0'));
    }
    return lines;
}

inline const QStringList BasicNames{QStringLiteral("satellites"), QStringLiteral("time"), QStringLiteral("latitude"),
                                    QStringLiteral("longitude"), QStringLiteral("velocity kmh")};

} // namespace LoadTest
