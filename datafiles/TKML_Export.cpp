/*
 * Lets the user tick what a KML export should contain. The constructor only creates the boxes;
 * Setup must run before the window is shown, because it gives the run boxes their names and
 * decides which rows apply. The query methods then treat a hidden row as not chosen.
 */
#include "TKML_Export.h"

#include "platform/Translations.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

TKML_Export::TKML_Export(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TKML_Export"));
    setWindowTitle(Translations::tr("IDS_SELECTITEMSTOEXPORT"));
    auto* layout = new QVBoxLayout(this);
    for (int slot = 1; slot <= 4; ++slot) {
        // Indexed by slot number, so element 0 stays null and must not be used.
        m_runs[size_t(slot)] = new QCheckBox(this);
        m_runs[size_t(slot)]->setObjectName(QStringLiteral("Run%1_CheckBox").arg(slot));
        layout->addWidget(m_runs[size_t(slot)]);
    }
    // The text keeps the menu's "&&", which a check box shows as one "&".
    m_gates = new QCheckBox(Translations::tr("IDS_STARTFINISHSPLITS"), this);
    m_gates->setObjectName(QStringLiteral("Gates_CheckBox"));
    m_brake = new QCheckBox(Translations::tr("IDS_BRAKE"), this);
    m_brake->setObjectName(QStringLiteral("Brake_CheckBox"));
    layout->addWidget(m_gates);
    layout->addWidget(m_brake);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TKML_Export::Setup(const TGlobalVariables& globals, bool withCompareRuns)
{
    for (int slot = 1; slot <= 4; ++slot) {
        QString name;
        globals.FileData.GetFileName(slot, name);
        // Slot 1 keeps its row even without samples, but then unticked. A compare slot needs both
        // the flag and samples: slot 3 with 0 samples has no row.
        const bool row = slot == 1 || (withCompareRuns && globals.FileData.GetSampleCount(slot) > 0);
        QCheckBox* box = m_runs[size_t(slot)];
        box->setText(name);
        box->setVisible(row);
        box->setChecked(row && globals.FileData.GetSampleCount(slot) > 0);
    }
    const TSplitInfo& gates = globals.SplitInfo;
    // One non-zero coordinate of the first point is enough, provided the origin is set.
    m_gates->setVisible(gates.OriginSet &&
                        (gates.StartFinish.Longitude1 != 0.0 || gates.StartFinish.Latitude1 != 0.0));
    m_gates->setChecked(false);
    m_brake->setChecked(false);
    adjustSize();
}

QCheckBox* TKML_Export::RunBox(int slot) const
{
    // isHidden tells whether the row itself was hidden, so this also works before the dialog is
    // shown, when isVisible would be false for all boxes.
    return slot >= 1 && slot <= 4 && !m_runs[size_t(slot)]->isHidden() ? m_runs[size_t(slot)] : nullptr;
}

std::vector<int> TKML_Export::TickedRuns() const
{
    std::vector<int> ticked;
    for (int slot = 1; slot <= 4; ++slot)
        if (RunBox(slot) != nullptr && m_runs[size_t(slot)]->isChecked())
            ticked.push_back(slot);
    return ticked;
}

bool TKML_Export::GatesTicked() const { return !m_gates->isHidden() && m_gates->isChecked(); }
bool TKML_Export::BrakeTicked() const { return m_brake->isChecked(); }
