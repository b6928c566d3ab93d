#pragma once
// The configuration file service: saves and loads ".cvf" files, the default files that carry the set-up from
// one run to the next ("Default Settings") and the report generator's saved tests ("Saved Tests").
//
// Every load reads its file whole and closes it at once, parses the section it applies completely into a
// copy, and only then touches a window or a model, so a damaged file changes nothing. Every save is built in
// memory and written through a temporary file that replaces the old one only when complete.
#include "config/uConfigDialog.h"
#include "config/uConfigAdvancedGraph.h"
#include "config/uConfigChannelAxis.h"
#include "config/uConfigDesktop.h"
#include "config/uConfigFile.h"
#include "config/uConfigLoggerOptions.h"
#include "config/uConfigGraphRuns.h"
#include "config/uConfigReportGenerator.h"

#include "core/uMainServices.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QWidget;
class TCommandLayer;
class TLoggerSetup;
class TZAVODataMenu;
class TRepGen;
class TGlobalVariables;

/// What the open graph shows of the advanced graph settings: the position cursors of runs 1..4 and the map's
/// background picture.
struct TGraphLook {
    std::array<int, 4> CursorStyle{};
    std::array<QRgb, 4> CursorColour{};
    QString Background;
};

/// What the service asks of the rest of the program. Every member may stay empty.
struct TConfigHooks {
    /// Parent of message boxes and file dialogs.
    QWidget* DialogParent = nullptr;
    /// The report generator's window, also while it closes; nullptr when there is none.
    std::function<TRepGen*()> ReportGenerator;
    /// Opens the report generator as the main window's command does.
    std::function<void()> OpenReportGenerator;
    /// A logger set-up holds the link.
    std::function<bool()> LinkBusy;
    /// The graph is open.
    std::function<bool()> GraphOpen;
    /// The file of graph run \a run (1..4); empty when the run holds none.
    std::function<QString(int run)> GraphRunFile;
    /// Loads \a path as graph run \a run, opening the graph first when needed.
    std::function<void(const QString& path, int run)> LoadGraphRun;
    /// Opens the graph as the main window's command does.
    std::function<void()> OpenGraph;
    /// Runs the open report generator's "Accel Test" item.
    std::function<void()> RunAccelTest;
    /// The open graph copies its layout into the stored graph settings.
    std::function<void()> StoreGraphLayout;
    /// The open graph takes its layout from the stored graph settings again.
    std::function<void()> RebuildGraph;
    /// The logger set-up session that holds the link; nullptr when none.
    std::function<TLoggerSetup*()> LoggerSession;
    /// The link's command layer, for the module exchanges of a logger's settings.
    std::function<TCommandLayer*()> CommandLayer;
    /// The open set-up form shows the model again.
    std::function<void()> RefreshSetupForms;
    /// The open set-up form takes the names the internal A/D channels were given.
    std::function<void(const std::array<QString, 4>& names)> InternalADNames;
    /// The open graph's position cursors and map picture; nullopt when the graph is not open.
    std::function<std::optional<TGraphLook>()> GraphLook;
    /// Gives the open graph its position cursors and map picture (an empty or missing file: none).
    std::function<void(const TGraphLook& look)> SetGraphLook;
    /// The graph's chart (0), grid (1) or map (2) window; nullptr when the graph is not open.
    std::function<QWidget*(int window)> GraphWindow;
    /// The live-window manager; nullptr when there is none.
    std::function<TZAVODataMenu*()> LiveWindows;
    /// The disk-logging window; with \a open it is opened as the main window's command does when there is
    /// none. nullptr when there is none.
    std::function<QWidget*(bool open)> DiskLogging;
    /// The graph's drift results (0), drift meter (1) or drift G (2) window; with \a open it is made when
    /// there is none and the graph is open. nullptr when there is none.
    std::function<QWidget*(int window, bool open)> DriftWindow;
};

using TSectionFlags = std::array<bool, ConfigFile::SectionCount>;

class TConfig : public IConfigurationService
{
public:
    /// \a globals outlives the service.
    TConfig(TGlobalVariables& globals, TConfigHooks hooks);
    ~TConfig() override;

