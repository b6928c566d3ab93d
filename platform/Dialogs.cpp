#include "Dialogs.h"

#include "WindowFit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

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

// Qt's own file dialog sizes its Size, Type and Date Modified columns for short English texts: a size of
// "841.0 KiB", a long type or the French "Dernière modification" comes out cut. Once a folder is read each
// of those columns is widened to its texts, and the dialog with them as far as the screen allows. Nothing for
// a dialog of the desktop's own.
void fitColumnsToTexts(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr) return;
    const auto fit = [&dialog, view] {
        QHeaderView& header = *view->header();
        const QAbstractItemView& rows = *view;
        for (int column = 1; column < header.count(); ++column)
            header.resizeSection(column, std::max({header.sectionSize(column), header.sectionSizeHint(column),
                                                   rows.sizeHintForColumn(column)}));
        const int beyond = header.length() - view->viewport()->width();
        const QScreen* screen = dialog.screen();
        if (!dialog.isVisible() || beyond <= 0 || screen == nullptr) return;
        dialog.resize(std::min(dialog.width() + beyond, screen->availableGeometry().width()),
                      dialog.height());
    };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, fit);
    // Once shown, in case the folder was read before.
    QTimer::singleShot(0, &dialog, fit);
}

// Runs dialog with its columns fitted; true when the user accepted it.
bool runFileDialog(QFileDialog& dialog)
{
    fitColumnsToTexts(dialog);
    return dialog.exec() == QDialog::Accepted;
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
    QFileDialog dialog(parent, caption, folder, filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog) ? dialog.selectedFiles().value(0) : QString();
}

QStringList WidgetDialogService::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                               const QString& filters)
{
    QFileDialog dialog(parent, caption, folder, filters);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return runFileDialog(dialog) ? dialog.selectedFiles() : QStringList();
}

QString WidgetDialogService::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filters)
{
    return saveFile(parent, caption, folder, filters, 0).path;
}

SaveChoice WidgetDialogService::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filters, int filterIndex)
{
    const QStringList entries = filters.split(QStringLiteral(";;"));
    QFileDialog dialog(parent, caption, folder, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (const QString selected = entries.value(filterIndex); !selected.isEmpty())
        dialog.selectNameFilter(selected);
    SaveChoice choice;
    if (!runFileDialog(dialog)) return choice;
    choice.path = dialog.selectedFiles().value(0);
    if (!choice.path.isEmpty()) choice.filterIndex = int(entries.indexOf(dialog.selectedNameFilter()));
    return choice;
}

QString WidgetDialogService::existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog) ? dialog.selectedFiles().value(0) : QString();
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
