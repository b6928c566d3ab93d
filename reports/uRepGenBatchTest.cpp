/*
 * Edits the list of test files that a batch test runs, using the list widget as a working copy of
 * the batch record. Adding, removing and moving change only the widget and end in edited(), which
 * clears the shown name and sets the modified flag. Loading or saving through the toolbar brings
 * the record in line with the widget and clears the flag; closing while it is set asks first.
 * Opening a listed test is left to the callback given at construction.
 */
#include "uRepGenBatchTest.h"

#include "reports/uBatchTestFile.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
constexpr int FilenamePanelWidth = 75;

QString btfFilter()
{
    return fileFilter(Translations::tr("IDS_BTF_FILTER"), {QStringLiteral("btf")});
}

// Creates the settings folder when needed and returns an empty string if that fails, which callers
// must check. The file itself may not exist yet.
QString defaultFile()
{
    QDir folder(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return {};
    return folder.filePath(BatchTestFile::DefaultFileName);
}
} // namespace

// The batch record is held by reference and must outlive the dialog.
TRepGenBatchTestSetup::TRepGenBatchTestSetup(TBatchTest& batch, std::function<void(const QString&)> openTest,
                                             QWidget* parent)
    : QDialog(parent), m_batch(batch), m_openTest(std::move(openTest))
{
    setObjectName(QStringLiteral("RepGenBatchTestSetup"));
    setWindowTitle(Translations::tr("IDS_BT_CAPTION"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    // The object name is fixed while the caption is translated, so an action can be found by name
    // in any language.
    const auto add = [&](const char* name, const char* key, auto slot) {
        QAction* action = toolbar->addAction(Translations::tr(key));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
    };
    add("Load_Item", "IDS_BT_LOAD", [this] { LoadClick(); });
    add("Save_Item", "IDS_BT_SAVE", [this] { SaveClick(); });
    add("Add_Item", "IDS_BT_ADD", [this] { AddClick(); });
    add("Remove_Item", "IDS_BT_REMOVE", [this] { RemoveClick(); });
    add("Up_Item", "IDS_BT_UP", [this] { MoveClick(-1); });
    add("Down_Item", "IDS_BT_DOWN", [this] { MoveClick(1); });
    add("TBItem3", "IDS_BT_REMOVEALL", [this] { RemoveAllClick(); });
    add("Close_Item", "IDS_CLOSE", [this] { close(); });
    layout->addWidget(toolbar);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("BatchTest_ListBox"));
    layout->addWidget(m_list, 1);
    auto* status = new QHBoxLayout;
    auto* filename = new QLabel(Translations::tr("IDS_BT_FILENAME"), this);
    filename->setFixedWidth(FilenamePanelWidth);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("BatchName_Panel"));
    status->addWidget(filename);
    status->addWidget(m_name, 1);
    layout->addLayout(status);
    // The list holds only paths, so the file is looked up at the moment of the double click; it
    // may have been moved or deleted since it was added.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item == nullptr || !m_openTest)
            return;
        const QString path = item->text();
        if (!QFileInfo::exists(path)) {
            dialogs().message(this, MessageKind::Error, windowTitle(),
                              Translations::tr("IDS_FILENOTFOUND") + QStringLiteral(" - ") + path, QMessageBox::Ok);
            return;
        }
        m_openTest(path);
    });
    showEntries(m_batch.BatchFileName, m_batch.Entries);
    m_modified = false;
}

// Empty after any edit, until the list is loaded or saved again.
QString TRepGenBatchTestSetup::BatchName() const
{
    return m_name->text();
}

// The order of the rows is the order in which the tests run.
QStringList TRepGenBatchTestSetup::entries() const
{
    QStringList paths;
    for (int i = 0; i < m_list->count(); ++i)
        paths << m_list->item(i)->text();
    return paths;
}

// Changes only what is shown. The batch record and the modified flag are left to the caller.
void TRepGenBatchTestSetup::showEntries(const QString& name, const QStringList& entries)
{
    m_name->setText(name);
    m_list->clear();
    m_list->addItems(entries);
}

// An empty name makes the method ask, and the chosen path goes back through the parameter, even
// when the line is not found. A name passed in is checked silently. Cancelling returns false
// without a message.
bool TRepGenBatchTestSetup::FileHasLine(const QString& filter, const QString& line, QString& fileName)
{
    const bool asked = fileName.isEmpty();
    if (asked) {
        fileName = dialogs().openFileName(this, windowTitle(), QString(), filter);
        if (fileName.isEmpty())
            return false;
    }
    const bool found = BatchTestFile::FileHasLine(fileName, line);
    if (!found && asked)
        dialogs().message(this, MessageKind::Error, windowTitle(), Translations::tr("IDS_NOREPGEN") + QLatin1Char(' ') + fileName,
                          QMessageBox::Ok);
    return found;
}