    // ---- IConfigurationService ----
    void LoadSourceDefaults() override;
    bool SaveSourceDefaults() override;
    void ShowConfigDialog(int tag) override;
    QString SaveReportSettingsAs() override;
    void SaveReportDefaults() override;
    void LoadConfiguration() override;
    void OpenConfigurationFile(const QString& path) override;
    void LoadReportDefaults(bool optionsOnly) override;

    // ---- graph defaults ----
    /// Puts the graph defaults file ("Graph Settings.cvf" in "Default Settings") into the graph records; with
    /// \a withAdvanced the speed axis and the chart's look as well. Without the file the built-in defaults are
    /// put in and written as the file.
    void LoadGraphDefaults(bool withAdvanced);
    /// Writes the graph records and the chart's look as the graph defaults file; false when it could not.
    bool SaveGraphDefaults();
    [[nodiscard]] static QString GraphDefaultsFile();

    // ---- report generator files ----
    /// Applies the report generator section of \a path; false (the user told) when nothing was applied.
    bool LoadReportSettings(const QString& path);
    /// Loads a report generator test. With \a fromSavedTests, \a name is a file in "Saved Tests"; a built-in
    /// test missing there, or older than this program's format, is written from its template first.
    bool LoadTest(const QString& name, bool fromSavedTests);
    /// Places the windows as the desktop of \a path says for the selected source; an open report generator
    /// stays open. False when the file has no block for the source.
    bool LoadLayoutFile(const QString& path);
    /// Writes the built-in test \a name ("Accel Test.cvf" ...) into "Saved Tests"; false when it could not.
    bool WriteTestTemplate(const QString& name);
    /// Saves the report generator section to \a path (".cvf" added when it has no extension); empty on success,
    /// else the message shown.
    QString SaveReportSettings(const QString& path);

    // ---- the logger's settings ----
    /// Writes a file of the logger's settings alone (the display set-up's "Save Config"); empty on success,
    /// else the message for the user.
    QString SaveLoggerSettings(const QString& path);
    /// Applies the logger's settings of \a path; false (the user told) when nothing was applied.
    bool LoadLoggerSettings(const QString& path);
    /// The logger section's lines after its header, for a display file; nullopt (message set) when the
    /// logger's records cannot be read.
    std::optional<QStringList> LoggerSectionLines(QString& message);
    /// Checks (apply false) or applies a display file's logger section; empty when fine or when the file has
    /// none. Applying tells its own failures.
    QString LoadLoggerSection(const ConfigFile::TConfigText& text, bool apply);

    // ---- the dialog's sections ----
    /// The sections that can be saved now: those whose windows are open; while a logger set-up holds the
    /// link, only the logger section.
    [[nodiscard]] TSectionFlags SaveableSections();
    /// The sections of \a text that can be applied now: those it lists, as the link allows.
    [[nodiscard]] TSectionFlags LoadableSections(const ConfigFile::TConfigText& text);
    /// Writes a file of the \a ticked sections to \a path; empty on success, else the message for the user.
    QString SaveSections(const QString& path, const TSectionFlags& ticked);
    /// Applies the \a ticked sections of \a text (read from \a path) in the apply order: desktop, graph runs,
    /// channel and axis, advanced graph, report generator. A section that cannot be read is told and skipped.
    void ApplySections(const ConfigFile::TConfigText& text, const QString& path, const TSectionFlags& ticked);
    /// Asks for a file to save to (".cvf" added, replacing confirmed); empty when cancelled or refused.
    QString AskSaveName();
    /// Asks for a file to load; empty when cancelled.
    QString AskOpenName();
    /// Reads a whole file; tells the user and gives nullopt when it cannot be taken.
    std::optional<ConfigFile::TConfigText> ReadFile(const QString& path) { return readFile(path); }
    /// The dialog while it is shown, else nullptr.
    [[nodiscard]] TConfigDialog* Dialog() const { return m_dialog && m_dialog->isVisible() ? m_dialog.data() : nullptr; }

    /// The default files' folder and the saved tests' folder.
    [[nodiscard]] static QString DefaultSettingsFolder();
    [[nodiscard]] static QString SavedTestsFolder();

