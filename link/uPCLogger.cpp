#include "uPCLogger.h"

#include "core/uGlobal_Variables.h"
#include "core/uRegistryRoutines.h"
#include "datafiles/uZAV_Format.h"
#include "platform/Translations.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <utility>

namespace
{
const QString LogFileSection = QStringLiteral("\\Options\\LogFile");
constexpr int LinesToKeep = 20;          // a file with fewer lines gives its number back
constexpr qint64 SizeRefreshMs = 5000;   // the size cell is refreshed this often while logging
constexpr qint64 FlushIntervalMs = 200;  // lines reach the disk at least this often
constexpr int HighestIndex = 99999;      // numbering stops here rather than wrap onto old files

QString translated(const char* key)
{
    return Translations::tr(key);
}
} // namespace

TPCLogger::TPCLogger(TComms& comms, TGlobalVariables& globals, QString logFolder)
    : m_comms(comms), m_globals(globals), m_logFolder(std::move(logFolder))
{
}

TPCLogger::~TPCLogger()
{
    if (m_file.isOpen())
        m_file.close();
}

void TPCLogger::ReadSettings()
{
    // The program's own reader: while the main window is made it serves every read from one reading of the file.
    TRegistryRoutines& settings = RegistryRoutines;
    QString prefix = m_globals.Constants.Edition == 3 ? QStringLiteral("tdlog_") : QStringLiteral("zvlog_");
    settings.StringValue(LogFileSection, QStringLiteral("Name"), prefix, RegistryRead, false);
    m_comms.PCLogPrefix = prefix;
    m_comms.PCLogFileIndex = settings.IntegerValue(LogFileSection, QStringLiteral("Index"), 0, RegistryRead, false);
}

void TPCLogger::storeIndex() const
{
    (void)TRegistryRoutines().IntegerValue(LogFileSection, QStringLiteral("Index"), m_comms.PCLogFileIndex,
                                           RegistryWrite, true);
}

void TPCLogger::SetLogFilePrefix(const QString& prefix)
{
    m_comms.PCLogPrefix = prefix;
    QString value = prefix;
    TRegistryRoutines().StringValue(LogFileSection, QStringLiteral("Name"), value, RegistryWrite, true);
    m_comms.PCLogFileIndex = 0;
    m_givenBack.clear();
    storeIndex();
}

bool TPCLogger::readyToArm(TComms::TPCLogStart start)
{
    if (m_comms.PCLogging)
        return false;
    if (!m_comms.Busy && m_comms.ChannelNamesRead) {
        m_comms.PCLogStartDue = TComms::TPCLogStart::None; // armed now, as any start that waited asked
        return true;
    }
    // Asked for while the logger's channel names are not known yet (the source was just switched) or a
    // conversation holds the link: it waits for them. Dropped, it would leave the user believing that the
    // stream is recorded.
    m_comms.PCLogStartDue = start;
    if (m_view != nullptr)
        m_view->ShowStartDue();
    return false;
}

void TPCLogger::StartDueLog()
{
    switch (std::exchange(m_comms.PCLogStartDue, TComms::TPCLogStart::None)) {
    case TComms::TPCLogStart::NewFile: StartPCLog(); break;
    case TComms::TPCLogStart::LastFile: ContinuePCLog(); break;
    case TComms::TPCLogStart::None: break;
    }
}

void TPCLogger::StartPCLog()
{
    if (!readyToArm(TComms::TPCLogStart::NewFile))
        return;
    m_comms.PCLogging = true;
    m_comms.WaitingForMovement = true;
    m_comms.Moving = false;
    m_comms.PCLogFileOpen = false;
    m_comms.PCLogFileKept = false;
    m_autoFilterPosted = false;
    m_endedFiles.clear();
    if (m_view != nullptr) {
        m_view->ShowArmed(true);
        // Armed again after a stop: "Stopped" would hide that the stream is recorded from the next movement.
        m_view->ShowStatus(translated("IDS_WAITINGMOVE"));
    }
}

