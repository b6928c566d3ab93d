/*
 * Reads the lines of a signal database into m_dataBase and offers its records for choice twice, as
 * tree items and as menu actions. Load prepares the window and queues Import, which gives the
 * reader a progress callback and then has fillTree and BuildMenu build both views from the result.
 * Tree and menu hold indexes into m_dataBase.Records, so both must be rebuilt when m_dataBase is
 * replaced. A double click or a menu action ends in SelectSignal, while Close_BtnClick reaches a
 * running import through m_importing and m_stop.
 */
#include "TVCI_Database.h"

#include "TVCISetup.h"

#include "loggersetup/uLoggerSettings.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
constexpr int RecordRole = Qt::UserRole;
// Stands for the file and message items of the tree. Being negative, it fails the range test in
// SelectSignal.
constexpr int NoRecord = -1;
constexpr int PanelWidths[] = {125, 180, 50};
constexpr int MaxWarningsShown = 10;
} // namespace

TVCI_Database::TVCI_Database(TVCISetup& setup) : QDialog(&setup), m_setup(setup)
{
    setWindowTitle(Translations::tr("IDS_VCI_DATABASE"));
    auto* toolBar = new QToolBar(this);
    Close_Btn = toolBar->addAction(Translations::tr("IDS_CLOSE"));
    auto* hint = new QLabel(Translations::tr("IDS_VCI_SELECTHINT"), this);
    TreeView = new QTreeWidget(this);
    TreeView->setHeaderHidden(true);
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    ProgressBar = new QProgressBar;
    ProgressBar->setRange(0, 100);
    ProgressBar->setTextVisible(false);
    ProgressBar->setFixedWidth(PanelWidths[0] - 12);
    status->addWidget(ProgressBar);
    // Width 0 belongs to the progress bar, so the labels start at 1 and land one place lower in
    // m_panels; the last one takes the spare width.
    for (int i = 1; i < 3; ++i) {
        auto* panel = new QLabel;
        panel->setMinimumWidth(PanelWidths[i]);
        status->addWidget(panel, i == 2 ? 1 : 0);
        m_panels << panel;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(hint);
    layout->addWidget(TreeView, 1);
    layout->addWidget(status);
    resize(420, 480);
    connect(Close_Btn, &QAction::triggered, this, &TVCI_Database::Close_BtnClick);
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, &TVCI_Database::TreeViewDblClick);
    // Database_Menu must exist by now, because BuildMenu clears and refills it.
    BuildMenu(false);
}

TVCI_Database::~TVCI_Database() = default;

QString TVCI_Database::StatusText(int panel) const
{
    // panel counts from 1: panel 2 reads m_panels[1], and a number outside the list gives an empty
    // string.
    return panel >= 1 && panel <= m_panels.size() ? m_panels[panel - 1]->text() : QString();
}

void TVCI_Database::Load(const QString& caption, const QList<QByteArray>& lines, bool dbc, int slot)
{
    m_chosen = false;
    setWindowTitle(caption);
    const std::uint32_t serial = m_setup.Context().Info.Module(slot).SerialNumber;
    // The serial number is padded with zeros to six digits, so 1234 shows as 001234.
    m_panels[1]->setText(QStringLiteral("  CAN41 ") + Translations::tr("IDS_SERIALNUM") + QStringLiteral(" : ") +
                         QStringLiteral("%1").arg(serial, 6, 10, QLatin1Char('0')));
    m_panels[0]->setText(Translations::tr(dbc ? "IDS_IMPORTING" : "IDS_LOADING") + QLatin1Char(' ') + caption);
    // The import runs once the browser shows, so its progress is seen and Close can stop it.
    QTimer::singleShot(0, this, [this, caption, lines, dbc] { Import(caption, lines, dbc); });
    exec();
}

