/*
 * Loads a logged run, from a text or binary file or again from memory, into one run slot of the
 * program's global data. LoadFile is the interactive way in: it picks a path, calls Load, shows
 * the outcome and fires the hooks; Load guards against a second load and locks the windows. A file
 * load hands one Run through opening, section parsing, rate settling, sizing and the sample pass,
 * and a step that returns an outcome ends the load there. Samples collect in staged arrays, so the
 * slot stays as it was until commit swaps them in. From then on a cancel swaps them back, up to
 * the point where slot 0 and the report are written.
 */
#include "uZAV_File_Routines.h"

#include "TLoadReport_Form.h"
#include "TLogRate_Dialog.h"
#include "core/uFileDialogFolder.h"
#include "platform/RegionalSettings.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uUnitConversion.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "uZAV_AfterLoad.h"
#include "uZAV_FollowingCalculations.h"
#include "uZAV_FileReader.h"
#include "uZAV_LineBatches.h"
#include "uZAV_LogRate.h"
#include "uZAV_Sections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <climits>
#include <span>

namespace {

// Lines between two looks at the window; the pass reports its samples at the same step.
constexpr qint64 ProgressEvery = TSamplePass::AcceptedStep;
// Full scale of the progress bar while a file is prepared; settleRate moves the bar to this value
// once the rate detection is through.
constexpr int PreparingMaximum = 250;
constexpr int SectionStep = 5;
constexpr qsizetype CaptionLength = 35;
// TFileData keeps the sample count as an int, so sizeStage refuses a larger total and the int cast
// in commit cannot overflow. The 64 leaves a little headroom below INT_MAX.
constexpr qint64 LargestSampleCount = INT_MAX - 64;

using Translations::tr;

// What a load changes in one run slot, kept so that a cancel can put it back.
struct SlotMeta {
    QString FileName, FilePath, VideoFileName, FileDate, FileTime;
    int SampleCount = 0;
    double LogRate = 0.0, TrackOffsetX = 0.0, TrackOffsetY = 0.0;
    QStringList Comments, VideoFiles;
    int FirstVideoIndex = -1;

    // The braces fill the members in the order they are declared. Several neighbours share a type,
    // so a changed order would still compile and put, say, a date into a name; keep this list and
    // the declarations in step.
    static SlotMeta Of(const TFileData& f, int s)
    {
        const size_t i = size_t(s);
        return {f.FileName[i], f.FilePath[i], f.VideoFileName[i], f.FileDate[i], f.FileTime[i],
                f.SampleCount[i], f.LogRate[i], f.TrackOffsetX[i], f.TrackOffsetY[i], f.Comments[i],
                f.VideoFiles[i], f.FirstVideoIndex[i]};
    }
    // Exact counterpart of Of. A field added to the struct has to be added in both, or a cancelled
    // load would leave the new run's value in the slot.
    void Store(TFileData& f, int s) const
    {
        const size_t i = size_t(s);
        f.FileName[i] = FileName;
        f.FilePath[i] = FilePath;
        f.VideoFileName[i] = VideoFileName;
        f.FileDate[i] = FileDate;
        f.FileTime[i] = FileTime;
        f.SampleCount[i] = SampleCount;
        f.LogRate[i] = LogRate;
        f.TrackOffsetX[i] = TrackOffsetX;
        f.TrackOffsetY[i] = TrackOffsetY;
        f.Comments[i] = Comments;
        f.VideoFiles[i] = VideoFiles;
        f.FirstVideoIndex[i] = FirstVideoIndex;
    }
};

// What a load changes outside the slots.
struct SharedMeta {
    std::array<QString, CANChannelCount> Names, Units, AxisTitles;
    TZAVOType Logger;
    // The trailing underscore keeps this apart from Units, the array of module channel units
    // above.
    TUnitsOfMeasurement Units_;
    quint8 StandardChannelCount = 0, CANChannelCount_ = 0;
    QString LastFileName;
    QStringList LoadReport;

    // Takes copies of whatever storeSharedMeta, announceAndSetOrigin and report may overwrite. The
    // axis title of module channel n stands at 33 + n, so channel 2 has its title at index 35;
    // storeSharedMeta uses the same offset.
    static SharedMeta Of(const TGlobalVariables& g)
    {
        SharedMeta m;
        for (int n = 0; n < CANChannelCount; ++n) {
            m.Names[size_t(n)] = g.CANChannels[size_t(n)]->Name;
            m.Units[size_t(n)] = g.CANChannels[size_t(n)]->Units;
            m.AxisTitles[size_t(n)] = g.GraphModuleData.ExtraAxes[size_t(33 + n)].Title;
        }
        m.Logger = g.ZAVOType;
        m.Units_ = g.UnitsOfMeasurement;
        m.StandardChannelCount = g.FileData.StandardChannelCount;
        m.CANChannelCount_ = g.FileData.CANChannelCount;
        m.LastFileName = g.FileData.LastFileName;
        m.LoadReport = g.FileData.LoadReport;
        return m;
    }
    // Writes the saved values straight into the members, without the setters that storeSharedMeta
    // goes through, so the state returns exactly as it was copied.
    void Store(TGlobalVariables& g) const
    {
        for (int n = 0; n < CANChannelCount; ++n) {
            g.CANChannels[size_t(n)]->Name = Names[size_t(n)];
            g.CANChannels[size_t(n)]->Units = Units[size_t(n)];
            g.GraphModuleData.ExtraAxes[size_t(33 + n)].Title = AxisTitles[size_t(n)];
        }
        g.ZAVOType = Logger;
        g.UnitsOfMeasurement = Units_;
        g.FileData.StandardChannelCount = StandardChannelCount;
        g.FileData.CANChannelCount = CANChannelCount_;
        g.FileData.LastFileName = LastFileName;
        g.FileData.LoadReport = LoadReport;
    }
};

// Calls f when the scope is left, by whichever return or exception. A copy would call f a second
// time, so create it in place and do not pass it around.
template <typename F>
struct ScopeExit {
    F f;
    ~ScopeExit() { f(); }
};
template <typename F>
ScopeExit(F) -> ScopeExit<F>;

// An empty message is allowed and means that the load ends without a word: showOutcome opens a box
// only when there is text.
TLoadOutcome failure(const QString& message, MessageKind kind = MessageKind::Error)
{
    TLoadOutcome outcome;
    outcome.Status = TLoadStatus::Failed;
    outcome.Message = message;
    outcome.Kind = kind;
    return outcome;
}

// Built on failure so that message and kind are filled in one place; the status is then
// overwritten, which lets callers tell a cancel from an error.
TLoadOutcome cancelled(const QString& message = QString())
{
    TLoadOutcome outcome = failure(message, MessageKind::Information);
    outcome.Status = TLoadStatus::Cancelled;
    return outcome;
}

// Gives the part after the last dot in lower case, so "Run.KSN" yields "ksn" and the comparisons
// elsewhere need only lower-case literals.
QString lowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// True when the file does not end with a line end; leaves the reader anywhere.
bool lastLineCut(TZAV_FileReader& reader)
{
    // An empty file, or one whose last byte cannot be read, counts as not cut. Both '\n' and '\r'
    // are accepted as a line end.
    std::uint8_t last = '\n';
    return reader.Size() > 0 && reader.Seek(reader.Size() - 1) && reader.ReadBytes(&last, 1) == 1 && last != '\n' &&
           last != '\r';
}

// How much of a file's start tells text from binary data.
constexpr size_t TextProbeLength = 4096;

// A data file is text: control characters other than tab, line ends and form feeds mean something else.
bool LooksLikeText(std::span<const std::uint8_t> bytes)
{
    // Bytes from 0x80 up pass, so accented letters in an 8-bit code page or in UTF-8 do no harm,
    // while a single zero byte is enough to fail. An empty span counts as text.
    return std::none_of(bytes.begin(), bytes.end(), [](std::uint8_t c) {
        return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 0x7f;
    });
}

// The pre-filter and module columns of a run already in memory: a column is there when its channel is.
TVar_To_Load columnsOfSlot(TChannelSet set, int slot)
{
    // A run in memory has no file columns, so 0 merely stands for "present"; the calculations ask
    // only whether a column is negative or not.
    TVar_To_Load v;
    const auto mark = [&](int id, int& column) {
        if (const TChannelBase* channel = set.ById(id); channel && channel->HasData(slot))
            column = 0;
    };
    mark(0, v.SatsCol);
    mark(1, v.TimeCol);
    mark(2, v.LatitudeCol);
    mark(3, v.LongitudeCol);
    mark(4, v.VelocityCol);
    mark(5, v.HeadingCol);
    mark(7, v.VertVelocityCol);
    return v;
}

} // namespace

