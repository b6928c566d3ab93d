/*
 * Lets the user pick a parameter in two steps and turns the chosen list row into a code. Prepare
 * must run first: it sets m_info and the categories for the slot, then ChooseCategory fills the
 * parameter list and ChooseParameter computes m_code. OK_Btn doubles as the sign of a pending
 * choice, enabled by ChooseParameter, cleared when a category opens, and checked by reject before
 * the choice is dropped.
 */
#include "TMFDOptions.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int CANBit = 0x80;
// Tags below this one get no lap category, this one gets the full set, and tags above it get laps
// alone.
constexpr int TargetTag = 9;
constexpr double LargeScale = 1.2;
} // namespace

TMFDOptions::TMFDOptions(QWidget* parent, bool largeButtons) : QDialog(parent)
{
    setObjectName(QStringLiteral("MFDOptions"));
    setWindowTitle(QStringLiteral("MFDOptions"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Translations::tr("IDS_MFDS_CURRENTSELECTION")));
    Current_Param = new QLineEdit;
    Current_Param->setObjectName(QStringLiteral("Current_Param"));
    Current_Param->setReadOnly(true);
    layout->addWidget(Current_Param);
    layout->addWidget(new QLabel(Translations::tr("IDS_MFDS_SETPARAMETER")));
    Category_List = new QListWidget;
    Category_List->setObjectName(QStringLiteral("Category_List"));
    Params_List = new QListWidget;
    Params_List->setObjectName(QStringLiteral("Params_List"));
    layout->addWidget(Category_List);
    layout->addWidget(Params_List);
    auto* buttons = new QHBoxLayout;
    OK_Btn = new QPushButton(Translations::tr("IDS_OK"));
    Cancel_Btn = new QPushButton(Translations::tr("IDS_CANCEL"));
    buttons->addWidget(OK_Btn);
    buttons->addWidget(Cancel_Btn);
    layout->addLayout(buttons);
    connect(OK_Btn, &QPushButton::clicked, this, &QDialog::accept);
    // reject is virtual, so Cancel, Escape and closing the window pass through the same question.
    connect(Cancel_Btn, &QPushButton::clicked, this, &TMFDOptions::reject);
    connect(Category_List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseCategory(Category_List->row(item)); });
    connect(Params_List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseParameter(Params_List->row(item)); });
    if (largeButtons)
        resize(int(sizeHint().width() * LargeScale), int(sizeHint().height() * LargeScale));
}

void TMFDOptions::Prepare(const MFD::TMFDInfo& info, int tag, const QString& currentText)
{
    using MFD::Category;
    // The pointer is kept, so info must outlive the use of the picker. m_code is not reset here;
    // ChosenCode is meaningful once the dialog was accepted.
    m_info = &info;
    Current_Param->setText(currentText);
    Category_List->clear();
    m_categories.clear();
    if (tag == TargetTag)
        m_categories = {Category::General, Category::Accel, Category::Brake, Category::Lap, std::nullopt};
    else if (tag < TargetTag)
        m_categories = {Category::General, Category::Accel, Category::Brake, std::nullopt};
    static const QHash<int, QString> names{{int(Category::General), Translations::tr("IDS_MFDS_GENERALPARAMS")},
                                           {int(Category::Accel), Translations::tr("IDS_MFDS_ACCELPARAMS")},
                                           {int(Category::Brake), Translations::tr("IDS_MFDS_BRAKEPARAMS")},
                                           {int(Category::Lap), Translations::tr("IDS_MFDS_LAPPARAMS")}};
    // Rows of Category_List and entries of m_categories must stay in step, because ChooseCategory
    // uses the row as an index.
    for (const auto& c : m_categories)
        Category_List->addItem(c ? names.value(int(*c)) : Translations::tr("IDS_MFDS_CANPARAMS"));
    Category_List->setVisible(tag <= TargetTag);
    Params_List->clear();
    Params_List->setVisible(false);
    OK_Btn->setEnabled(false);
    // Category_List stays empty and hidden for these tags. The single lap entry is opened here,
    // after Params_List was hidden, so that ChooseCategory can show it again.
    if (tag > TargetTag) {
        m_categories = {Category::Lap};
        ChooseCategory(0);
    }
}

void TMFDOptions::ChooseCategory(int row)
{
    if (m_info == nullptr || row < 0 || row >= m_categories.size())
        return;
    m_open = m_categories[row];
    m_canOpen = !m_open.has_value();
    Params_List->clear();
    Params_List->addItems(m_canOpen ? m_info->CANNameList() : m_info->CategoryNames(*m_open));
    Params_List->setVisible(true);
    // A parameter picked from the former list has no row in this one, so a new pick is required.
    OK_Btn->setEnabled(false);
}

void TMFDOptions::ChooseParameter(int row)
{
    // A category must be open before this is called, as m_open is dereferenced below for a list
    // that is not the CAN list.
    if (m_info == nullptr || row < 0)
        return;
    if (m_canOpen) {
        if (row >= m_info->CANNameList().size())
            return;
        // Row 5 of the CAN list becomes 0x85, that is 133.
        m_code = row | CANBit;
    } else {
        const auto range = m_info->CategoryRange(*m_open);
        // Both ends of the range are included. For a range of 10 to 14, row 4 gives code 14, while
        // row 5 is refused and the earlier choice stays.
        if (!range || row > range->second - range->first) {
            (void)dialogs().message(this, MessageKind::Information, QString(), Translations::tr("IDS_OPTION_UNAVAILABLE"),
                                    QMessageBox::Ok);
            return;
        }
        m_code = range->first + row;
    }
    Current_Param->setText(m_info->SlotName(std::uint8_t(m_code), m_canOpen));
    OK_Btn->setEnabled(true);
}

void TMFDOptions::reject()
{
    // An enabled OK means a parameter was picked but not accepted. Any answer but Ok returns
    // without calling the base class, which keeps the picker open.
    if (OK_Btn->isEnabled() &&
        dialogs().message(this, MessageKind::Warning, QString(), Translations::tr("IDS_MFD_WARNINGDATACHANGED"),
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    QDialog::reject();
}
