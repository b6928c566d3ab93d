/*
 * Shows the log rates in a list and stores the chosen item's code in the TSetupLog. The owner
 * first calls SetItems and then ShowCode, both with the list's signals blocked, so only later
 * changes reach the model. Such a change goes to the owner's Change function if there is one,
 * otherwise to LogRate_ComboBoxChange. An owner's function must store the code and colour the
 * warning itself, or call LogRate_ComboBoxChange to do so.
 */
#include "TLogRate_Frame.h"

#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupFrameRules.h"
#include "platform/Translations.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// A palette, not a style sheet: a style sheet gives the label a style of its own, which costs the form's
// opening more than the whole label.
void paintLogRateWarning(QLabel& warning, bool red)
{
    QPalette palette = warning.palette();
    palette.setColor(QPalette::WindowText, red ? QColor(Qt::red) : QColor(Qt::black));
    warning.setPalette(palette);
}
} // namespace

TLogRate_Frame::TLogRate_Frame(TSetupLog& log, QWidget* parent) : QWidget(parent), m_log(log)
{
    setObjectName(QStringLiteral("LogRate_Frame1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(Translations::tr("IDS_LOGRATEGROUP"), this);
    m_group->setObjectName(QStringLiteral("LogRate_GroupBox"));
    auto* layout = new QHBoxLayout(m_group);
    layout->addWidget(new QLabel(Translations::tr("IDS_LOGRATEHERTZ"), m_group));
    m_list = new QComboBox(m_group);
    m_list->setObjectName(QStringLiteral("LogRate_ComboBox"));
    layout->addWidget(m_list);
    m_warning = new QLabel(Translations::tr("IDS_LOGRATEWARNING"), m_group);
    m_warning->setObjectName(QStringLiteral("LogRateWarning_Label"));
    layout->addWidget(m_warning, 1);
    outer->addWidget(m_group);
    // Change is looked up at each signal, so the owner can set it after construction.
    connect(m_list, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Change)
            Change(index);
        else
            LogRate_ComboBoxChange(index);
    });
}

void TLogRate_Frame::SetItems(const std::vector<TItem>& items)
{
    // Adding the first item to an empty list selects it. Unblocked, that would overwrite the
    // model's rate with the first item's code.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const TItem& item : items)
        m_list->addItem(item.first, item.second);
}

void TLogRate_Frame::ShowCode(int code)
{
    const QSignalBlocker blocker(m_list);
    // A code not in the list gives -1, which clears the selection, and the warning keeps its last
    // colour.
    const int index = m_list->findData(code);
    m_list->setCurrentIndex(index);
    if (index >= 0)
        paintLogRateWarning(*m_warning, SetupFrameRules::LogRateWarningRed(index));
}

// The colour follows the item's position, while the model gets the code in the item's data. The
// two may differ, depending on how the owner filled the list.
void TLogRate_Frame::LogRate_ComboBoxChange(int index)
{
    // Text typed into an editable list selects no item: the model keeps its rate.
    if (index < 0)
        return;
    paintLogRateWarning(*m_warning, SetupFrameRules::LogRateWarningRed(index));
    m_log.SetLogRate(static_cast<std::uint8_t>(m_list->itemData(index).toInt()));
}
