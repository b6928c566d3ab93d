/*
 * Shows one tick box per configuration section and passes the ticked ones to the TConfig service,
 * which does the reading, saving and applying. The mode given at construction fixes the menu: 0
 * loads and applies, another value saves. When loading, LoadFile keeps the parsed text in m_file
 * and enables the boxes the service reports as loadable; Apply_ItemClick then hands that text back
 * with the ticks. Code that changes the boxes must end in boxClicked, which works out from them
 * whether Save or Apply is enabled.
 */
#include "uConfigDialog.h"

#include "config/uConfig.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace ConfigFile;

namespace
{
struct TBoxName {
    const char* ObjectName;
    const char* TextKey;
};
// Indexed by section number, so the rows must keep the order of SectionNames in
// config/uConfigFile.cpp.
constexpr std::array<TBoxName, SectionCount> BoxNames{{
    {"ScreenLayout_CheckBox", "IDS_CFG_SCREENLAYOUT"},
    {"ChannelAxis_CheckBox", "IDS_CFG_CHANNELAXIS"},
    {"AdvancedGraph_CheckBox", "IDS_CFG_ADVANCEDGRAPH"},
    {"GraphRun_CheckBox", "IDS_CFG_GRAPHRUNS"},
    {"RepGen_CheckBox", "IDS_CFG_REPGEN"},
    {"ZAVO_CheckBox", "IDS_CFG_ZAVO"},
}};
} // namespace

TConfigDialog::TConfigDialog(TConfig& service, int mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_service(service), m_mode(mode)
{
    setObjectName(QStringLiteral("Config"));
    auto* layout = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    layout->addWidget(m_toolbar);
    auto addItem = [this](const char* name, const char* key) {
        QAction* action = m_toolbar->addAction(Translations::tr(key));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    if (m_mode == 0) {
        m_load = addItem("Load_Item", "IDS_CFG_LOADFILE");
        m_apply = addItem("Apply_Item", "IDS_CFG_APPLY");
        connect(m_load, &QAction::triggered, this, &TConfigDialog::Load_ItemClick);
        connect(m_apply, &QAction::triggered, this, &TConfigDialog::Apply_ItemClick);
    } else {
        m_save = addItem("Save_Item", "IDS_CFG_SAVE");
        connect(m_save, &QAction::triggered, this, &TConfigDialog::Save_ItemClick);
    }
    connect(addItem("Exit_Item", "IDS_CFG_EXIT"), &QAction::triggered, this, &QDialog::close);
    for (int s = 0; s < SectionCount; ++s) {
        auto* box = new QCheckBox(Translations::tr(BoxNames[size_t(s)].TextKey), this);
        box->setObjectName(QString::fromLatin1(BoxNames[size_t(s)].ObjectName));
        layout->addWidget(box);
        // setChecked does not emit clicked, so FormShow and LoadFile call boxClicked themselves
        // after changing the boxes.
        connect(box, &QCheckBox::clicked, this, &TConfigDialog::boxClicked);
        m_boxes[size_t(s)] = box;
    }
    FormShow();
}

void TConfigDialog::FormShow()
{
    setWindowTitle(Translations::tr(m_mode == 0 ? "IDS_LOADCONFIG" : "IDS_SAVECONFIG"));
    // In load mode the boxes start disabled, as there is nothing to choose from until a file has
    // been read.
    const TSectionFlags saveable = m_mode == 0 ? TSectionFlags{} : m_service.SaveableSections();
    for (int s = 0; s < SectionCount; ++s) {
        m_boxes[size_t(s)]->setChecked(false);
        m_boxes[size_t(s)]->setEnabled(saveable[size_t(s)]);
    }
    boxClicked();
}

TSectionFlags TConfigDialog::ticked() const
{
    TSectionFlags flags{};
    // A disabled box counts as not ticked, whatever its check mark says.
    for (int s = 0; s < SectionCount; ++s)
        flags[size_t(s)] = m_boxes[size_t(s)]->isEnabled() && m_boxes[size_t(s)]->isChecked();
    return flags;
}

void TConfigDialog::boxClicked()
{
    const TSectionFlags flags = ticked();
    const bool any = std::any_of(flags.begin(), flags.end(), [](bool b) { return b; });
    // Only the actions of the current mode exist; the pointers of the other mode stay null.
    if (m_save != nullptr)
        m_save->setEnabled(any);
    if (m_apply != nullptr)
        m_apply->setEnabled(any && m_file.has_value());
}

void TConfigDialog::Save_ItemClick()
{
    if (!m_save->isEnabled())
        return;
    const QString path = m_service.AskSaveName();
    if (path.isEmpty())
        return;
    // An empty message means the file was saved; otherwise the dialog stays open with its ticks
    // for another try.
    const QString message = m_service.SaveSections(path, ticked());
    if (!message.isEmpty()) {
        dialogs().message(this, MessageKind::Error, windowTitle(), message, QMessageBox::Ok);
        return;
    }
    close();
}

void TConfigDialog::Load_ItemClick()
{
    const QString path = m_service.AskOpenName();
    if (!path.isEmpty())
        LoadFile(path);
}

void TConfigDialog::LoadFile(const QString& path)
{
    if (m_mode != 0)
        return;
    // The former file is dropped first, so a read that fails leaves no text to apply and no box
    // enabled.
    m_file.reset();
    for (QCheckBox* box : m_boxes) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    m_file = m_service.ReadFile(path);
    m_fileName = path;
    if (m_file) {
        const TSectionFlags loadable = m_service.LoadableSections(*m_file);
        for (int s = 0; s < SectionCount; ++s) {
            m_boxes[size_t(s)]->setEnabled(loadable[size_t(s)]);
            m_boxes[size_t(s)]->setChecked(loadable[size_t(s)]);
        }
    }
    boxClicked();
}

void TConfigDialog::Apply_ItemClick()
{
    // In save mode m_file stays empty because LoadFile returns early, so the null m_apply is not
    // reached here.
    if (!m_file || !m_apply->isEnabled())
        return;
    // Copies keep the text, name and ticks valid for the whole call, even if the dialog closes or
    // is destroyed meanwhile.
    const TConfigText file = *m_file;
    const QString name = m_fileName;
    const TSectionFlags flags = ticked();
    if (!flags[size_t(Section::LoggerOptions)]) {
        close();
        m_service.ApplySections(file, name, flags);
        return;
    }
    // The logger's settings go to the logger while the window waits, disabled, for the exchanges to end.
    const QPointer<TConfigDialog> self(this);
    // Disabling the window keeps the user from starting a second apply. The dialog may be
    // destroyed during the call, so self is tested before a member is touched again.
    setEnabled(false);
    m_service.ApplySections(file, name, flags);
    if (self) {
        setEnabled(true);
        close();
    }
}
