#pragma once
// A program state with the file routines for load tests, and builders of small data files.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_File_Routines.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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
        routines.Hooks.ConfirmDifferentLogRate = [this] {
            ++rateQuestions;
            return appendOtherRate;
        };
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

    /// Loads \a content from a device as the file at \a path.
    TLoadOutcome loadDevice(QIODevice& device, const QString& path, int slot = 1, bool alsoSlot0 = true)
    {
        TLoadRequest request;
        request.Slot = slot;
        request.AlsoSlot0 = alsoSlot0;
        request.Path = path;
        request.Source = &device;
        return routines.Load(request);
    }

    double value(int id, int slot, qint64 index) const { return globals.ChannelById(id)->ValueAsDouble(slot, index); }
    int count(int slot) const { return globals.FileData.GetSampleCount(slot); }

    int bufferWarnings = 0;
    int rateQuestions = 0;
    bool appendOtherRate = true; ///< the answer to "Log Rate differs to loaded file"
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

/// The path of the test file \a name in tests/fixtures.
inline QString fixturePath(const QString& name)
{
    return QString::fromLocal8Bit(qgetenv("ZAVO_FIXTURES")) + QLatin1Char('/') + name;
}

/// The bytes of the test file \a name with its LF line ends replaced by \a lineEnd.
inline QByteArray fixture(const QString& name, const QByteArray& lineEnd = "\n")
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    return lineEnd == "\n" ? bytes : bytes.replace("\n", lineEnd);
}

/// The CRC-16 of binary records: MSB first, initial 0, no reflection, no final XOR.
inline quint16 recordCrc(const QByteArray& bytes, quint16 polynomial = 0x1024)
{
    quint16 crc = 0;
    for (const char c : bytes) {
        crc ^= quint16(quint8(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ polynomial) : quint16(crc << 1);
    }
    return crc;
}

/// A binary data file: its [HEADER] names each field with its width ("SATS(1)"); CHKSUM(2) is added. Each
/// record gives one value per field, written big-endian at the field's width, and gets its CRC.
struct KsnFile {
    std::vector<std::pair<QString, int>> Fields;
    QStringList Comments{QStringLiteral("ZAVO Teko / Kestrane")};

    QByteArray header() const
    {
        QByteArray text = "File created on 15/03/2009 at 14:27:38\r\n\r\n[HEADER]\r\n";
        for (const auto& [name, width] : Fields)
            text += name.toLatin1() + '(' + QByteArray::number(width) + ")\r\n";
        text += "CHKSUM(2)\r\n\r\n[COMMENTS]\r\n";
        for (const QString& line : Comments)
            text += line.toLatin1() + "\r\n";
        return text + "\r\n[DATA]\r\n";
    }
    QByteArray record(const std::vector<std::int64_t>& values) const
    {
        QByteArray fields;
        for (size_t f = 0; f < Fields.size(); ++f)
            for (int b = Fields[f].second - 1; b >= 0; --b)
                fields += char((values.at(f) >> (8 * b)) & 0xFF);
        const quint16 crc = recordCrc(fields);
        return '$' + fields + char(crc >> 8) + char(crc & 0xFF) + "\r\n";
    }
};

/// The standard record of a small logger with two module channels, "Brake" (4 bytes, a single) and "Steer"
/// (2 bytes, hundredths).
inline KsnFile standardKsn()
{
    KsnFile file;
    file.Fields = {{"SATS", 1},    {"TIME", 4},    {"LATITUDE", 4}, {"LONGITUDE", 4}, {"VELOCITY", 2}, {"HEADING", 2},
                   {"HEIGHT", 2},  {"Brake", 4},   {"Steer", 2},    {"YAW", 2},       {"SLIP", 2}};
    return file;
}

/// Record i of a steady 10 Hz run from 09:30:00: 9 satellites, 3112.5' N, 7.25' (stored negated), 36 km/h,
/// heading 90, height -1.5 m, brake 100.0, steer 2.5, yaw -2.00 deg/s, slip 1.00.
inline std::vector<std::int64_t> standardKsnValues(int i)
{
    return {9, 3420000 + 10 * i, 311250000, -725000, 3600, 9000, -150, 0x42C80000, 250, 0xFF38, 100};
}

inline const QStringList BasicNames{QStringLiteral("satellites"), QStringLiteral("time"), QStringLiteral("latitude"),
                                    QStringLiteral("longitude"), QStringLiteral("velocity kmh")};

} // namespace LoadTest
