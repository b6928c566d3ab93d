/*
 * Fills a scrollable form with one edit per split gate, starting from the gates' present names.
 * The edits are copies: typing changes nothing in the gates until OK runs WriteNames, and Cancel
 * just closes the dialog. Both the form and WriteNames work on the gate table the caller handed in
 * by reference.
 */
#include "uSplitNames.h"

#include "uGlobal_Variables.h"

#include "platform/Translations.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TSetSplitNames::TSetSplitNames(TSplitInfo& gates, int splitCount, QWidget* parent)
    : QDialog(parent), m_gates(gates)
{
    setWindowTitle(Translations::tr("IDS_SPLITNAMES"));
    resize(274, 586);
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    auto* form = new QFormLayout(page);
    // Split 0 is not a gate: the table is used from index 1.
    const int count = std::min(splitCount, int(gates.Splits.size()) - 1);
    // The count is cut to the table: 7 entries hold splits 1 to 6, so a split count of 10 still
    // gives 6 edits. An empty table gives -1 and no edits.
    for (int n = 1; n <= count; ++n) {
        auto* edit = new QLineEdit(gates.Splits[size_t(n)].Name, page);
        edit->setObjectName(QStringLiteral("SplitName%1").arg(n));
        form->addRow(Translations::tr("IDS_SPLIT") + QLatin1Char(' ') + QString::number(n), edit);
        m_edits.append(edit);
    }
    scroll->setWidget(page);
    layout->addWidget(scroll);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(Translations::tr("IDS_OKBUTTON"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(Translations::tr("IDS_CANCEL"));
    // The names are written before accept() closes the dialog, so code waiting for the result
    // finds them in place.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        WriteNames();
        accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
}

QLineEdit* TSetSplitNames::NameEdit(int n) const
{
    // Split 1 is at index 0, hence the shift by one.
    return n >= 1 && n <= m_edits.size() ? m_edits[n - 1] : nullptr;
}

void TSetSplitNames::WriteNames()
{
    // The table may have shrunk while the dialog was open (a new split count): write only what exists.
    for (int n = 1; n <= m_edits.size() && n < int(m_gates.Splits.size()); ++n)
        m_gates.Splits[size_t(n)].Name = m_edits[n - 1]->text();
}
