#pragma once
// A dialog service for tests: answers come from queues set up by the test, and every call is recorded.
// Constructing one installs it as the program's dialog service; destroying it puts the previous one back.
#include "platform/Dialogs.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QWidget>

class ScriptedDialogs : public DialogService
{
public:
    /// Which dialog was asked for.
    enum class CallKind { Message, OpenFile, SaveFile, Folder };

    /// One recorded call.
    struct Call {
        CallKind callKind = CallKind::Message;
        MessageKind kind = MessageKind::Information; ///< message boxes only
        QString title;                               ///< the box title or dialog caption
        QString text;                                ///< the message text, or the start folder of a dialog
        QMessageBox::StandardButtons buttons;        ///< message boxes only
        QString filters;                             ///< file dialogs only
        QPointer<QWidget> parent;                    ///< message boxes only: the window the box belongs to
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    /// Queues the answer of the next message box. Without a queued answer a box answers with the first of
    /// its buttons in QMessageBox order (Ok before Yes before No before Cancel).
    void pushButton(QMessageBox::StandardButton button);
    /// Queues the answer of the next file or folder dialog; an empty path means cancelled, as does an empty
    /// queue.
    void pushPath(const QString& path);

    /// Every call so far, oldest first.
    [[nodiscard]] const QList<Call>& calls() const { return m_calls; }
    /// Forgets the recorded calls.
    void clearCalls() { m_calls.clear(); }
    /// The texts of the error boxes shown so far, oldest first.
    [[nodiscard]] QStringList errorTexts() const;
    /// Queues the filter entry (0-based) picked in the next save dialog answered through saveFile(); without
    /// one the entry the program picked at first stays.
    void pushFilter(int index);

    /// Answers still queued.
    [[nodiscard]] qsizetype pendingButtons() const { return m_buttons.size(); }
    [[nodiscard]] qsizetype pendingPaths() const { return m_paths.size(); }

    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filters) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filters) override;
    QString existingFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    SaveChoice saveFile(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filters, int filterIndex) override;

private:
    QString nextPath(CallKind kind, const QString& caption, const QString& folder, const QString& filters);

    DialogService* m_previous = nullptr;
    QList<Call> m_calls;
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<QString> m_paths;
    QQueue<int> m_filters;
};