    TConfigHooks& Hooks() { return m_hooks; }

private:
    [[nodiscard]] TRepGen* reportGenerator(bool open);
    /// An error box titled for loading a configuration, or (saveError) for saving one.
    void error(const QString& text);
    void saveError(const QString& text);
    /// Tells the user why \a path could not be read; nullopt then.
    std::optional<ConfigFile::TConfigText> readFile(const QString& path, bool quiet = false);
    /// Reads and applies the report section; false when nothing was applied.
    bool applyReportSection(const ConfigFile::TConfigText& text, const QString& fileName, bool optionsOnly,
                            bool quiet);
    void titleReportGenerator(TRepGen& window, const QString& fileName);
    [[nodiscard]] QByteArray reportFileBytes(TRepGen& window, const QString& fileName, bool defaults);
    [[nodiscard]] QList<TGraphRunFile> graphRuns() const;
    /// The selected source's block as the windows stand now.
    [[nodiscard]] TDesktopBlock captureDesktop();
    /// A source's defaults file in "Default Settings".
    [[nodiscard]] static QString sourceDefaultsFile(bool loggerSource);
    /// Reads the selected source's block of \a text and places the windows; with \a updateOther the other
    /// source's block, when the file holds one, becomes that source's defaults file. False (the user told
    /// unless \a quiet) when nothing was applied.
    bool applyDesktop(const ConfigFile::TConfigText& text, const QString& fileName, bool updateOther,
                      bool keepReportGenerator, bool quiet);
    /// The advanced graph settings as the graph shows them now.
    [[nodiscard]] TAdvancedGraphSettings captureAdvancedGraph() const;
    /// Reads and applies the advanced graph section; false (the user told) when nothing was applied.
    bool applyAdvancedGraph(const ConfigFile::TConfigText& text, const QString& fileName);
    /// Takes \a settings as the chart's look and shows them on an open graph.
    void putAdvancedGraph(const TAdvancedGraphSettings& settings);
    /// The speed trace's run colours, which files older than the cursor colours take for the cursors.
    [[nodiscard]] std::array<ConfigFile::TColorValue, 4> speedRunColours() const;
    /// Reads and applies the channel and axis section; false (the user told) when nothing was applied.
    bool applyChannelAxis(const ConfigFile::TConfigText& text, const QString& fileName);
    /// Tells why a section of \a fileName was not applied; \a tooNewKey is the first line of the "newer" box.
    void sectionError(bool tooNew, const char* tooNewKey, int lineNumber, const QString& lineTitle,
                      const QString& fileName);
    /// The connected logger as the logger section names it.
    [[nodiscard]] TLoggerIdentity loggerIdentity() const;
    /// Appends the logger section; false (with \a message set) when a record of the logger cannot be read.
    bool writeLoggerSection(ConfigFile::TConfigWriter& writer, QString& message);
    /// Reads and applies the logger section, writing its records to the logger and its modules; false (the
    /// user told) when nothing was applied.
    bool applyLoggerOptions(const ConfigFile::TConfigText& text, const QString& fileName);
    /// Writes the internal A/D records and the vehicle CAN channels of an applied section; the failures.
    QStringList writeLoggerDevices(TLoggerSetup& session, const TLoggerOptionsStage& stage);
    [[nodiscard]] TLoggerSetup* loggerSession() const { return m_hooks.LoggerSession ? m_hooks.LoggerSession() : nullptr; }
    [[nodiscard]] bool graphOpen() const { return m_hooks.GraphOpen && m_hooks.GraphOpen(); }
    /// The editions with the graph's drift windows.
    [[nodiscard]] bool driftEdition() const;
    /// What a source opens when it has no default file yet.
    void openSourceDefaultWindows();
    [[nodiscard]] bool linkBusy() const { return m_hooks.LinkBusy && m_hooks.LinkBusy(); }

    TGlobalVariables& m_globals;
    TConfigHooks m_hooks;
    QPointer<TConfigDialog> m_dialog;
    /// The chart's look beyond what the graph draws, kept for the program's run.
    TAdvancedGraphSettings m_chartLook;
};