/// The state of one load from a file, handed from step to step.
struct TZAV_File_Routines::Run {
    TLoadRequest Request;
    QString Name;
    QString Folder; ///< with a trailing separator
    QString CantOpen; ///< the message of a file that cannot be read
    bool Binary = false;
    // Stays empty when the request brings its own device. It is declared before Reader, so the
    // reader that works on it is destroyed first.
    std::unique_ptr<QFile> File;
    std::unique_ptr<TZAV_FileReader> Reader;
    // The settings of a binary pass point into the layout held here, so it must stay in place and
    // unchanged while Pass is in use.
    TSectionResult Sections;
    // Starts as the rate from the file's sections, may be replaced by a detected one or by the
    // user's answer, and is final once settleRate has returned.
    double Rate = 0.0;
    char Separator = '.';
    qint64 Count = 0;      ///< the file's samples
    qint64 StartIndex = 0; ///< the slot's samples before them (appending)
    qint64 Total = 0;      ///< samples after the load
    // Holds the new arrays until commit; after the swap there it holds the slot's former arrays,
    // which is what a rollback needs.
    TRunStage Stage;
    std::unique_ptr<TSamplePass> Pass;
    /// Works on the stage's arrays: goes before them.
    std::unique_ptr<TFollowingCalculations> Following;
    bool Warned = false;   ///< the buffer-overflow warning was shown
    bool NotText = false;  ///< the file starts with bytes no text file holds
};

