#pragma once
// The previous-instance service of the running program: it takes the command lines that later starts hand
// over, raises the main window and opens the handed-over file by its extension; it opens the file given to
// the first start once the main window has been shown; and it answers the programs' notices on the bus and
// sends the closing notice when the program ends.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ProgramBus;
class QTimer;
class TSingleInstance;

/// What a command-line file is opened as, by its extension (letter case ignored).
enum class TCommandLineFileKind {
    None,       ///< no file given
    DataFile,   ///< ".zav", ".ksn": loaded as the main run
    SplitFile,  ///< ".spl", ".ksf": loaded as start/finish and split lines
    ConfigFile, ///< ".cvf": offered in the configuration dialog's load mode
    TextFile,   ///< ".txt": shown in the desktop's text viewer
    Other,      ///< anything else: not opened
};

/// The kind of a file by its extension.
[[nodiscard]] TCommandLineFileKind CommandLineFileKind(const QString& path);

/// The file named by a command line: one argument as it is (so a name with several blanks in a row stays
/// whole), several joined with single blanks (a path split at its blanks), then trimmed. Empty without
/// arguments.
[[nodiscard]] QString JoinCommandLine(const QStringList& arguments);

/// A command-line path split into its file name and its folder (ending in '/', empty when the path has
/// none). Relative paths are taken from workingFolder (empty: the current folder).
struct TCommandLineFile {
    QString FileName;
    QString Folder;
};
[[nodiscard]] TCommandLineFile SplitCommandLinePath(const QString& path, const QString& workingFolder = {});

/// What the service asks of the main window.
class ICommandLineTarget
{
public:
    virtual ~ICommandLineTarget() = default;
    /// Shows the window normally when minimised and brings it to the front.
    virtual void RaiseMainWindow() = 0;
    /// False while a file cannot be opened now (a dialog, a load, a source switch or a logger transaction
    /// is running); the open is then retried a little later.
    [[nodiscard]] virtual bool ReadyToOpen() const = 0;
    /// Opens path as the given kind (never None); reports problems to the user itself.
    virtual void OpenCommandLineFile(TCommandLineFileKind kind, const QString& path) = 0;
};

class TCheckPrevInst : public QObject
{
    Q_OBJECT
public:
    /// How long a queued open waits before it is tried again while the target is busy.
    static constexpr int RetryIntervalMs = 250;

    /// target must outlive the service. arguments: this start's command line (without the program).
    /// instance and bus may be nullptr (no hand-over, no notices). title: the program title sent with the
    /// notices ("ZAVO Tools").
    TCheckPrevInst(ICommandLineTarget& target, const QStringList& arguments, TSingleInstance* instance,
                   ProgramBus* bus, const QString& title, QObject* parent = nullptr);
    /// Sends the closing notice.
    ~TCheckPrevInst() override;

    /// Called once the main window has been shown: from now on files are opened, the first start's one
    /// first.
    void OnMainFormActivate();

    /// A hand-over from a later start (also what the single-instance service's signal calls).
    void HandOver(const QStringList& arguments);

    /// True while a command-line file waits to be opened.
    [[nodiscard]] bool CommandLinePending() const { return !m_queue.isEmpty(); }
    /// File name and folder of the last command line or hand-over.
    [[nodiscard]] const QString& HandOverFileName() const { return m_handOverFileName; }
    [[nodiscard]] const QString& HandOverFolder() const { return m_handOverFolder; }

private:
    void answerNotice(const QString& message, const QString& text);
    void scheduleOpen(int delayMs);
    void openQueued();

    ICommandLineTarget& m_target;
    ProgramBus* m_bus = nullptr;
    QString m_title;
    QString m_handOverFileName;
    QString m_handOverFolder;
    QList<QString> m_queue; // full paths, oldest first
    bool m_active = false;  // the main window has been shown
    QTimer* m_retry = nullptr;
};