void TPCLogger::ContinuePCLog()
{
    if (!readyToArm(TComms::TPCLogStart::LastFile))
        return;
    if (m_comms.PCLogFileName.isEmpty()) {
        StartPCLog();
        return;
    }
    m_file.setFileName(m_comms.PCLogFileName);
    m_flushed.invalidate();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (m_view != nullptr) {
            m_view->ShowFile(QString(), QString(), QString());
            m_view->ShowError(translated("IDS_CANTAPPEND") + QLatin1Char(' ') + m_comms.PCLogFileName);
        }
        m_comms.PCLogFileOpen = false;
        ++m_comms.PCLogFileIndex;
        return;
    }
    const QFileInfo info(m_comms.PCLogFileName);
    m_baseName = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    // Continued, the file keeps its number: a new file must not take it as given back and replace it.
    if (m_givenBack == m_comms.PCLogFileName)
        m_givenBack.clear();
    m_endedFiles.clear();
    m_comms.PCLogFileOpen = true;
    m_comms.PCLogging = true;
    m_comms.WaitingForMovement = true;
    m_comms.Moving = false;
    m_comms.PCLogFileKept = true; // a continued file keeps its number
    m_autoFilterPosted = false;
    if (m_view != nullptr) {
        m_view->ShowFile(info.fileName(), PCLogFileSizeText(), info.absolutePath());
        m_view->ShowArmed(true);
    }
    m_sizeShown.start();
}

void TPCLogger::closeFile()
{
    if (!m_file.isOpen())
        return;
    // The last lines may still be buffered: losing them is told, not ignored.
    if (!m_file.flush() && m_view != nullptr)
        m_view->ShowError(writeFailedText());
    m_file.close();
    m_comms.PCLogFileOpen = false;
}

void TPCLogger::startNextFile()
{
    // Its lines were asked for: its number is never given back to the file that follows.
    m_comms.PCLogFileKept = true;
    closeFile();
    m_endedFiles << m_file.fileName();
}

void TPCLogger::StopPCLog()
{
    m_comms.PCLogging = false;
    if (m_file.isOpen()) {
        closeFile();
        if (!m_comms.PCLogFileKept && m_comms.PCLogFileIndex > 0) {
            --m_comms.PCLogFileIndex;
            m_givenBack = m_comms.PCLogFileName;
            storeIndex();
        }
    }
    m_comms.PCLogFileOpen = false;
    m_comms.PCLogCountDown = LinesToKeep;
    m_comms.PCLogFileKept = false;
    m_autoFilterPosted = false;
    if (m_view != nullptr) {
        m_view->ShowArmed(false);
        m_view->ShowFile(QString(), QString(), QString());
        m_view->ShowStatus(translated("IDS_DL_STOPPED"));
        m_view->EnableVoiceTag(false);
    }
}

void TPCLogger::LogLiveSample()
{
    if (m_view == nullptr || !m_comms.PCLogging)
        return;
    // A line with other columns would not agree with the header above it.
    const bool nextFile = m_file.isOpen() && streamColumns() != m_columns;
    if (nextFile)
        startNextFile();
    if (m_comms.SpeedKnots >= m_view->MovementThreshold()) {
        m_comms.Moving = true;
        if (m_comms.WaitingForMovement) {
            if (!nextFile) // the sample before belongs to the columns of the file that ended
                writePreviousSampleLine();
            m_comms.WaitingForMovement = false;
        }
        writeSampleLine();
        return;
    }
    m_comms.WaitingForMovement = true;
    if (m_comms.Moving) {
        m_flushed.invalidate(); // nothing follows while standing, so the run goes to the disk now
        writeSampleLine();      // the first sample at rest ends the run of moving lines
    }
    m_comms.Moving = false;
    if (!m_comms.PCLogging)
        return; // the line could not be written
    m_view->ShowStatus(translated("IDS_WAITINGMOVE"));
    m_view->EnableVoiceTag(false);
    if ((!m_file.isOpen() && m_endedFiles.isEmpty()) || !m_view->AutoFilter())
        return;
    // A file the channel change ended is complete however short the file after it is.
    if (m_comms.PCLogFileKept || !m_endedFiles.isEmpty()) {
        // Once: the stop and the filter run after this receive event, through the F3 routing.
        if (!m_autoFilterPosted) {
            m_autoFilterPosted = true;
            m_view->AutoFilterDue();
        }
    } else {
        StopPCLog();
        StartPCLog();
    }
}

