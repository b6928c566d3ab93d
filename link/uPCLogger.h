#pragma once
// PC logging of the live stream: numbered log files in a folder per day under "Log Files", opened at the
// first moving sample (the last standing line first), ended by the user or by a failure. State lives in the
// live sample (TComms) as the rest of the link expects; the disk-logging window is told through
// IPCLogView, and nothing is written while that window does not exist.
//
// Every line of a file has the columns its header names. When the stream's channels change while logging,
// the file ends there and the stream goes on in a new file under its own header; the automatic filter then
// takes both files, as it takes one.
//
// A failure to make a folder or a file, or a write that fails (a full disk), is told once, stops logging
// and keeps the lines already written. An existing log file is never replaced, except the short file whose
// number the last stop gave back.
#include "uComms.h"
#include "uPCLogFormat.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

class TGlobalVariables;

/// What PC logging shows in, and asks of, the disk-logging window.
class IPCLogView
{
public:
    virtual ~IPCLogView() = default;
    /// The file grid: name, size text and folder; all empty clears the value cells.
    virtual void ShowFile(const QString& name, const QString& size, const QString& folder) = 0;
    virtual void ShowSize(const QString& size) = 0;
    /// Logging armed (Start, New File and Graph disabled, Stop enabled) or stopped.
    virtual void ShowArmed(bool armed) = 0;
    /// A start waits for the link: Stop enabled to give it up, "Waiting for comms".
    virtual void ShowStartDue() = 0;
    /// Status text: "Waiting for movement", "Logging", "Stopped".
    virtual void ShowStatus(const QString& text) = 0;
    virtual void EnableVoiceTag(bool enabled) = 0;
    /// The movement threshold in knots (0 logs continuously).
    [[nodiscard]] virtual double MovementThreshold() const = 0;
    [[nodiscard]] virtual bool AutoFilter() const = 0;
    /// A voice tag waits for the next logged line; StartVoiceTag begins it.
    [[nodiscard]] virtual bool VoiceTagRequested() const = 0;
    virtual void StartVoiceTag(const QString& fileName) = 0;
    /// One error message box.
    virtual void ShowError(const QString& text) = 0;
    /// The vehicle came to rest with a complete file (or after a file the channel change ended) and "Auto
    /// Filter and scan": stop and filter (F3).
    virtual void AutoFilterDue() = 0;
};

class TPCLogger
{
public:
    /// \a logFolder is the "Log Files" folder.
    TPCLogger(TComms& comms, TGlobalVariables& globals, QString logFolder);
    ~TPCLogger();

    void SetView(IPCLogView* view) { m_view = view; }
    [[nodiscard]] IPCLogView* View() const { return m_view; }

    /// Arms logging for a new file (opened by the first moving sample). Nothing while logging; while busy or
    /// before the channel names are known the start waits for them (PCLogStartDue).
    void StartPCLog();
    /// Arms logging into the last file again (a new one when there is none); waits as StartPCLog does.
    void ContinuePCLog();
    /// Makes the start that waited for the link, if any; it waits again while the link is still not ready.
    void StartDueLog();
    /// Ends logging; a file of fewer than 20 lines gives its number back.
    void StopPCLog();
    /// One decoded sample while logging is active.
    void LogLiveSample();
    /// "1.50 Kbytes": the size of the last file, "-1 bytes" when it cannot be found.
    [[nodiscard]] QString PCLogFileSizeText() const;
    /// The files Filter & Rescan takes, oldest first: those the last logging ended as the stream's channels
    /// changed, then the last file, unless its number was given back after such a file (it was too short to
    /// keep). Only files that exist; empty when there is none.
    [[nodiscard]] QStringList FilesToFilter() const;

    /// Stores the prefix and restarts the numbering (the disk-logging window's "[...]").
    void SetLogFilePrefix(const QString& prefix);

    [[nodiscard]] bool FileOpen() const { return m_file.isOpen(); }
    [[nodiscard]] QString BaseName() const { return m_baseName; }
    /// Reads the stored prefix and file index.
    void ReadSettings();

private:
    /// True when logging can be armed now; otherwise notes \a start as due.
    bool readyToArm(TComms::TPCLogStart start);
    bool openPCLogFile();
    /// Flushes and closes the open file; a failure to write its last lines is told.
    void closeFile();
    /// The stream's columns changed: the file keeps what it holds, the stream goes on in a new file.
    void startNextFile();
    [[nodiscard]] PCLogFormat::TColumns streamColumns() const;
    [[nodiscard]] bool makeFolder(const QString& path);
    void writeSampleLine();
    void writePreviousSampleLine();
    bool writeText(const QByteArray& bytes);
    void fail(const QString& message);
    [[nodiscard]] QString writeFailedText() const;
    void storeIndex() const;
    [[nodiscard]] PCLogFormat::TLineContext lineContext() const;
    [[nodiscard]] PCLogFormat::THeaderInput headerInput(const QDateTime& created) const;
    [[nodiscard]] QString voiceTagName(double time) const;

    TComms& m_comms;
    TGlobalVariables& m_globals;
    QString m_logFolder;
    IPCLogView* m_view = nullptr;
    QFile m_file;
    QString m_baseName;
    QString m_givenBack; ///< the one existing file a new file may replace
    QStringList m_endedFiles; ///< ended by a change of channels since logging was last armed
    PCLogFormat::TColumns m_columns; ///< of the last file opened: its header names them
    std::uint32_t m_namedBits = 0;
    double m_lastLineTime = -1;
    QElapsedTimer m_sizeShown;
    QElapsedTimer m_flushed; ///< since the file last reached the disk; invalid before its first text
    bool m_autoFilterPosted = false;
};
