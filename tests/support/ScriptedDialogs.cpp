/*
 * Replaces the program's dialogs with answers queued beforehand, so a test never waits for a user.
 * Message boxes draw on the button queue; the file and folder dialogs share one path queue through
 * nextPath, so paths must be queued in the order the dialogs will ask, whatever their kind. Each
 * request is recorded before it is answered. Instances may be nested if they are destroyed in
 * reverse order, as each puts back the service it found.
 */
#include "ScriptedDialogs.h"

namespace
{
QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons)
{
    // Runs from the lowest bit up, so of Ok (0x400) and Cancel (0x400000) it returns Ok. An empty
    // set gives NoButton.
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (buttons.testFlag(button)) return button;
    }
    return QMessageBox::NoButton;
}
} // namespace

ScriptedDialogs::ScriptedDialogs() : m_previous(setDialogService(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogService(m_previous);
}

void ScriptedDialogs::pushButton(QMessageBox::StandardButton button)
{
    m_buttons.enqueue(button);
}

void ScriptedDialogs::pushPath(const QString& path)
{
    m_paths.enqueue(path);
}

QMessageBox::StandardButton ScriptedDialogs::message(QWidget* parent, MessageKind kind, const QString& title,
                                                     const QString& text,
                                                     QMessageBox::StandardButtons buttons)
{
    m_calls.append({CallKind::Message, kind, title, text, buttons, {}, parent});
    return m_buttons.isEmpty() ? firstButton(buttons) : m_buttons.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& caption, const QString& folder,
                                      const QString& filters)
{
    return nextPath(CallKind::OpenFile, caption, folder, filters);
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& caption, const QString& folder,
                                      const QString& filters)
{
    return nextPath(CallKind::SaveFile, caption, folder, filters);
}

void ScriptedDialogs::pushFilter(int index)
{
    m_filters.enqueue(index);
}

SaveChoice ScriptedDialogs::saveFile(QWidget*, const QString& caption, const QString& folder,
                                     const QString& filters, int filterIndex)
{
    SaveChoice choice;
    choice.path = nextPath(CallKind::SaveFile, caption, folder, filters);
    // The queued entry is taken even when the dialog is cancelled, which keeps entries paired with
    // saveFile calls: with paths "", "a.csv" and filters 1, 2, the cancelled call uses up 1 and
    // the second returns 2.
    const int picked = m_filters.isEmpty() ? filterIndex : m_filters.dequeue();
    if (!choice.path.isEmpty()) choice.filterIndex = picked;
    return choice;
}

QString ScriptedDialogs::existingFolder(QWidget*, const QString& caption, const QString& folder)
{
    return nextPath(CallKind::Folder, caption, folder, {});
}

QString ScriptedDialogs::nextPath(CallKind kind, const QString& caption, const QString& folder,
                                  const QString& filters)
{
    // A dialog has no message text, so its start folder goes into the text field.
    m_calls.append({kind, MessageKind::Information, caption, folder, QMessageBox::NoButton, filters, {}});
    return m_paths.isEmpty() ? QString() : m_paths.dequeue();
}

QStringList ScriptedDialogs::errorTexts() const
{
    QStringList texts;
    for (const Call& call : m_calls)
        if (call.callKind == CallKind::Message && call.kind == MessageKind::Error)
            texts << call.text;
    return texts;
}