bool TPCLogger::makeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (!info.exists() && QDir().mkpath(path))
        return true;
    fail(translated("IDS_CANTCREATEDIR") + QStringLiteral("\r\n") + QDir::toNativeSeparators(path));
    return false;
}

bool TPCLogger::openPCLogFile()
{
    if (!makeFolder(m_logFolder))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QString day = m_logFolder + QLatin1Char('/') + now.date().toString(QStringLiteral("yyyy_MM_dd"));
    const bool newDay = !QFileInfo(day).exists();
    if (!makeFolder(day))
        return false;
    if (newDay)
        m_comms.PCLogFileIndex = 0;
    // The next number whose file does not exist yet, or the short file given back by the last stop.
    QString fileName;
    QString path;
    do {
        ++m_comms.PCLogFileIndex;
        fileName = m_comms.PCLogPrefix + QStringLiteral("%1").arg(m_comms.PCLogFileIndex, 3, 10, QLatin1Char('0'));
        path = day + QLatin1Char('/') + fileName + QStringLiteral(".zav");
    } while (QFileInfo::exists(path) && path != m_givenBack && m_comms.PCLogFileIndex < HighestIndex);
    m_givenBack.clear();
    m_baseName = day + QLatin1Char('/') + fileName;
    m_globals.FileData.SetLastFileName(path);

    m_file.setFileName(path);
    m_flushed.invalidate();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(translated("IDS_CANTCREATE") + QLatin1Char(' ') + fileName + QStringLiteral(".zav - 5"));
        return false;
    }
    storeIndex();
    const QString created = ZavFormat::CreatedLine(now);
    m_globals.FileData.SetFileDate(0, created.mid(16, 10));
    m_globals.FileData.SetFileTime(0, created.right(8));
    m_columns = streamColumns();
    const PCLogFormat::THeader header = PCLogFormat::Header(headerInput(now));
    m_namedBits = header.NamedBits;
    if (!writeText(header.Text.toUtf8()))
        return false;
    m_comms.PCLogFileName = path;
    if (m_view != nullptr) {
        m_view->ShowFile(fileName + QStringLiteral(".zav"), PCLogFileSizeText(), day);
        m_view->ShowArmed(true);
    }
    m_sizeShown.start();
    m_comms.PCLogFileOpen = true;
    m_comms.PCLogFileKept = false;
    m_comms.PCLogCountDown = LinesToKeep;
    m_lastLineTime = -1;
    return true;
}

PCLogFormat::THeaderInput TPCLogger::headerInput(const QDateTime& created) const
{
    const TZAVOType& type = m_globals.ZAVOType;
    PCLogFormat::THeaderInput in;
    in.Created = created;
    in.Mask1 = m_columns.Mask1;
    in.ExtraMask = m_columns.ExtraMask;
    in.Descriptors = m_columns.Descriptors;
    in.VelocityUnit = m_globals.UnitsOfMeasurement.VelocityUnit;
    in.Model = type.Model;
    in.UnitType = type.GPSRevision;
    in.GPSEngine = type.GPSEngine;
    in.FirmwareVersion = type.FirmwareVersion;
    in.GPSVersion = type.GPSVersion;
    in.SerialNumber = type.SerialNumber;
    in.FirmwareRevision = type.FirmwareRevision;
    in.SoftwareVersion = m_globals.VersionInfo.ProgramVersion;
    in.DiskLoggingVersion = m_globals.VersionInfo.DiskLoggingVersion;
    in.Polynomial = m_globals.Constants.CRCPolynomial;
    in.StampConstant = m_globals.Constants.StampConstant;
    return in;
}

PCLogFormat::TColumns TPCLogger::streamColumns() const
{
    return PCLogFormat::StreamColumns(m_comms.Mask1, m_comms.ExtraChannelMask, m_comms.AvailableChannels);
}

PCLogFormat::TLineContext TPCLogger::lineContext() const
{
    PCLogFormat::TLineContext c;
    c.Mask1 = m_columns.Mask1;
    c.ExtraMask = m_columns.ExtraMask;
    c.Descriptors = int(m_columns.Descriptors.size());
    c.NamedBits = m_namedBits;
    c.Model = m_globals.ZAVOType.Model;
    c.UnitType = m_globals.ZAVOType.GPSRevision;
    c.VelocityUnit = m_globals.UnitsOfMeasurement.VelocityUnit;
    c.HeightInFeet = m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    c.DecimalPoint = QLocale().decimalPoint().front();
    return c;
}

