#include "Dialogs.h"

#include "WindowFit.h"
#include "WindowPlacing.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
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

// Notes that the user sized a window: a size the window system gives it once it has settled on the screen.
class UserSized : public QObject
{
public:
    explicit UserSized(QWidget& window) : QObject(&window), m_window(window) { window.installEventFilter(this); }
    bool Sized = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Resize && event->spontaneous() &&
            WindowPlacing::Settled(m_window))
            Sized = true;
        return false;
    }

private:
    QWidget& m_window;
};

// Qt's own file dialog sizes its Size, Type and Date Modified columns for short English texts: a size of
// "841.0 KiB", a long type or the French "Dernière modification" comes out cut. Once a folder is read each
// of those columns is widened to its texts, and the dialog with them as far as the screen allows until the
// user sizes it. Nothing for a dialog of the desktop's own.
void fitColumnsToTexts(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr) return;
    const auto* sized = new UserSized(dialog);
    const auto fit = [&dialog, view, sized] {
        QHeaderView& header = *view->header();
        const QAbstractItemView& rows = *view;
        for (int column = 1; column < header.count(); ++column)
            header.resizeSection(column, std::max({header.sectionSize(column), header.sectionSizeHint(column),
                                                   rows.sizeHintForColumn(column)}));
        const int beyond = header.length() - view->viewport()->width();
        const QScreen* screen = dialog.screen();
        if (!dialog.isVisible() || beyond <= 0 || screen == nullptr || sized->Sized) return;
        WindowFit::Widen(dialog, std::min(dialog.width() + beyond, screen->availableGeometry().width()));
    };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, fit);
    // A folder read before the dialog enters it (as typing its path reads it) is not read again: it is
    // fitted once its files are in the list.
    QObject::connect(model, &QFileSystemModel::rootPathChanged, &dialog,
                     [&dialog, fit] { QTimer::singleShot(0, &dialog, fit); });
    // Once shown, in case the folder was read before.
    QTimer::singleShot(0, &dialog, fit);
}

// Qt's file dialog writes its files' sizes and dates in the system's locale; the program's windows write them
// in the chosen language's (the default locale).
class LanguageFileFacts : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int SizeColumn = 1, DateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr ||
            (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        // Folders show no size, as in Qt's own columns.
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    }
};

// Qt's own file dialog, as its static functions run it, with the sizes and dates of the chosen language;
// \a selectedFilter (optional) is the entry picked first and then the one picked in the end. Empty when
// cancelled.
QStringList chooseFiles(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                        QFileDialog::FileMode mode, QString* selectedFilter = nullptr)
{
    QFileDialog dialog(parent, caption, folder, filters);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setProxyModel(new LanguageFileFacts(&dialog));
    fitColumnsToTexts(dialog);
    if (selectedFilter != nullptr && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selectedFilter != nullptr)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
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
    return chooseFiles(parent, caption, folder, filters, QFileDialog::ExistingFile).value(0);
}

QStringList WidgetDialogService::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                               const QString& filters)
{
    return chooseFiles(parent, caption, folder, filters, QFileDialog::ExistingFiles);
}

QString WidgetDialogService::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filters)
{
    return chooseFiles(parent, caption, folder, filters, QFileDialog::AnyFile).value(0);
}

SaveChoice WidgetDialogService::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filters, int filterIndex)
{
    const QStringList entries = filters.split(QStringLiteral(";;"));
    QString selected = entries.value(filterIndex);
    SaveChoice choice;
    choice.path = chooseFiles(parent, caption, folder, filters, QFileDialog::AnyFile, &selected).value(0);
    if (!choice.path.isEmpty()) choice.filterIndex = int(entries.indexOf(selected));
    return choice;
}

QString WidgetDialogService::existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return chooseFiles(parent, caption, folder, QString(), QFileDialog::Directory).value(0);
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
