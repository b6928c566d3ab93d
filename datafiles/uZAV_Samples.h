#pragma once
// The sample pass: each data line (or binary record) becomes one sample of the run slot's channels, with the
// channels derived while reading (acceleration, distance, elapsed time, calculated accelerations). What is
// derived from the step to a sample waits until the run's clock has settled where the sample lies, so a
// corrupt time is integrated over the period it is placed on, not over its jump. Lines that cannot be samples
// are counted by class and listed for the load report; nothing here stops a load.
#include "uKestrane_Binary.h"
#include "uVar_To_Load.h"
#include "uZAV_Numbers.h"
#include "uZAV_RunSlots.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What the sample pass needs of a split line besides its numbers.
struct TSplitLine {
    int Count = 0;               ///< fields on the line
    bool BufferOverflow = false; ///< the first field is "buffer overflow" (any letter case)
    bool MentionsBuffer = false; ///< the first field holds "buffer" (any letter case)
};

/// Splits a data line at blanks (every byte up to ' '); a field that starts with a double quote runs to its
/// closing quote, a doubled quote inside standing for one. Only the wanted columns are kept.
class TLineFields {
public:
    /// The columns to keep, ascending.
    void SetWanted(std::vector<int> columns);
    /// Splits \a line; returns its number of fields. Views stay valid until the next call and while the
    /// line's bytes do.
    int Split(std::string_view line);
    /// Splits \a line and reads the wanted columns as numbers with \a separator straight away ("NAN" reads
    /// as NaN): values[rank] and ok[rank] for each wanted column. Returns the number of fields.
    int SplitAndRead(std::string_view line, char separator, double* values, char* ok);
    /// SplitAndRead, with what the pass needs of the first field.
    TSplitLine Read(std::string_view line, char separator, double* values, char* ok);
    std::string_view First() const { return m_first; }
    /// The field of wanted column number \a rank; false when the line is shorter.
    bool Get(int rank, std::string_view& field) const
    {
        if (rank < 0 || size_t(rank) >= m_views.size() || !m_present[size_t(rank)])
            return false;
        field = m_views[size_t(rank)];
        return true;
    }

private:
    std::vector<int> m_wanted;
    std::vector<std::string_view> m_views;
    std::vector<char> m_present;
    std::vector<ZavNumbers::TNumberShape> m_shapes; ///< per wanted column, from the last line that had one
    std::string m_unquoted;
    std::string_view m_first;
};

/// What the load report counts.
struct TLoadCounters {
    qint64 BadLines = 0;
    qint64 TimeErrors = 0;
    qint64 SeparateRuns = 0;
    qint64 BufferOverflows = 0;
    qint64 Dropouts = 0;
};

/// The gaps in a run's time and the times its logger's clock was set back, as the run's clock finds them
/// (core/uSampleClock.h). A restart is no gap: nothing of the run's time is known to be missing there.
struct TTimeGaps {
    int Count = 0;        ///< holes: the clock went forward further than the samples lost in a step
    double Seconds = 0.0; ///< what the clock took across the holes, added up
    int Restarts = 0;     ///< the times the logger's clock was set back
};

/// The error list: every event is counted, the first ones are kept as text (the report lists 100).
struct TErrorList {
    static constexpr qsizetype Kept = 101;
    qint64 Count = 0;
    QStringList Lines;
    bool Wants() const { return Lines.size() < Kept; }
    void Add(const QString& line)
    {
        ++Count;
        if (Wants())
            Lines.append(line);
    }
};

/// Save-panel boxes the load ticks or unticks (the save panel reads them).
struct TSavePanelHints {
    bool GpsLatAccUnticked = false;
    bool LateralGTicked = false;
    bool YawRateTicked = false;
    bool LatAccFromYawTicked = false;
    int ModuleBoxUntickedYaw = 0;    ///< module channel number, 0 for none
    int ModuleBoxUntickedLatAcc = 0; ///< module channel number, 0 for none
};

/// How the pass reads and where it writes.
struct TPassSettings {
    int Slot = 1;         ///< slot of the staging store
    int ColumnCount = 0;  ///< fields of a good line
    double LogRate = 20.0;
    char Separator = '.';
    TVar_To_Load Vars;
    double VelocityFactor = 1.0;
    double VerticalVelocityFactor = 1.0;
    double DistanceFactor = 1.0;
    quint8 VelocityUnit = 1; ///< display velocity unit at load time
    quint8 DistanceUnit = 0; ///< display distance unit at load time
    qint64 StartIndex = 0;   ///< the slot's sample count when appending
    bool Append = false;
    QString VideoFolder;     ///< folder of the data file, with a trailing separator
    QString VideoFileName;
    int FirstVideoIndex = -1;
    QStringList VideoFiles;
    const TKestrane_Channels* BinaryLayout = nullptr; ///< binary records only
};

class TSamplePass {
public:
    TSamplePass(TChannelSet stage, TPassSettings settings);
    ~TSamplePass();
    TSamplePass(const TSamplePass&) = delete;
    TSamplePass& operator=(const TSamplePass&) = delete;

    /// One text line after [data]; \a isLast when no line follows. False once the pass is over.
    bool TextLine(std::string_view line, bool overlong, bool isLast);
    /// The columns a text line is read for, ascending (for reading lines on another thread).
    const std::vector<int>& WantedColumns() const;
    /// TextLine for a line that a TLineFields with WantedColumns() has read: \a values and \a ok by rank.
    bool ReadLine(const TSplitLine& split, const double* values, const char* ok, bool overlong, bool isLast);
    /// One framed record of a binary file (always of the right length).
    void BinaryRecord(std::span<const std::uint8_t> fields);
    /// Recalculates the speed-derived channels of sample \a index from its stored velocity.
    void MemorySample(qint64 index);

    /// The run's end: the samples whose times the clock still holds are placed (as corrupt times) and their
    /// channels derived. Call once after the last line or record.
    void Finish();
    /// Where the clock of the samples kept so far breaks.
    TTimeGaps TimeGaps() const;
    /// The samples kept whose place the clock has settled: the first ones, all but those it still holds.
    /// Only these are final before Finish.
    qint64 SettledSamples() const;
    /// The next sample to write; after the pass, the number of samples held.
    qint64 SampleIndex() const { return m_index; }
    int FirstVideoIndex() const { return m_settings.FirstVideoIndex; }
    const QStringList& VideoFiles() const { return m_settings.VideoFiles; }

    TLoadCounters Counters;
    TErrorList Errors;
    TSavePanelHints Hints;
    /// The first buffer-overflow line of a load.
    std::function<void()> OnBufferOverflow;
    /// Samples between two calls of OnAccepted.
    static constexpr qint64 AcceptedStep = 1024;
    /// Each time the sample index reaches a multiple of AcceptedStep, with that index: often enough for a
    /// progress bar, without a call per sample. Samples from SettledSamples() on may still change.
    std::function<void(qint64)> OnAccepted;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    TPassSettings m_settings;
    qint64 m_index = 0;
};