void TPCLogger::writePreviousSampleLine()
{
    if (!m_file.isOpen() && !openPCLogFile())
        return;
    // Only the sample the logger sent just before: one from before a break in the stream (bytes the port
    // held from before it was opened, a conversation with the logger) would start the run with a gap that
    // never was.
    if (!m_comms.PreviousInStream())
        return;
    const PCLogFormat::TLineSample sample = PCLogFormat::PreviousSample(m_comms);
    if (sample.Time == m_lastLineTime)
        return;
    m_lastLineTime = sample.Time;
    (void)writeText(PCLogFormat::DataLine(sample, lineContext(), false));
}

void TPCLogger::writeSampleLine()
{
    // No file in a run of moving samples: the one before ended as the stream's columns changed.
    if (!m_file.isOpen() && (!m_comms.PCLogging || !m_comms.Moving || !openPCLogFile()))
        return;
    const PCLogFormat::TLineSample sample = PCLogFormat::CurrentSample(m_comms);
    const bool voiceTag = m_view != nullptr && m_view->VoiceTagRequested();
    m_lastLineTime = sample.Time;
    if (!writeText(PCLogFormat::DataLine(sample, lineContext(), voiceTag)))
        return;
    if (m_view != nullptr) {
        m_view->ShowStatus(translated("IDS_LOGGING"));
        m_view->EnableVoiceTag(true);
        if (voiceTag)
            m_view->StartVoiceTag(voiceTagName(sample.Time));
        if (m_sizeShown.hasExpired(SizeRefreshMs)) {
            m_view->ShowSize(PCLogFileSizeText());
            m_sizeShown.start();
        }
    }
    if (!m_comms.PCLogFileKept && --m_comms.PCLogCountDown <= 0)
        m_comms.PCLogFileKept = true;
}

QString TPCLogger::voiceTagName(double time) const
{
    QString stamp = PCLogFormat::TimeField(time, QLatin1Char('.'));
    return m_baseName + QLatin1Char('_') + stamp + QStringLiteral(".WAV");
}

bool TPCLogger::writeText(const QByteArray& bytes)
{
    // The first text of a file reaches the disk at once, later lines in bursts once FlushIntervalMs has passed:
    // a line costs no system call of its own, and a full disk is still told within a burst of it.
    bool written = m_file.write(bytes) == bytes.size();
    if (written && (!m_flushed.isValid() || m_flushed.hasExpired(FlushIntervalMs))) {
        written = m_file.flush();
        m_flushed.start();
    }
    if (written)
        return true;
    fail(writeFailedText());
    return false;
}

QString TPCLogger::writeFailedText() const
{
    return translated("IDS_DL_WRITEFAILED") + QLatin1Char(' ') + QDir::toNativeSeparators(m_file.fileName()) +
           QStringLiteral("\r\n") + m_file.errorString();
}

void TPCLogger::fail(const QString& message)
{
    // Keeps what was written: the file is closed, never removed, and counts as complete.
    if (m_file.isOpen()) {
        m_comms.PCLogFileKept = true;
        m_file.close();
    }
    const bool tell = m_comms.PCLogging;
    StopPCLog();
    if (tell && m_view != nullptr)
        m_view->ShowError(message);
}

QStringList TPCLogger::FilesToFilter() const
{
    QStringList files;
    for (const QString& file : m_endedFiles)
        if (QFileInfo::exists(file) && !files.contains(file))
            files << file;
    const QString& last = m_comms.PCLogFileName;
    const bool dropped = last == m_givenBack && !files.isEmpty();
    if (!last.isEmpty() && !dropped && !files.contains(last) && QFileInfo::exists(last))
        files << last;
    return files;
}

QString TPCLogger::PCLogFileSizeText() const
{
    const QFileInfo info(m_comms.PCLogFileName);
    return PCLogFormat::FileSizeText(info.exists() ? info.size() : -1, translated("IDS_BYTES"));
}
