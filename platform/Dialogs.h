#pragma once
// Message boxes and file dialogs go through one service, so that a test can answer them without a modal
// loop: the program calls dialogs(), a test installs its own service with setDialogService().
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

/// The look of a message box.
enum class MessageKind { Information, Warning, Error, Question };

/// A file chosen to save to, with the filter entry that was picked when the user confirmed it.
struct SaveChoice {
    QString path;         ///< empty when cancelled
    int filterIndex = -1; ///< 0-based entry of the filters; -1 when cancelled
};

/// Shows message boxes and file dialogs.
class DialogService
{
public:
    virtual ~DialogService() = default;

    /// Shows a message box with the given buttons; returns the button pressed (NoButton or the escape
    /// button when the box was closed otherwise). parent may be nullptr.
    virtual QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;
    /// Asks for an existing file; empty when cancelled. filters as for QFileDialog ("A (*.a);;B (*.b)").
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filters) = 0;
    /// Asks for a file to save to; empty when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filters) = 0;
    /// Asks for an existing folder; empty when cancelled.
    virtual QString existingFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
    /// Asks for a file to save to with the entry \a filterIndex of \a filters picked at first, and says which
    /// entry was picked in the end, so that a name typed without extension can take that entry's kind.
    /// Without its own dialog a service answers with saveFileName() and the first picked entry.
    virtual SaveChoice saveFile(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filters, int filterIndex);
    /// Asks for several existing files; empty when cancelled. Without its own dialog a service answers with
    /// openFileName(), one path per line of its answer.
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filters);
};

/// The service with real QMessageBox and QFileDialog windows.
class WidgetDialogService : public DialogService
{
public:
    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filters) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filters) override;
    QString existingFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    SaveChoice saveFile(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filters, int filterIndex) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filters) override;
};

/// The service in use: the one installed with setDialogService(), otherwise a WidgetDialogService.
DialogService& dialogs();

/// Installs service (not owned; it must outlive its use) and returns the one installed before, nullptr
/// standing for the built-in WidgetDialogService. nullptr puts the built-in service back.
DialogService* setDialogService(DialogService* service);

/// One file dialog filter entry offering each extension in lower and upper case, e.g. ("ZAV Files",
/// {"zav"}) gives "ZAV Files (*.zav *.ZAV)". Extensions may be given as "zav", ".zav" or "*.zav"; empty
/// ones are skipped, and no extension at all gives "(*)".
[[nodiscard]] QString fileFilter(const QString& description, const QStringList& extensions);
