#pragma once
// The main window's Save items and the exports and import of "Export Data" / "Import Data": the save panel
// with its channel boxes, the text and binary writers behind their file dialogs, the video-overlay export,
// KML export and import, and the route text. Every file is written through a temporary file, so a save
// that fails or is cancelled keeps the file that was there; failures are said in a message box.
#include "core/uMainServices.h"
#include "uZAV_Writer.h"

#include <QPointer>
#include <QRgb>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;
class TGlobalVariables;
class TMathsFunctions;
class TZAV_File_Routines;
class TZAV_SavePanel;

/// What the main window lends the exports.
struct TExportHooks {
    QWidget* DialogParent = nullptr;
    /// The graph window is open (compare runs are offered to the KML export).
    std::function<bool()> GraphOpen;
    /// The graph's trace colour of a run; nothing when the graph does not show it.
    std::function<std::optional<QRgb>(int slot)> RunColour;
    /// Asks a KML offset; nothing when cancelled. The default shows an input box.
    std::function<std::optional<QString>(const QString& title, const QString& prompt)> AskText;
    /// Runs a modal window (the KML choice and the route rates); the default is exec().
    std::function<int(QDialog& dialog)> Exec;
    /// Locks (true) and unlocks (false) the graph, report generator and live windows around an import.
    std::function<void(bool locked)> LockWindows;
    /// Before an imported track replaces the runs: the graph lets go of its runs.
    std::function<void()> BeforeImport;
    /// After an import: the graph shows the new run.
    std::function<void()> AfterImport;
    /// A run's name changed with a save (the graph's grid shows it).
    std::function<void(int slot)> RunRenamed;
    /// Lets pending events run during a save, so Cancel can be pressed.
    std::function<void()> ProcessEvents;
    /// A window that owns the save while it is open (the Kalman filter window) saves instead of the Save
    /// item; true when it did.
    std::function<bool(int tag)> SaveInstead;
    /// The folder whose "KML Icons" sub-folder gets the KML icons.
    QString IconFolder;
};

class TZAV_ExportService : public IDataExportService {
public:
    /// \a globals, \a maths and \a routines must outlive the service.
    TZAV_ExportService(TGlobalVariables& globals, TMathsFunctions& maths, TZAV_File_Routines& routines);
    ~TZAV_ExportService() override;

    /// The Save item with \a tag (1 main run, 2..4 compare runs): the save panel, or the binary writer for a
    /// run that came from a binary file.
    void SaveRun(int tag) override;
    void ExportKML() override;
    void ExportRoute() override;
    void ExportTrackVision() override;
    void ImportKML() override;

    /// Opens the save panel for samples \a first..\a last of \a slot (-1, -1: the whole run), the boxes
    /// ticked by the channels of \a referenceSlot.
    void PrepareSave(int slot, int referenceSlot, int last, int first);
    /// Writes \a slot with the panel's boxes. An empty \a fileName asks for it; "TRACKVISIONEXPORT" asks for
    /// a comma-delimited file and writes the video-overlay variant. True when the file was written.
    bool WriteFile(int slot, const QString& fileName);

    /// The panel; nullptr before the first save.
    TZAV_SavePanel* SavePanel() const;

    TExportHooks Hooks;
    /// The program's decimal separator for the files written.
    QChar DecimalPoint = QLatin1Char('.');

private:
    struct Save;
    TZAV_SavePanel& panel();
    bool saveBinary(int slot);
    /// Asks where to save; an export (\a isExport) never goes over a file loaded into a run slot. An
    /// export is offered the run's name with \a ownName and \a defaultSuffix added. Empty when cancelled.
    QString askSavePath(const QString& filters, const QString& defaultSuffix, bool replaceSuffix,
                        bool isExport, const QString& ownName = {});
    [[nodiscard]] QString proposedName(const QString& suffix, const QString& ownName = {}) const;
    bool confirmReplace(const QString& path);
    void error(const QString& text);
    void information(const QString& text);
    bool slot0Loaded();
    /// The run slot holds a position; otherwise says so.
    bool positioned(int slot);
    std::function<bool()> cancelCheck();
    std::function<void(qint64, qint64)> progress(const QString& caption);
    void afterSave(int slot, const TWriteOutcome& outcome);

    TGlobalVariables& m_globals;
    TMathsFunctions& m_maths;
    TZAV_File_Routines& m_routines;
    QPointer<TZAV_SavePanel> m_panel;
    QString m_currentFile;
    int m_first = -1;
    int m_last = -1;
};