// For the default list, name and entries both go into the batch record here. For a picked file
// only the name does, and LoadClick copies the entries afterwards.
bool TRepGenBatchTestSetup::LoadBatchFile(bool fromDefault)
{
    QString file;
    if (fromDefault) {
        file = defaultFile();
        if (file.isEmpty() || !QFileInfo::exists(file))
            return false;
    } else {
        file = dialogs().openFileName(this, windowTitle(), QString(), btfFilter());
        if (file.isEmpty())
            return false;
    }
    // Read before anything is changed, so an unreadable file leaves both list and record as they
    // were.
    const std::optional<BatchTestFile::TContent> content = BatchTestFile::Read(file);
    if (!content) {
        // The default list is only ever ours: a damaged one is passed over quietly.
        if (!fromDefault)
            dialogs().message(this, MessageKind::Error, windowTitle(), Translations::tr("IDS_NOREPGEN") + QLatin1Char(' ') + file,
                              QMessageBox::Ok);
        return false;
    }
    // The default file always has the same file name, so the batch's name is taken from its
    // content. A picked file is named after itself, without its folder.
    const QString name = fromDefault ? content->Name : QFileInfo(file).fileName();
    if (fromDefault) {
        m_batch.BatchFileName = name;
        m_batch.Entries = content->Entries;
    } else {
        m_batch.BatchFileName = name;
    }
    showEntries(name, content->Entries);
    return true;
}

// The two targets save different lists: the default file gets the entries of the batch record, a
// named file gets those shown in the widget. Edits not yet saved therefore do not reach the
// default list.
bool TRepGenBatchTestSetup::SaveBatchFile(bool toDefault)
{
    QString file;
    if (toDefault) {
        file = defaultFile();
        if (file.isEmpty())
            return false;
    } else {
        file = dialogs().saveFileName(this, windowTitle(), QString(), btfFilter());
        if (file.isEmpty())
            return false;
        const QFileInfo info(file);
        // The last suffix is replaced by ".btf": "wet.v2.txt" becomes "wet.v2.btf". The result can
        // differ from the name the user chose, so whether it exists is checked here, after the
        // change.
        file = info.dir().filePath(info.completeBaseName() + QStringLiteral(".btf"));
        if (QFileInfo::exists(file) &&
            dialogs().message(this, MessageKind::Question, windowTitle(),
                              file + QLatin1Char(' ') + Translations::tr("IDS_FILEEXISTS") + QStringLiteral("\r\n") +
                                  Translations::tr("IDS_REPLACEQUERY"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        m_batch.BatchFileName = QFileInfo(file).fileName();
    }
    // Only the default file stores a batch name; a named file goes by its file name when loaded.
    const std::optional<QString> name = toDefault ? std::optional<QString>(m_batch.BatchFileName) : std::nullopt;
    const QString failure = BatchTestFile::Write(file, name, toDefault ? m_batch.Entries : entries());
    if (!failure.isEmpty()) {
        dialogs().message(this, MessageKind::Error, windowTitle(), failure, QMessageBox::Ok);
        return false;
    }
    if (!toDefault) {
        m_name->setText(QFileInfo(file).fileName());
        // The entries reach the record only once the file has been written.
        m_batch.Entries = entries();
        m_batch.BatchFileName = m_name->text();
    }
    return true;
}

void TRepGenBatchTestSetup::LoadClick()
{
    // Cancelling or an unreadable file keeps the list and its modified flag.
    if (!LoadBatchFile(false))
        return;
    m_batch.Entries = entries();
    m_batch.BatchFileName = m_name->text();
    m_modified = false;
}

// A cancelled or failed save keeps the flag set, so closing still asks.
void TRepGenBatchTestSetup::SaveClick()
{
    if (SaveBatchFile(false))
        m_modified = false;
}

// Every change to the list must end here. The name is cleared because the list no longer matches
// the file it came from.
void TRepGenBatchTestSetup::edited()
{
    m_name->clear();
    m_modified = true;
}

// The empty name makes FileHasLine ask for the file, and only one holding the test file line is
// added. Nothing checks for duplicates, so a test can be listed twice and run twice.
void TRepGenBatchTestSetup::AddClick()
{
    QString file;
    if (!FileHasLine(fileFilter(Translations::tr("IDS_CVF_FILTER"), {QStringLiteral("cvf")}), BatchTestFile::TestFileLine, file))
        return;
    m_list->addItem(file);
    edited();
}

void TRepGenBatchTestSetup::RemoveClick()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete m_list->takeItem(row);
    edited();
}

void TRepGenBatchTestSetup::MoveClick(int direction)
{
    const int row = m_list->currentRow();
    const int to = row + direction;
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    // The item is taken out before the insert, so the target index counts in the shortened list.
    // Moving A down in A, B, C leaves B, C and inserts at 1, giving B, A, C.
    m_list->insertItem(to, m_list->takeItem(row));
    // The selection follows the item, so repeated clicks keep moving the same one.
    m_list->setCurrentRow(to);
    edited();
}

void TRepGenBatchTestSetup::RemoveAllClick()
{
    m_list->clear();
    edited();
}

// Any answer but Yes keeps the dialog open. An empty list closes without a question, even when it
// was modified.
void TRepGenBatchTestSetup::closeEvent(QCloseEvent* event)
{
    if (m_modified && m_list->count() > 0 &&
        dialogs().message(this, MessageKind::Question, windowTitle(), Translations::tr("IDS_DATACHANGED"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
