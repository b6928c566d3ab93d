#include "Dialogs.h"

#include "WindowFit.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QSpacerItem>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDialogs, "zavo.platform.dialogs", QtInfoMsg)

namespace
{
DialogService* g_service = nullptr;

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString bareExtension(QString extension)
{
    extension = extension.trimmed();
    while (extension.startsWith(QLatin1Char('*')) || extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension;
}
} // namespace

QMessageBox::StandardButton WidgetDialogService::message(QWidget* parent, MessageKind kind,
                                                         const QString& title, const QString& text,
                                                         QMessageBox::StandardButtons buttons)
{
    QMessageBox box(iconFor(kind), title, text, buttons == QMessageBox::NoButton ? QMessageBox::Ok : buttons,
                    parent);
    // The box sizes itself to its text as it shows, after every window is fitted to its title: a longer title
    // would be cut in the title bar.
    const int titleWidth = WindowFit::TitleBarWidth(title);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString WidgetDialogService::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filters)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filters);
}

QStringList WidgetDialogService::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                               const QString& filters)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filters);
}

QString WidgetDialogService::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filters)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filters);
}

SaveChoice WidgetDialogService::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filters, int filterIndex)
{
    const QStringList entries = filters.split(QStringLiteral(";;"));
    QString selected = entries.value(filterIndex);
    SaveChoice choice;
    choice.path = QFileDialog::getSaveFileName(parent, caption, folder, filters, &selected);
    if (!choice.path.isEmpty()) choice.filterIndex = int(entries.indexOf(selected));
    return choice;
}

QString WidgetDialogService::existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

QStringList DialogService::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filters)
{
    return openFileName(parent, caption, folder, filters).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

SaveChoice DialogService::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filters, int filterIndex)
{
    SaveChoice choice;
    choice.path = saveFileName(parent, caption, folder, filters);
    if (!choice.path.isEmpty()) choice.filterIndex = filterIndex;
    return choice;
}

DialogService& dialogs()
{
    static WidgetDialogService builtIn;
    return g_service != nullptr ? *g_service : builtIn;
}

DialogService* setDialogService(DialogService* service)
{
    DialogService* previous = g_service;
    g_service = service;
    qCDebug(lcDialogs) << (service != nullptr ? "dialog service replaced" : "built-in dialog service");
    return previous;
}

QString fileFilter(const QString& description, const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& given : extensions) {
        const QString extension = bareExtension(given);
        if (extension.isEmpty()) continue;
        for (const QString& variant : {extension.toLower(), extension.toUpper()}) {
            const QString pattern = QStringLiteral("*.") + variant;
            if (!patterns.contains(pattern)) patterns.append(pattern);
        }
    }
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))).trimmed();
}