void TVCI_Database::Import(const QString& caption, const QList<QByteArray>& lines, bool dbc)
{
    m_caption = caption;
    m_importing = true;
    m_stop = false;
    TreeView->clear();
    // processEvents below delivers clicks in the middle of the import, when m_dataBase does not
    // yet hold the new records.
    TreeView->setEnabled(false);
    ProgressBar->setValue(0);
    // The percentage is cut to a whole number: 3 of 8 gives 37, and a count of 0 gives 100 instead
    // of a division by zero. The product is taken in qint64 because done * 100 can exceed an int.
    // Handling events here lets a click on Close set m_stop, which the return value passes to the
    // reader.
    const TDataBaseProgress progress = [this](int done, int count) {
        ProgressBar->setValue(count > 0 ? int(qint64(done) * 100 / count) : 100);
        QCoreApplication::processEvents();
        return !m_stop;
    };
    m_dataBase = dbc ? VCIDatabase::ImportDBC(lines, progress) : VCIDatabase::LoadVCI(lines, progress);
    m_importing = false;
    ProgressBar->setValue(100);
    fillTree();
    BuildMenu(true);
    TreeView->setEnabled(true);
    m_panels[0]->setText(caption);
    tellWarnings();
}

void TVCI_Database::fillTree()
{
    auto* root = new QTreeWidgetItem(TreeView, {m_caption});
    // The mark must be set explicitly: an item without data would convert to 0, the index of the
    // first record.
    root->setData(0, RecordRole, NoRecord);
    QList<QTreeWidgetItem*> messages;
    for (const TDataBaseMessage& message : m_dataBase.Messages) {
        auto* node = new QTreeWidgetItem(root, {message.Name});
        node->setData(0, RecordRole, NoRecord);
        messages << node;
    }
    for (std::size_t i = 0; i < m_dataBase.Records.size(); ++i) {
        const TDataBaseInfo& record = m_dataBase.Records[i];
        // messages runs parallel to m_dataBase.Messages. With three messages, a record with
        // Message 2 goes under the third, while -1 or 3 puts it directly under the file.
        QTreeWidgetItem* parent =
            record.Message >= 0 && record.Message < messages.size() ? messages[record.Message] : root;
        auto* node = new QTreeWidgetItem(parent, {record.Name});
        node->setData(0, RecordRole, int(i));
    }
    root->setExpanded(true);
}

void TVCI_Database::BuildMenu(bool withRecords)
{
    QMenu* menu = m_setup.Database_Menu;
    menu->clear();
    // clear() removes the actions but leaves the submenus alive as children of the menu, so
    // without this they would pile up with each rebuild.
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete sub;
    QAction* load = menu->addAction(Translations::tr("IDS_LOADDATABASE"));
    connect(load, &QAction::triggered, &m_setup, &TVCISetup::DataBase_BtnClick);
    if (!withRecords)
        return;
    QList<QMenu*> messages;
    for (const TDataBaseMessage& message : m_dataBase.Messages)
        messages << menu->addMenu(message.Name);
    // Each item knows its record by index, without packing message and record into one number.
    for (std::size_t i = 0; i < m_dataBase.Records.size(); ++i) {
        const TDataBaseInfo& record = m_dataBase.Records[i];
        QMenu* parent = record.Message >= 0 && record.Message < messages.size() ? messages[record.Message] : menu;
        QAction* item = parent->addAction(record.Name);
        const int index = int(i);
        // The index is resolved against m_dataBase at the click, so these items fit just the
        // database they were built from. With this as context, the connection ends when the
        // browser is destroyed.
        connect(item, &QAction::triggered, this, [this, index] { SelectSignal(index); });
    }
}

void TVCI_Database::SelectSignal(int record)
{
    m_chosen = true;
    if (record < 0 || record >= int(m_dataBase.Records.size()))
        return;
    m_setup.SelectRecord(m_dataBase.Records[static_cast<std::size_t>(record)]);
    // A menu item can choose a record while the browser is hidden, and then there is no dialog to
    // close.
    if (isVisible())
        accept();
}

void TVCI_Database::TreeViewDblClick(QTreeWidgetItem* item)
{
    if (item)
        SelectSignal(item->data(0, RecordRole).toInt());
}

void TVCI_Database::Close_BtnClick()
{
    // During an import the click just raises the flag and the browser stays open; a click after
    // the import closes it.
    if (m_importing) {
        m_stop = true; // what was read so far stays
        return;
    }
    reject();
}

void TVCI_Database::tellWarnings()
{
    QStringList lines;
    // Of 25 warnings the first ten are listed; with none, no message appears.
    for (const TDataBaseWarning& warning : m_dataBase.Warnings.mid(0, MaxWarningsShown))
        lines << Translations::tr(warning.MessageKey()).arg(warning.Line);
    if (!lines.isEmpty())
        (void)dialogs().message(this, MessageKind::Warning, QString(), lines.join(QLatin1Char('\n')),
                                QMessageBox::Ok);
}
