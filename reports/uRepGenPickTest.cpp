/*
 * Shows the ".cvf" files of one folder and hands the chosen one to the caller's hooks. The
 * constructor settles the folder from the settings store and fills the list; choosing another
 * folder stores it and fills the list again. The toolbar, a double click and Enter in the list all
 * end in the same load step, which runs the hooks in a fixed order and closes the dialog on
 * success. Closed is reported once, from the close event or else from the destructor.
 */
#include "uRepGenPickTest.h"

#include "core/uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
const QString PickTestSection = QStringLiteral("\\Report Generator\\Pick Test");
const QString DirectoryValue = QStringLiteral("Directory");
// Extra width in pixels, indexed by language: language 2 gives 300 + 100 = 400. The index is
// clamped to 0..3 before use.
constexpr std::array<int, 4> LanguageWidening{0, 75, 100, 50};
constexpr int BaseWidth = 300;
constexpr int BaseHeight = 360;
} // namespace

TRepGenPickTest::TRepGenPickTest(TPickTestHooks hooks, int language, QWidget* parent)
    : QDialog(parent), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("RepGenPickTest"));
    setWindowTitle(Translations::tr("IDS_PT_CAPTION"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(BaseWidth + LanguageWidening[size_t(std::clamp(language, 0, 3))], BaseHeight);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    m_load = toolbar->addAction(Translations::tr("IDS_PT_LOAD"), this, &TRepGenPickTest::LoadClick);
    m_load->setObjectName(QStringLiteral("Load_Item"));
    toolbar->addAction(Translations::tr("IDS_PT_SELECTDIR"), this, &TRepGenPickTest::SelectDirectoryClick)
        ->setObjectName(QStringLiteral("Dir_Item"));
    toolbar->addAction(Translations::tr("IDS_CLOSE"), this, &QWidget::close)->setObjectName(QStringLiteral("Close_Item"));
    layout->addWidget(toolbar);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Test_ListBox"));
    layout->addWidget(m_list, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    layout->addWidget(m_status);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TRepGenPickTest::LoadClick);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_load->setEnabled(row >= 0); });

    QString folder = ProgramFolders().path(ProgramFolders::Folder::SavedTests);
    RegistryRoutines.StringValue(PickTestSection, DirectoryValue, folder, RegistryRead, true);
    // A folder that no longer exists is replaced by the program's root folder.
    m_folder = QDir(folder).exists() ? folder : ProgramFolders().root();
    fill();
}

// Covers a dialog destroyed without a close event, for example along with its parent.
TRepGenPickTest::~TRepGenPickTest()
{
    if (!m_closedOnce && m_hooks.Closed)
        m_hooks.Closed();
}

void TRepGenPickTest::fill()
{
    m_status->setText(QDir::toNativeSeparators(m_folder));
    m_list->clear();
    const QDir folder(m_folder);
    // The suffix is compared in lower case, so "A.CVF" is listed too.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (name.toLower().endsWith(QStringLiteral(".cvf")))
            m_list->addItem(name);
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    // Set directly because an empty first list leaves the row at -1, and currentRowChanged is not
    // emitted without a change.
    m_load->setEnabled(m_list->currentRow() >= 0);
}

void TRepGenPickTest::LoadClick()
{
    const int index = m_list->currentRow();
    if (index < 0)
        return;
    const QString path = QDir(m_folder).filePath(m_list->item(index)->text());
    // Checked before any hook runs, so a file deleted since the listing leaves the loaded test
    // alone.
    if (!QFileInfo::exists(path))
        return;
    if (m_hooks.BeforeLoad && !m_hooks.BeforeLoad())
        return;
    if (m_hooks.LoadLayoutFile)
        (void)m_hooks.LoadLayoutFile(path);
    // Only this result decides: on false, Picked is not called and the dialog stays open.
    if (m_hooks.LoadReportSettings && !m_hooks.LoadReportSettings(path))
        return;
    if (m_hooks.Picked)
        m_hooks.Picked(path, index);
    close();
}

void TRepGenPickTest::SelectDirectoryClick()
{
    const QString folder = dialogs().existingFolder(this, windowTitle(), m_folder);
    if (folder.isEmpty())
        return;
    m_folder = folder;
    QString value = folder;
    RegistryRoutines.StringValue(PickTestSection, DirectoryValue, value, RegistryWrite, true);
    fill();
}

void TRepGenPickTest::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier)) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_list->hasFocus()) {
        LoadClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TRepGenPickTest::closeEvent(QCloseEvent* event)
{
    if (!m_closedOnce) {
        // Set before the hook runs, so neither a nested close nor the destructor reports again.
        m_closedOnce = true;
        if (m_hooks.Closed)
            m_hooks.Closed();
    }
    QDialog::closeEvent(event);
}