// Installs dialogs as the default hooks; a caller may replace them afterwards. The lambdas read
// DialogParent when they run, so it can be set later, and they capture this, so the object must
// stay at its address.
TZAV_File_Routines::TZAV_File_Routines(TGlobalVariables& globals, TMathsFunctions& maths)
    : m_globals(globals), m_maths(maths)
{
    Hooks.AskLogRate = [this]() { return TLogRate_Dialog::Ask(Hooks.DialogParent); };
    Hooks.ConfirmDifferentLogRate = [this]() {
        return dialogs().message(Hooks.DialogParent, MessageKind::Question, QCoreApplication::applicationName(),
                                 tr("IDS_APPENDLOGRATEERROR"), QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    Hooks.BufferOverflowWarning = [this]() {
        (void)dialogs().message(Hooks.DialogParent, MessageKind::Warning, QCoreApplication::applicationName(),
                                tr("IDS_BUFFEROVERFLOW"), QMessageBox::Ok);
    };
}

// The report window belongs to this object and goes with it, so a pointer obtained from
// ReportWindow must not be kept beyond this.
TZAV_File_Routines::~TZAV_File_Routines()
{
    if (m_reportWindow)
        delete m_reportWindow.data();
}

TLoadReport_Form* TZAV_File_Routines::ReportWindow() const { return m_reportWindow.data(); }

// A slot out of range gets an empty layout. That one is static, so the returned reference stays
// valid in this case too.
const TKestrane_Channels& TZAV_File_Routines::BinaryLayout(int slot) const
{
    static const TKestrane_Channels none;
    return IsRunSlot(slot) ? m_binaryLayouts[size_t(slot)] : none;
}

// Prepares a file for the next choosePath, which then takes it once instead of opening a dialog.
// The folder keeps its trailing separator because choosePath joins folder and name by plain
// concatenation.
void TZAV_File_Routines::SetPresetFile(const QString& path)
{
    const QFileInfo info(path);
    FileInfo.PresetFolder = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
    FileInfo.PresetFile = info.fileName();
    FileInfo.PresetPending = true;
}

// Lets the window react during a load. User actions can therefore call back into this object in
// the middle of a step; m_loading is what turns a second load away.
void TZAV_File_Routines::processEvents()
{
    if (Hooks.ProcessEvents)
        Hooks.ProcessEvents();
    else
        QCoreApplication::processEvents();
}

// Cuts the whole caption, not just the name: with a step text of 10 characters and the 4 of " :-
// ", 21 characters of the file name are left of the 35.
QString TZAV_File_Routines::caption(const char* step, const QString& name) const
{
    const QString text = tr(step) + QStringLiteral(" :- ") + name;
    return text.size() > CaptionLength ? text.left(CaptionLength) : text;
}

void TZAV_File_Routines::showProgress(qint64 index, qint64 maximum)
{
    // Index 0 passes this test as well. Other indices return at once, which keeps the cost per
    // accepted sample down to one division.
    if (index % ProgressEvery != 0)
        return;
    TProgress& progress = Progress();
    progress.SetPosition(int(std::min<qint64>(index, INT_MAX)));
    progress.SetCountText(tr("IDS_LINES_LOADED") + QLatin1Char(' ') + QString::number(index) +
                          QStringLiteral(" / ") + QString::number(maximum));
    // The remaining time is renewed only after more than five seconds, so the figure does not
    // flicker. Example: 20000 of 100000 samples after 10 seconds are 20 percent, and 10 / 20 * 100
    // - 10 gives 40 seconds to go.
    const qint64 now = m_progressClock.elapsed();
    if (now - m_lastProgressUpdate > 5000) {
        const double elapsed = double(now / 1000);
        double percent = maximum > 0 ? double(index) / double(maximum) * 100.0 : 0.0;
        // A share of zero would divide by zero below, so one percent is assumed instead.
        if (percent == 0.0)
            percent = 1.0;
        const long long remaining = static_cast<long long>(elapsed / percent * 100.0 - elapsed);
        progress.SetTimeLeftText(tr("IDS_TIMELEFT") + QStringLiteral(" : ") + QString::number(remaining) +
                                 QLatin1Char(' ') + tr("IDS_SECONDS"));
        m_lastProgressUpdate = now;
    }
    processEvents();
}

// Core of a load without file dialog or message box for the outcome; these belong to LoadFile. It
// may still ask through the hooks, for example for a log rate.
TLoadOutcome TZAV_File_Routines::Load(const TLoadRequest& request)
{
    // A load requested while another runs, or for a slot out of range, fails silently and before
    // anything has been touched.
    if (m_loading || !IsRunSlot(request.Slot))
        return failure(QString());
    m_loading = true;
    if (Hooks.LockWindows)
        Hooks.LockWindows(true);
    // Runs on each way out, after the Run below has been destroyed and so with the file and the
    // staged arrays already released. The flag falls last, so a load set off by hiding the
    // progress or unlocking the windows is still refused.
    ScopeExit restore{[this] {
        Progress().Hide();
        if (Hooks.LockWindows)
            Hooks.LockWindows(false);
        m_loading = false;
    }};
    m_progressClock.start();
    m_lastProgressUpdate = 0;
    if (request.FromMemory)
        return loadFromMemory(request);
    Run run;
    run.Request = request;
    return loadFile(run);
}

// An empty Step means go on; a filled one is the final outcome and is returned as it is. The order
// is fixed: the rate needs the data offset from the sections, the sizing needs the count from the
// rate step, and the pass needs sized arrays.
TLoadOutcome TZAV_File_Routines::loadFile(Run& run)
{
    const QFileInfo info(run.Request.Path);
    run.Name = info.fileName();
    run.Folder = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
    // The suffix alone decides between the binary and the text path; the content is not consulted.
    run.Binary = lowerSuffix(run.Request.Path) == QLatin1String("ksn");
    run.CantOpen = tr("IDS_CANT_OPEN") + QLatin1Char(' ') + run.Request.Path;
    if (Step stop = openFile(run))
        return *stop;
    if (Step stop = readSections(run))
        return *stop;
    if (Step stop = settleRate(run))
        return *stop;
    if (Step stop = sizeStage(run))
        return *stop;
    if (Step stop = passSamples(run))
        return *stop;
    return commit(run);
}

TZAV_File_Routines::Step TZAV_File_Routines::openFile(Run& run)
{
    TProgress& progress = Progress();
    progress.Show(caption("IDS_LOADING_INTO_MEMORY", run.Name), tr("IDS_PLEASEWAIT"), PreparingMaximum);
    processEvents();
    // Read only: a load never changes the user's file, not even its permissions.
    QIODevice* device = run.Request.Source;
    // A device supplied with the request is used as it comes and is not owned here. Otherwise the
    // file is opened unbuffered, as the reader has a buffer of its own.
    if (!device) {
        run.File = std::make_unique<QFile>(run.Request.Path);
        if (!run.File->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return failure(run.CantOpen);
        device = run.File.get();
    }
    run.Reader = std::make_unique<TZAV_FileReader>(*device);
    run.Reader->OnPiece = [this] { processEvents(); };
    if (!run.Binary) {
        // A look at the start, to tell the user why a file that is no data file fails; the bytes stay in the
        // reader's buffer for the sections.
        std::array<std::uint8_t, TextProbeLength> start{};
        // A short file returns fewer bytes than asked for and a failed read may return a negative
        // number; the clamp to zero keeps the span's length valid. The result does not stop the
        // load here, it only selects the message in invalidFile.
        const qint64 got = run.Reader->ReadBytes(start.data(), qint64(start.size()));
        run.NotText = !LooksLikeText(std::span<const std::uint8_t>(start.data(), size_t(std::max<qint64>(got, 0))));
        // The sections are parsed from the first byte, so the probe has to be undone.
        if (!run.Reader->Seek(0))
            return failure(run.CantOpen);
    }
    progress.SetCaption(caption("IDS_PREPARING", run.Name));
    return {};
}

// The program's logger and unit settings go in through the context, and what the file says comes
// back in run.Sections. This class passes those results on to the globals only in commit, so a
// file rejected here leaves them alone.
TZAV_File_Routines::Step TZAV_File_Routines::readSections(Run& run)
{
    const TLoadRequest& request = run.Request;
    TZAV_FileReader& reader = *run.Reader;
    TProgress& progress = Progress();
    TSectionContext context;
    context.Slot = request.Slot;
    context.Binary = run.Binary;
    // Applies to a fresh load that goes into slot 1 or also fills slot 0; appending leaves the
    // logger model as it is.
    context.ResetLoggerModel = (request.AlsoSlot0 || request.Slot == 1) && !request.Append;
    context.Logger = m_globals.ZAVOType;
    context.VelocityFactor = m_globals.UnitsOfMeasurement.FileVelocityFactor;
    context.VerticalVelocityFactor = m_globals.UnitsOfMeasurement.FileVerticalVelocityFactor;
    context.DistanceFactor = m_globals.UnitsOfMeasurement.FileDistanceFactor;
    context.DistanceUnit = m_globals.UnitsOfMeasurement.DistanceUnit;
    context.DistanceUnitName = DistanceUnitName(m_globals.UnitsOfMeasurement.DistanceUnit, m_globals.Options.Language);
    context.ProgramVersion = m_globals.VersionInfo.ProgramVersion;
    context.DateSeparator = RegionalSettings::DateSeparator();
    context.OnSection = [&progress] { progress.SetPosition(progress.Position() + SectionStep); };
    run.Sections = ParseSections(reader, context);
    // Asked before the contents are judged: a read error would otherwise look like a missing
    // header and give the user the wrong reason.
    if (reader.Failed())
        return failure(run.CantOpen);
    if (run.Sections.ColumnCount == 0)
        return failure(invalidFile(run));
    progress.SetPosition(30);
    if (!run.Sections.DataFound)
        return failure(invalidFile(run));
    if (progress.AbortRequested())
        return cancelled();
    return {};
}

// Finds out how many samples to make room for and at what rate they were logged. A detected rate
// goes before the rounded rate from the file's comments, and the user is asked only when neither
// is usable.
TZAV_File_Routines::Step TZAV_File_Routines::settleRate(Run& run)
{
    const TSectionResult& sections = run.Sections;
    TZAV_FileReader& reader = *run.Reader;
    run.Rate = sections.LogRate;
    // The records have no count to rely on here, so the file is read through once to count them
    // and watch their times; passRecords reads them again to store them.
    if (run.Binary) {
        const int length = sections.BinaryLayout.RecordLength();
        TKestrane_RecordReader records(reader, sections.DataOffset, length, m_globals.Constants.RecordCRCPolynomial);
        TKestrane_RateDetector detector(sections.BinaryLayout);
        qint64 recordCount = 0;
        const bool* abort = Progress().AbortFlag();
        for (std::span<const std::uint8_t> record = records.Next(); !record.empty() && !*abort;
             record = records.Next()) {
            detector.Record(record);
            ++recordCount;
        }
        if (*abort)
            return cancelled();
        run.Count = recordCount;
        run.Rate = RoundCommentsRate(run.Rate);
        // Zero from the detector means that it found no rate, and the one from the comments
        // stands.
        if (detector.Result() != 0.0)
            run.Rate = detector.Result();
    } else {
        if (!reader.Seek(sections.DataOffset))
            return failure(run.CantOpen);
        // A line shorter than one character per field and a blank between can hold no sample.
        const qint64 shortest = std::max<qint64>(1, 2 * qint64(sections.ColumnCount) - 1);
        qint64 lines = 0;
        // False covers both a read error and a cancel, and Failed tells them apart. As for the
        // shortest line: with 5 columns it has 2 * 5 - 1 = 9 characters, five fields of one
        // character and four separators.
        if (!reader.CountLines(shortest, lines, run.Count, Progress().AbortFlag()))
            return reader.Failed() ? failure(run.CantOpen) : cancelled();
        if (lines < 2)
            return failure(invalidFile(run));
        // Counting has moved the reader through the data; the detection must start at the first
        // data line again.
        if (!reader.Seek(sections.DataOffset))
            return failure(run.CantOpen);
        if (sections.Vars.TimeCol >= 0) {
            run.Rate = RoundCommentsRate(run.Rate);
            const TDetectedRate detected = DetectLogRate(reader, sections.Vars, '.');
            run.Separator = detected.Separator;
            if (detected.Rate != 0.0)
                run.Rate = detected.Rate;
        } else {
            // Without a time column no rate can be detected, so the one from the sections stays,
            // and the decimal separator is taken from the first data line.
            std::string_view first;
            bool overlong = false;
            if (reader.ReadLine(first, overlong))
                run.Separator = SeparatorFromLine(first, '.');
        }
    }
    // The detection and the single line read report no error themselves, so a failure in them is
    // caught here.
    if (reader.Failed())
        return failure(run.CantOpen);
    Progress().SetPosition(PreparingMaximum);
    // The question is repeated until the answer is usable. No answer cancels the load, this time
    // with a message.
    if (!UsableLogRate(run.Rate)) {
        const std::optional<double> asked = AskUntilUsable(Hooks.AskLogRate);
        if (!asked)
            return cancelled(tr("IDS_FILELOADABORT"));
        run.Rate = *asked;
    }
    const TLoadRequest& request = run.Request;
    // Appended samples follow those already in the slot: with 1000 samples there, the first new
    // one gets index 1000.
    run.StartIndex = request.Append ? m_globals.FileData.GetSampleCount(request.Slot) : 0;
    // The rates are compared exactly, so even a slight difference asks the user. A missing hook
    // counts as a no.
    if (request.Append && m_globals.FileData.GetLogRate(request.Slot) != run.Rate &&
        !(Hooks.ConfirmDifferentLogRate && Hooks.ConfirmDifferentLogRate()))
        return cancelled();
    return {};
}

// Makes room in the stage for the samples counted by settleRate plus, when appending, those
// already in the slot: 500 new ones after 1000 need 1500.
TZAV_File_Routines::Step TZAV_File_Routines::sizeStage(Run& run)
{
    const TLoadRequest& request = run.Request;
    if (run.Count == 0)
        return failure(tr("IDS_INVALID_FILE") + QStringLiteral("\r\n") + tr("IDS_NODATAINFILE"));
    run.Total = run.Count + run.StartIndex;
    if (run.Total > LargestSampleCount)
        return failure(run.CantOpen);
    TProgress& progress = Progress();
    const TChannelSet stage = run.Stage.Channels();
    // The existing run is copied into the stage before the arrays grow, so appending works on the
    // copy and a later failure cannot harm the original.
    if (request.Append && !CopySlotArrays(TChannelSet::Of(m_globals), request.Slot, stage, request.Slot))
        return failure(run.CantOpen);
    const auto abort = [&progress] { return progress.AbortRequested(); };
    // False means either a cancel or arrays that could not be sized; the abort flag decides which
    // of the two is reported.
    if (!SizeRunSlotArrays(stage, request.Slot, run.Sections.Vars, run.Total, request.Append, abort))
        return progress.AbortRequested() ? cancelled() : failure(run.CantOpen);
    if (progress.AbortRequested())
        return cancelled();
    return {};
}

// Gathers what the pass needs to know. When appending, the video details carry on from the slot;
// otherwise they start empty, with -1 as the index of the first video.
TPassSettings TZAV_File_Routines::passSettings(const Run& run) const
{
    const TLoadRequest& request = run.Request;
    const TSectionResult& sections = run.Sections;
    const int slot = request.Slot;
    TPassSettings settings;
    settings.Slot = slot;
    settings.ColumnCount = sections.ColumnCount;
    settings.LogRate = run.Rate;
    settings.Separator = run.Separator;
    settings.Vars = sections.Vars;
    settings.VelocityFactor = sections.VelocityFactor;
    settings.VerticalVelocityFactor = sections.VerticalVelocityFactor;
    settings.DistanceFactor = sections.DistanceFactor;
    settings.VelocityUnit = m_globals.UnitsOfMeasurement.VelocityUnit;
    settings.DistanceUnit = m_globals.UnitsOfMeasurement.DistanceUnit;
    settings.StartIndex = run.StartIndex;
    settings.Append = request.Append;
    settings.VideoFolder = run.Folder;
    settings.VideoFileName = request.Append ? m_globals.FileData.VideoFileName[size_t(slot)] : QString();
    // A video named in the file goes before the one inherited from the slot. commit applies the
    // same rule, and the two must stay alike.
    if (!sections.VideoFileName.isEmpty())
        settings.VideoFileName = sections.VideoFileName;
    settings.FirstVideoIndex = request.Append ? m_globals.FileData.FirstVideoIndex[size_t(slot)] : -1;
    settings.VideoFiles = request.Append ? m_globals.FileData.VideoFiles[size_t(slot)] : QStringList();
    // A pointer, not a copy: run has to outlive the pass that gets these settings. Null tells the
    // pass that the data is text.
    settings.BinaryLayout = run.Binary ? &sections.BinaryLayout : nullptr;
    return settings;
}

// Reads the samples into the stage and, where it applies, lets the calculations follow close
// behind. The progress scale covers the total, so samples already in the slot are included when
// appending.
TZAV_File_Routines::Step TZAV_File_Routines::passSamples(Run& run)
{
    TProgress& progress = Progress();
    progress.Show(caption("IDS_LOADING", run.Name), QString(), int(std::min<qint64>(run.Total, INT_MAX)));
    run.Pass = std::make_unique<TSamplePass>(run.Stage.Channels(), passSettings(run));
    TSamplePass& pass = *run.Pass;
    // The flag is set even without a hook, so the outcome still tells that the overflow happened.
    pass.OnBufferOverflow = [this, &run] {
        run.Warned = true;
        if (Hooks.BufferOverflowWarning)
            Hooks.BufferOverflowWarning();
    };
    const qint64 total = run.Total;
    // Short runs, or runs with this switched off, leave Following empty; runCalculations then does
    // the whole work after the swap.
    if (CalculateDuringPass && run.Total >= TFollowingCalculations::FewestSamples)
        run.Following = std::make_unique<TFollowingCalculations>(
            run.Stage.Channels(), run.Request.Slot, run.Total,
            TFollowingCalculations::Settings::Now(m_globals, run.Sections.Vars, run.Rate));
    TFollowingCalculations* following = run.Following.get();
    pass.OnAccepted = [this, total, following, &pass](qint64 index) {
        // The samples whose times the clock still holds may yet move: the calculations wait for them.
        if (following != nullptr)
            following->Accepted(pass.SettledSamples());
        showProgress(index, total);
    };
    TZAV_FileReader& reader = *run.Reader;
    if (run.Binary)
        passRecords(run);
    else if (!passLines(run))
        return failure(run.CantOpen);
    // A cancel comes before a read error here, so a user who gives up is not shown a message about
    // the file.
    if (progress.AbortRequested())
        return cancelled();
    if (reader.Failed())
        return failure(pass.SampleIndex() == 0 ? run.CantOpen
                                               : tr("IDS_LINE_ERROR") + QLatin1Char(' ') +
                                                     QString::number(pass.SampleIndex()));
    // The pass has to finish before the calculations do: they may not use times that the pass
    // still holds back, and they need its final sample count.
    pass.Finish();
    if (following != nullptr)
        following->Finish(pass.SampleIndex());
    return {};
}

// Starts with the same offset, record length and checksum polynomial as the count in settleRate,
// so both walk over the same records.
void TZAV_File_Routines::passRecords(Run& run)
{
    const TSectionResult& sections = run.Sections;
    TKestrane_RecordReader records(*run.Reader, sections.DataOffset, sections.BinaryLayout.RecordLength(),
                                   m_globals.Constants.RecordCRCPolynomial);
    TProgress& progress = Progress();
    qint64 read = 0;
    for (std::span<const std::uint8_t> record = records.Next(); !record.empty() && !progress.AbortRequested();
         record = records.Next()) {
        run.Pass->BinaryRecord(record);
        // Counts the records read, not the samples accepted, so the window also stays alive
        // through a stretch of rejected records.
        if (++read % ProgressEvery == 0)
            processEvents();
    }
}

// False means only that the start of the data could not be reached. A cancel or a read error ends
// the loop with true, and passSamples looks for both afterwards.
bool TZAV_File_Routines::passLines(Run& run)
{
    TZAV_FileReader& reader = *run.Reader;
    TSamplePass& pass = *run.Pass;
    TProgress& progress = Progress();
    // A logger ends every line: a last line without its line end was cut off, and is counted as a line with
    // the wrong field count instead of being taken as a sample with a cut value.
    const bool cut = lastLineCut(reader);
    // The look at the last byte has left the reader near the end of the file, so this seek cannot
    // be dropped.
    if (!reader.Seek(run.Sections.DataOffset))
        return false;
    qint64 read = 0;
    // Lines that are not samples still let the window breathe.
    const auto breathe = [&] {
        // When the sample index is itself a multiple of the step, showProgress has already served
        // the window, and a second call is spared.
        if (++read % ProgressEvery == 0 && pass.SampleIndex() % ProgressEvery != 0)
            processEvents();
    };
    // Data that fits one batch is read here: starting the reading threads would cost more than they save.
    if (reader.Size() - run.Sections.DataOffset <= qint64(TZAV_LineBatches::BatchBytes)) {
        std::string_view line;
        bool overlong = false;
        while (!progress.AbortRequested() && reader.ReadLine(line, overlong)) {
            // Asked after the line has been read, so it is true for the final line, the one to
            // which a cut applies.
            const bool last = reader.AtEnd();
            if (!pass.TextLine(line, overlong || (cut && last), last))
                break;
            breathe();
        }
        return true;
    }
    // For larger data, worker threads split the lines and read the wanted columns, while the pass
    // itself is fed on this thread alone. The separator is fixed when the batches are created,
    // which is one reason why settleRate comes earlier.
    TZAV_LineBatches batches(reader, pass.WantedColumns(), run.Separator, TZAV_LineBatches::DefaultWorkers());
    batches.WhileWaiting = [this, &progress] {
        processEvents();
        return !progress.AbortRequested();
    };
    TZAV_LineBatches::Line line;
    while (!progress.AbortRequested() && batches.Next(line)) {
        // The same rule as in the short loop above: a cut last line is passed on as bad, not
        // dropped, so that the pass can count it. Change both places together.
        const bool bad = line.Overlong || (cut && line.IsLast);
        if (!pass.ReadLine(line.Split, line.Values, line.Ok, bad, line.IsLast))
            break;
        breathe();
    }
    return true;
}

// Puts the staged run and its details into the program, calculates the remaining channels and
// fills in the report. The old state is copied before the first write, as the rollback depends on
// it.
TLoadOutcome TZAV_File_Routines::commit(Run& run)
{
    const TLoadRequest& request = run.Request;
    const int slot = request.Slot;
    const TSectionResult& sections = run.Sections;
    const TVar_To_Load& vars = sections.Vars;
    TSamplePass& pass = *run.Pass;
    TProgress& progress = Progress();
    // The staged run goes into the slot; until the report, a cancel still puts everything back.
    const SlotMeta oldSlot = SlotMeta::Of(m_globals.FileData, slot);
    const SharedMeta oldShared = SharedMeta::Of(m_globals);
    const qint64 samples = pass.SampleIndex();
    // Starting from the old details means that an append keeps the slot's file name and path
    // without further code.
    SlotMeta meta = oldSlot;
    if (!request.Append) {
        meta.FileName = run.Name;
        meta.FilePath = request.Path;
    }
    meta.VideoFileName = sections.VideoFileName.isEmpty()
                             ? (request.Append ? m_globals.FileData.VideoFileName[size_t(slot)] : QString())
                             : sections.VideoFileName;
    meta.VideoFiles = pass.VideoFiles();
    meta.FirstVideoIndex = pass.FirstVideoIndex();
    meta.FileDate = sections.FileDate;
    meta.FileTime = sections.FileTime;
    meta.TrackOffsetX = sections.TrackOffsetX;
    meta.TrackOffsetY = sections.TrackOffsetY;
    meta.Comments = sections.Comments;
    // Without a comments box in the file, the comments are composed from the settled rate, the
    // track offsets and the current unit, so they must be made after the rate is known.
    if (sections.CommentsBox.isEmpty()) {
        meta.Comments = MakeDefaultComments(run.Rate, meta.TrackOffsetX, meta.TrackOffsetY,
                                            DistanceUnitName(m_globals.UnitsOfMeasurement.DistanceUnit,
                                                             m_globals.Options.Language),
                                            m_globals.VersionInfo.ProgramVersion, QLocale().decimalPoint().front());
    }
    meta.LogRate = run.Rate;
    // This is the number of samples the pass has stored, which can be lower than the number of
    // lines counted earlier.
    meta.SampleCount = int(samples);

    const TChannelSet stage = run.Stage.Channels();
    // Swapping exchanges the arrays in both directions: the slot gets the new run and the stage
    // keeps the old one, so undoing it takes just a second swap.
    SwapSlotArrays(stage, slot, TChannelSet::Of(m_globals), slot);
    meta.Store(m_globals.FileData, slot);
    storeSharedMeta(run);
    const auto rollback = [&] {
        SwapSlotArrays(stage, slot, TChannelSet::Of(m_globals), slot);
        oldSlot.Store(m_globals.FileData, slot);
        oldShared.Store(m_globals);
    };

    // Must follow the swap and Store, because the calculations read the samples and the log rate
    // from the slot.
    runCalculations(slot, vars, samples, run.Following.get());

    // Last point at which a cancel is honoured. Beyond it slot 0, the layouts and the report are
    // written, and rollback restores none of the layouts.
    if (progress.AbortRequested()) {
        rollback();
        return cancelled();
    }
    // Slot 0 gets the finished run, calculated channels included: the same arrays, until either slot is
    // written.
    const bool slot0 = request.AlsoSlot0 && slot != 0;
    if (slot0) {
        ShareSlotArrays(TChannelSet::Of(m_globals), slot, TChannelSet::Of(m_globals), 0);
        TFileData& files = m_globals.FileData;
        files.FileName[0] = files.FileName[size_t(slot)];
        files.FilePath[0] = files.FilePath[size_t(slot)];
        files.VideoFileName[0] = files.VideoFileName[size_t(slot)];
        files.VideoFiles[0] = files.VideoFiles[size_t(slot)];
        files.FirstVideoIndex[0] = files.FirstVideoIndex[size_t(slot)];
        files.LogRate[0] = files.LogRate[size_t(slot)];
        files.SampleCount[0] = files.SampleCount[size_t(slot)];
        files.FileDate[0] = files.FileDate[size_t(slot)];
        files.FileTime[0] = files.FileTime[size_t(slot)];
    }
    if (slot0 || slot == 0)
        m_binaryLayouts[0] = sections.BinaryLayout;
    m_binaryLayouts[size_t(slot)] = sections.BinaryLayout;
    VarToLoad = vars;
    // True when the file lacks a column of its own but a module supplies the value: with
    // YawRateCol at -1 and ModuleYawRateCol at 7, the yaw rate comes from the module.
    VarToLoad.YawRateFromModule = vars.YawRateCol < 0 && vars.ModuleYawRateCol >= 0;
    VarToLoad.LatAccYawFromModule = vars.LatAccYawCol < 0 && vars.ModuleLatAccCol >= 0;
    if (slot == 0 || request.AlsoSlot0)
        announceAndSetOrigin(request);
    return report(run);
}

// Hands over to the program what the file's sections said. Names and logger are touched only when
// the file brings its own, so a file without them leaves the current ones in force.
void TZAV_File_Routines::storeSharedMeta(const Run& run)
{
    const TSectionResult& sections = run.Sections;
    if (sections.OwnsModuleNames) {
        for (int n = 0; n < CANChannelCount; ++n) {
            m_globals.CANChannels[size_t(n)]->SetName(sections.ModuleNames[size_t(n)]);
            m_globals.CANChannels[size_t(n)]->SetUnits(sections.ModuleUnits[size_t(n)]);
            // An old axis title would describe the channel that had this place before, so it goes
            // together with the old name.
            m_globals.GraphModuleData.ExtraAxes[size_t(33 + n)].Title.clear();
        }
    }
    if (sections.OwnsLogger) {
        m_globals.ZAVOType = sections.Logger;
        if (run.Request.AlsoSlot0 && !run.Request.Append)
            m_globals.ZAVOType.SetLogRate(run.Rate);
    }
    m_globals.UnitsOfMeasurement.SetFileVelocityFactor(sections.VelocityFactor);
    m_globals.UnitsOfMeasurement.SetFileVerticalVelocityFactor(sections.VerticalVelocityFactor);
    m_globals.UnitsOfMeasurement.SetFileDistanceFactor(sections.DistanceFactor);
    // The count is stored in eight bits. Without the limit, 300 columns would wrap round to 44;
    // with it they become 255.
    m_globals.FileData.SetStandardChannelCount(quint8(std::min(sections.ColumnCount, 255)));
    m_globals.FileData.SetCANChannelCount(quint8(std::min(sections.ModuleCount, 255)));
}

// Has to come after the swap, since the log rate and the elapsed time are read from the slot, not
// from the stage.
TLoadOutcome TZAV_File_Routines::report(const Run& run)
{
    const TLoadRequest& request = run.Request;
    const int slot = request.Slot;
    const TSamplePass& pass = *run.Pass;
    const qint64 samples = pass.SampleIndex();
    TLoadOutcome outcome;
    outcome.Status = TLoadStatus::Loaded;
    outcome.Counters = pass.Counters;
    outcome.Hints = pass.Hints;
    outcome.BufferOverflowWarned = run.Warned;
    outcome.DropoutWarning = pass.Counters.TimeErrors != 0 && lowerSuffix(request.Path) != QLatin1String("cir");
    TReportData report;
    report.Slot = slot;
    report.FileName = run.Name;
    report.Folder = QDir::toNativeSeparators(QFileInfo(request.Path).absolutePath());
    report.FileSize = run.Reader->Size();
    report.LogRate = m_globals.FileData.GetLogRate(slot);
    report.HasTimeColumn = run.Sections.Vars.TimeCol >= 0;
    // The run time is the elapsed time of the last sample; the test keeps an empty run from asking
    // for index -1.
    report.RunTime = samples > 0 ? m_globals.StandardChannel.ElapsedTime.GetValue(slot, samples - 1) : 0.0;
    if (report.HasTimeColumn)
        report.TimeGaps = pass.TimeGaps();
    report.ColumnCount = run.Sections.ColumnCount;
    report.ModuleCount = run.Sections.ModuleCount;
    report.SampleCount = samples;
    report.Counters = pass.Counters;
    report.Errors = pass.Errors;
    outcome.Report = BuildLoadReport(report);
    // A load that also fills slot 0 begins a new report list; others add their report to the one
    // already there.
    if (request.AlsoSlot0)
        m_globals.FileData.LoadReport.clear();
    m_globals.FileData.LoadReport.append(outcome.Report);
    FileInfo.FileChosen = true;
    FileInfo.FileName = request.Path;
    FileInfo.Folder = run.Folder;
    FileInfo.FileSize = run.Reader->Size();
    FileInfo.Counters = pass.Counters;
    return outcome;
}

// Picks the most telling reason for a rejected file, so the order of the tests matters: an empty
// file or one with binary content would also lack a header, and would otherwise be reported as
// such.
QString TZAV_File_Routines::invalidFile(Run& run)
{
    const QString invalid = tr("IDS_INVALID_FILE");
    const QString name = QDir::toNativeSeparators(run.Request.Path);
    if (run.Reader->Size() == 0)
        return invalid + QStringLiteral("\r\n") + name + QStringLiteral("\r\n") + tr("IDS_FILEISEMPTY");
    const QString lead = invalid + QStringLiteral("\r\n") + name + QStringLiteral("\r\n");
    if (run.NotText)
        return lead + tr("IDS_FILENOTTEXT");
    // A binary file's header has its own rules; its text would mislead.
    if (run.Binary)
        return invalid;
    const TSectionResult& sections = run.Sections;
    // Line numbers are kept from zero and shown from one, so DataLine 12 appears as 13.
    if (sections.HeaderLine < 0 && sections.DataFound)
        return lead + tr("IDS_FILE_NOHEADERBEFOREDATA").arg(sections.DataLine + 1);
    if (sections.HeaderLine < 0)
        return lead + tr("IDS_FILE_NOHEADER").arg(std::max<qint64>(sections.FirstLine, 0) + 1).arg(sections.FirstLineText);
    if (sections.ColumnCount == 0)
        return lead + tr("IDS_FILE_EMPTYHEADER").arg(sections.HeaderLine + 1);
    if (!sections.DataFound)
        return lead + tr("IDS_FILE_NODATALINE").arg(sections.HeaderLine + 1).arg(sections.LinesRead);
    // What is left is a file with a header and a data line but fewer than two lines of data, as
    // found by settleRate.
    return lead + tr("IDS_FILE_TOOFEWSAMPLES").arg(sections.DataLine + 1);
}

// Fills the channels that the file did not supply but that can be derived from it. The results of
// the calls are not looked at, and a cancel does not end them here; commit checks for it once this
// returns.
void TZAV_File_Routines::runCalculations(int slot, const TVar_To_Load& vars, qint64 lineCount,
                                         const TFollowingCalculations* followed)
{
    TProgress& progress = Progress();
    const int maximum = int(std::min<qint64>(lineCount, INT_MAX));
    const bool hasVelocity = vars.VelocityCol >= 0;
    const bool hasHeading = vars.HeadingCol >= 0;
    // What was worked out during the pass stands, unless a setting it used has changed since.
    TFollowingCalculations::Settings worked;
    // Starts with nothing marked as done. The two done flags are copied into the current settings
    // before the comparison, so that only a real difference in the settings makes it fail and has
    // everything calculated again.
    if (followed != nullptr) {
        TFollowingCalculations::Settings now =
            TFollowingCalculations::Settings::Now(m_globals, vars, m_globals.FileData.GetLogRate(slot));
        now.Deviation = followed->Done().Deviation;
        now.TurnRadius = followed->Done().TurnRadius;
        if (now == followed->Done())
            worked = now;
    }
    // A deviation column is read as it is; without one it is calculated from speed and heading.
    if (vars.CentreLineDevCol < 0 && hasVelocity && hasHeading && !worked.Deviation) {
        // The caption is kept and shown again afterwards, together with the scale of this run.
        const QString caption = progress.Caption();
        (void)m_maths.CalcCentreLineDeviation(0, slot);
        progress.Show(caption, QString(), maximum);
    }
    const qint64 step = CalculationProgressStep(lineCount);
    if (vars.TurnRadiusCol < 0 && hasHeading && !worked.TurnRadius) {
        progress.SetPosition(0);
        progress.SetCaption(tr("IDS_CALC_TURNRADIUS"));
        (void)CalculateTurnRadius(m_globals, slot, vars.SatsCol >= 0, step, [this, &progress, lineCount](qint64 i) {
            progress.SetPosition(int(std::min<qint64>(i, INT_MAX)));
            progress.SetCountText(tr("IDS_LINES_LOADED") + QLatin1Char(' ') + QString::number(i) + QStringLiteral(" / ") +
                                  QString::number(lineCount));
            processEvents();
        });
    }
    // Needs only the vertical velocity, and is calculated here whether or not the pass had
    // calculations following it.
    if (vars.VertVelocityCol >= 0) {
        progress.SetCaption(tr("IDS_CALC_RELHEIGHT"));
        processEvents();
        (void)CalculateRelativeHeight(m_globals, slot);
    }
}

// Tells the main window about the new run in slot 0 and, if no origin is set, looks for one in its
// positions.
void TZAV_File_Routines::announceAndSetOrigin(const TLoadRequest& request)
{
    TFileData& files = m_globals.FileData;
    if (!files.FileName[0].isEmpty()) {
        files.SetLastFileName(request.Path);
        if (Hooks.MainWindow)
            (void)sendAppMessage(Hooks.MainWindow, WM_REPGENFILELOADED);
    } else {
        files.SetLastFileName(QString());
    }
    TSplitInfo& splits = m_globals.SplitInfo;
    // Clearing the flag forces a new origin from this run. Without it, an origin already set is
    // kept and the method ends before the search and the map refresh.
    if (request.ResetSplits)
        splits.OriginSet = false;
    if (splits.OriginSet)
        return;
    const TStandardChannel& channels = m_globals.StandardChannel;
    bool found = false;
    // A zero in either coordinate is taken as no position. With (0, 0), (0, 0) and (52.1, -1.3),
    // the third sample sets the origin and the search stops there.
    for (qint64 i = 0; i < files.GetSampleCount(0) && !found; ++i) {
        const double longitude = channels.Longitude.GetValue(0, i);
        const double latitude = channels.Latitude.GetValue(0, i);
        if (longitude != 0.0 && latitude != 0.0) {
            m_maths.SetTrackOrigin(latitude, longitude);
            found = true;
        }
    }
    if (!found && m_globals.RefreshSplits)
        m_globals.RefreshSplits();
    if ((m_globals.Constants.Edition == 1 || m_globals.Constants.Edition == 2) && Hooks.RefreshCircuitMap)
        Hooks.RefreshCircuitMap();
}

// Calculates the derived channels of a run afresh without reading a file. The work is done on a
// staged copy, so a cancel before the swap leaves the slot as it was; after the swap there is no
// way back.
TLoadOutcome TZAV_File_Routines::loadFromMemory(const TLoadRequest& request)
{
    const int slot = request.Slot;
    const TChannelSet program = TChannelSet::Of(m_globals);
    const qint64 count = m_globals.FileData.GetSampleCount(slot);
    TVar_To_Load vars = columnsOfSlot(program, slot);
    TRunStage stage;
    const TChannelSet staged = stage.Channels();
    if (!CopySlotArrays(program, slot, staged, slot))
        return failure(QString());
    // The speed-derived channels are made again from the velocity in memory.
    if (vars.VelocityCol >= 0) {
        // Channel 4 is the velocity, as columnsOfSlot has it. The derived channels get its length
        // first, because the pass writes into them by sample index.
        const qint64 length = program.ById(4)->GetLength(slot);
        for (const int id : {103, 105, 106})
            if (!staged.ById(id)->SetLength(slot, length))
                return failure(QString());
        TPassSettings settings;
        settings.Slot = slot;
        settings.LogRate = m_globals.FileData.GetLogRate(slot);
        settings.Vars = vars;
        settings.VelocityUnit = m_globals.UnitsOfMeasurement.VelocityUnit;
        settings.DistanceUnit = m_globals.UnitsOfMeasurement.DistanceUnit;
        TSamplePass pass(staged, settings);
        for (qint64 i = 0; i < count; ++i) {
            pass.MemorySample(i);
            // Uses i + 1, so the window is served after each full step and not before the first
            // sample.
            if ((i + 1) % ProgressEvery == 0)
                processEvents();
        }
    }
    if (Progress().AbortRequested())
        return cancelled();
    SwapSlotArrays(staged, slot, program, slot);
    // The calculated channels of the file are calculated again.
    runCalculations(slot, vars, count, nullptr);
    if (request.AlsoSlot0 && slot != 0) {
        ShareSlotArrays(program, slot, program, 0);
        m_globals.FileData.SampleCount[0] = m_globals.FileData.SampleCount[size_t(slot)];
    }
    // Carries no message and no report; LoadFile does not show the outcome of a load from memory.
    TLoadOutcome outcome;
    outcome.Status = TLoadStatus::Loaded;
    return outcome;
}

// Editions 1 and 2 get a single filter for both kinds of file. Other editions get separate ones,
// joined by the ";;" that Qt expects between filters, and differ only in some of the titles.
QString TZAV_File_Routines::OpenFilter() const
{
    const quint8 edition = m_globals.Constants.Edition;
    if (edition == 1 || edition == 2)
        return fileFilter(tr("IDS_CORVANTISDATAFILES"), {QStringLiteral("ksn"), QStringLiteral("zav")});
    const QString text = fileFilter(edition == 3 ? tr("IDS_DATAFILES") : tr("IDS_ZAVODATAFILES"), {QStringLiteral("zav")});
    const QString binary =
        fileFilter(edition == 3 ? tr("IDS_BINARYFILES") : tr("IDS_ZAVOBINARYFILES"), {QStringLiteral("ksn")});
    const QString circuit = fileFilter(tr("IDS_CIRCUITFILES"), {QStringLiteral("cir")});
    // The kind the user chose last comes first, so the dialog opens on it.
    const bool textFirst = m_globals.Options.FileType.compare(QStringLiteral(".ZAV"), Qt::CaseInsensitive) == 0;
    // With ".zav" stored the order is text, binary, circuit. Any other stored type, ".cir"
    // included, puts binary first.
    return (textFirst ? text + QStringLiteral(";;") + binary : binary + QStringLiteral(";;") + text) +
           QStringLiteral(";;") + circuit;
}

// Returns the preset file if one is waiting, otherwise the user's choice, or an empty path when
// the dialog is dismissed. FileChosen is cleared first, so it stays false in that last case.
QString TZAV_File_Routines::choosePath()
{
    FileInfo.FileChosen = false;
    if (FileInfo.PresetPending) {
        FileInfo.PresetPending = false;
        FileInfo.Folder = FileInfo.PresetFolder;
        FileInfo.FileName = FileInfo.PresetFolder + FileInfo.PresetFile;
        FileInfo.FileChosen = true;
        return FileInfo.FileName;
    }
    const QString folder = FileInfo.Folder.isEmpty() ? FileDialogFolder(m_globals) : FileInfo.Folder;
    const QString path = dialogs().openFileName(Hooks.DialogParent, QString(), folder, OpenFilter());
    if (path.isEmpty())
        return {};
    // Stored with its dot, the form in which OpenFilter compares it the next time.
    m_globals.Options.SetFileType(QLatin1Char('.') + QFileInfo(path).suffix());
    FileInfo.Folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QDir::separator();
    FileInfo.FileName = path;
    FileInfo.FileChosen = true;
    return path;
}

// Messages of failed and cancelled loads are shown too; what follows them is for loaded runs only.
void TZAV_File_Routines::showOutcome(const TLoadOutcome& outcome, const QString& path)
{
    if (!outcome.Message.isEmpty())
        (void)dialogs().message(Hooks.DialogParent, outcome.Kind, QCoreApplication::applicationName(),
                                outcome.Message, QMessageBox::Ok);
    if (!outcome.Loaded())
        return;
    if (ShowReportWindow && !outcome.Report.isEmpty()) {
        // The window is made at the first report and used again for later ones. If the entry point
        // is not available, no window is made and the report is simply not shown.
        if (!m_reportWindow)
            if (const auto make = ZAVO_PLOT_ENTRY(zavoMakeLoadReportForm, Hooks.DialogParent))
                m_reportWindow = make(Hooks.DialogParent);
        if (m_reportWindow)
            m_reportWindow->ShowReport(outcome.Report);
    }
    if (outcome.DropoutWarning) {
        const quint8 edition = m_globals.Constants.Edition;
        const QString repair = edition == 1 || edition == 2 ? tr("IDS_USEFILEREPAIR") : tr("IDS_REPAIRWITHKALMAN");
        (void)dialogs().message(Hooks.DialogParent, MessageKind::Information, QCoreApplication::applicationName(),
                                tr("IDS_SATSDROPOUTWARNING") + QStringLiteral("\r\n") + repair, QMessageBox::Ok);
    }
    Q_UNUSED(path);
}

// Returns whether a run was loaded. The flag is tested here as well as in Load, so that no file
// dialog opens while a load is running.
bool TZAV_File_Routines::LoadFile(int slot, bool alsoSlot0, bool resetSplits, bool fromMemory, bool append)
{
    if (m_loading)
        return false;
    TLoadRequest request;
    request.Slot = slot;
    request.AlsoSlot0 = alsoSlot0;
    request.ResetSplits = resetSplits;
    request.FromMemory = fromMemory;
    // Appending makes sense only for samples that come from a file, so it is dropped for a load
    // from memory.
    request.Append = append && !fromMemory;
    if (!fromMemory) {
        request.Path = choosePath();
        // A dismissed dialog ends here, without a message and without LoadFinished being called.
        if (request.Path.isEmpty())
            return false;
    }
    const TLoadOutcome outcome = Load(request);
    bool loaded = outcome.Loaded();
    if (!fromMemory)
        showOutcome(outcome, request.Path);
    if (loaded && !fromMemory) {
        if (Hooks.AnalyseWithKalman && Hooks.AnalyseWithKalman())
            loaded = true;
        // Comes after the Kalman hook has had its turn, so the body channels are created from
        // whatever that has left in place.
        if (m_globals.Options.AutoGenerateBodyAngle && Hooks.CreateBodyChannels)
            Hooks.CreateBodyChannels();
    }
    // Called for failed and cancelled loads too, with loaded false. Load has returned by now, so
    // the hook may start another load.
    if (Hooks.LoadFinished)
        Hooks.LoadFinished(slot, loaded);
    return loaded;
}

// Shorthand for a fresh load from a file: the splits are reset, nothing comes from memory and
// nothing is appended.
bool TZAV_File_Routines::LoadRun(int slot, bool alsoSlot0) { return LoadFile(slot, alsoSlot0, true, false, false); }
