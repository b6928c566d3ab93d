#pragma once
// Loading logged-data files into the run slots: slot 0 is the report generator's working copy, slot 1 the
// main run, slots 2 to 4 the compare runs. A load reads the sections, settles the log rate, reads every
// sample into a staging store, and only then swaps it into the slot, calculates the derived channels and
// writes the load report. Cancel or failure at any point leaves every slot as it was.
#include "core/uGlobal_Variables.h"
#include "platform/Dialogs.h"
#include "uKestrane_Binary.h"
#include "uVar_To_Load.h"
#include "uZAV_RunSlots.h"
#include "uZAV_Samples.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QObject;
class QWidget;
class TMathsFunctions;
class TLoadReport_Form;
class TFollowingCalculations;

/// What the main window lends a load.
struct TFileRoutinesHooks {
    /// Locks (true) and unlocks (false) the graph, report generator and live windows around a load.
    std::function<void(bool locked)> LockWindows;
    /// Receives WM_REPGENFILELOADED after a load into slot 0 (or with slot 0); forwarded to the report
    /// generator.
    QObject* MainWindow = nullptr;
    /// Editions 1 and 2: the open graph redraws its circuit map after the track origin moved.
    std::function<void()> RefreshCircuitMap;
    /// The open Kalman filter window re-analyses the loaded file; false when that window is not open.
    std::function<bool()> AnalyseWithKalman;
    /// The main window's "Create Channels" command, run after a load when automatic body-angle channels are on.
    std::function<void()> CreateBodyChannels;
    /// After every load through LoadFile, with the slot and whether it loaded (the main window updates its
    /// source labels from slot 0).
    std::function<void(int slot, bool loaded)> LoadFinished;
    /// Parent of the dialogs and of the load report window; may be nullptr.
    QWidget* DialogParent = nullptr;
    /// Asks the user for the log rate of a file that names none; nothing when cancelled. The default shows an
    /// input box.
    std::function<std::optional<double>()> AskLogRate;
    /// Lets pending events run during a load (the window stays responsive and Cancel can be pressed).
    std::function<void()> ProcessEvents;
    /// Appending a file whose log rate differs from the slot's: true to go on. The default asks Yes/No.
    std::function<bool()> ConfirmDifferentLogRate;
    /// Shown once per load at the first buffer-overflow line. The default shows a warning box.
    std::function<void()> BufferOverflowWarning;
};

/// One load.
struct TLoadRequest {
    int Slot = 1;
    bool AlsoSlot0 = false;   ///< slot 0 gets the same run
    bool ResetSplits = true;  ///< the track origin is taken from the new file
    bool FromMemory = false;  ///< no file: the derived channels are recalculated from the slot's samples
    bool Append = false;      ///< the file's samples follow the slot's
    QString Path;             ///< the file
    QIODevice* Source = nullptr; ///< read from here instead of opening Path (open for reading)
};

enum class TLoadStatus { Loaded, Cancelled, Failed };

/// How a load ended.
struct TLoadOutcome {
    TLoadStatus Status = TLoadStatus::Failed;
    QString Message;              ///< for the user; empty when there is nothing to say
    MessageKind Kind = MessageKind::Error;
    QStringList Report;           ///< the load report of this file (empty from memory or on failure)
    TLoadCounters Counters;
    TSavePanelHints Hints;
    bool BufferOverflowWarned = false;
    bool DropoutWarning = false;  ///< samples off the sample rate in a file that is not a circuit map
    bool Loaded() const { return Status == TLoadStatus::Loaded; }
};

/// The file being loaded and the preset file of the next load.
struct TZAV_File_Info {
    bool FileChosen = false;
    QString Folder; ///< with a trailing separator
    QString FileName;
    qint64 FileSize = 0;
    TLoadCounters Counters;
    bool PresetPending = false; ///< the next load takes PresetFolder + PresetFile without a dialog
    QString PresetFolder;       ///< with a trailing separator
    QString PresetFile;
};

class TZAV_File_Routines {
public:
    TZAV_File_Routines(TGlobalVariables& globals, TMathsFunctions& maths);
    ~TZAV_File_Routines();
    TZAV_File_Routines(const TZAV_File_Routines&) = delete;
    TZAV_File_Routines& operator=(const TZAV_File_Routines&) = delete;

    /// Loads a file into \a slot: the preset file when one is pending, otherwise one chosen in the open
    /// dialog. Shows the messages of a failed load, the load report window, the dropout warning, and runs the
    /// Kalman and body-angle hooks. \a fromMemory reads no file and shows nothing. True only when the load ran
    /// to its end.
    [[nodiscard]] bool LoadFile(int slot, bool alsoSlot0, bool resetSplits, bool fromMemory, bool append);
    /// LoadFile with the gates reset, from a file, not appending.
    [[nodiscard]] bool LoadRun(int slot, bool alsoSlot0);
    /// Sets \a path as the preset file of the next load.
    void SetPresetFile(const QString& path);

    /// The load itself, without dialogs: questions go through the hooks, messages come back in the outcome.
    [[nodiscard]] TLoadOutcome Load(const TLoadRequest& request);

    /// The open dialog's filters for the program's edition, the preferred data-file kind first.
    QString OpenFilter() const;
    /// The record layout of the binary file in \a slot (empty for a text file).
    const TKestrane_Channels& BinaryLayout(int slot) const;

    TFileRoutinesHooks Hooks;
    TZAV_File_Info FileInfo;
    TVar_To_Load VarToLoad; ///< the columns of the last file loaded
    bool ShowReportWindow = true;
    /// Long runs have their deviation and radius of turn worked out on a thread of their own during the
    /// sample pass where the machine has cores to spare; otherwise after it.
    bool CalculateDuringPass = QThread::idealThreadCount() > 2;
    /// The window that shows the last load report; nullptr while closed.
    TLoadReport_Form* ReportWindow() const;

private:
    struct Run;
    /// What a step of a load gives: the outcome that ends the load, or nothing to go on to the next step.
    using Step = std::optional<TLoadOutcome>;
    TLoadOutcome loadFile(Run& run);
    Step openFile(Run& run);
    Step readSections(Run& run);
    Step settleRate(Run& run);
    Step sizeStage(Run& run);
    Step passSamples(Run& run);
    TPassSettings passSettings(const Run& run) const;
    void passRecords(Run& run);
    [[nodiscard]] bool passLines(Run& run);
    TLoadOutcome commit(Run& run);
    void storeSharedMeta(const Run& run);
    TLoadOutcome report(const Run& run);
    QString invalidFile(Run& run);
    TLoadOutcome loadFromMemory(const TLoadRequest& request);
    void runCalculations(int slot, const TVar_To_Load& vars, qint64 lineCount, const TFollowingCalculations* followed);
    void announceAndSetOrigin(const TLoadRequest& request);
    QString choosePath();
    void showOutcome(const TLoadOutcome& outcome, const QString& path);
    void processEvents();
    void showProgress(qint64 index, qint64 maximum);
    QString caption(const char* step, const QString& name) const;

    TGlobalVariables& m_globals;
    TMathsFunctions& m_maths;
    bool m_loading = false;
    std::array<TKestrane_Channels, RunSlotCount> m_binaryLayouts;
    QPointer<TLoadReport_Form> m_reportWindow;
    QElapsedTimer m_progressClock;
    qint64 m_lastProgressUpdate = 0;
};
