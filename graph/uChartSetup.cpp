/*
 * Fills five spin boxes from a layout and reads them back into a new one, so the caller's layout
 * stays untouched whichever button closes the dialog.
 */
#include "uChartSetup.h"

#include "platform/Translations.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

TChartSetup::TChartSetup(const TChartLayout& layout, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Translations::tr("IDS_CHARTSETUP"));
    auto* form = new QFormLayout(this);
    const char* labels[] = {"IDS_MARGINLEFT", "IDS_MARGINRIGHT", "IDS_MARGINTOP", "IDS_MARGINBOTTOM",
                            "IDS_LINEWIDTH"};
    const int values[] = {layout.Left, layout.Right, layout.Top, layout.Bottom, layout.LineWidth};
    for (int i = 0; i < 5; ++i) {
        m_fields[i] = new QSpinBox(this);
        // Index 4 is the line width, 1..10; the margins take 0..200. The range goes first because
        // a spin box clamps its value: a margin of 150 would otherwise stop at the default maximum
        // of 99.
        m_fields[i]->setRange(i == 4 ? 1 : 0, i == 4 ? 10 : 200);
        m_fields[i]->setValue(values[i]);
        form->addRow(Translations::tr(labels[i]), m_fields[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

TChartLayout TChartSetup::Layout() const
{
    return {m_fields[0]->value(), m_fields[1]->value(), m_fields[2]->value(), m_fields[3]->value(),
            m_fields[4]->value()};
}
