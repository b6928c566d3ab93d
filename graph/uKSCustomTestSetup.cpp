/*
 * Builds the custom test dialog, fills it for one kind of test and gives back the entries once
 * they pass the checks. The constructor creates the widgets with placeholder zeros and empty unit
 * labels, so Initialise has to run before the dialog is shown. The tag it stores decides whether
 * the distance panel shows and which checks the scan button applies. The stored settings change
 * only when a scan is accepted, so a cancelled dialog still returns what it was given.
 */
#include "uKSCustomTestSetup.h"

#include "core/uNumericalEdit.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TKSCustomTestSetup::TKSCustomTestSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KSCustomTestSetup"));
    setWindowTitle(Translations::tr("IDS_KS_CUSTOMTEST"));
    const auto box = [this](const char* name) {
        auto* edit = new TNumericalEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetAllowNegative(false);
        edit->setText(QStringLiteral("0"));
        return edit;
    };
    StartSpeedEdit = box("StartSpeedEdit");
    EndSpeedEdit = box("EndSpeedEdit");
    auto* layout = new QVBoxLayout(this);
    auto* speeds = new QGridLayout;
    // Hands back the empty unit label so that Initialise can write the current unit name into it.
    const auto row = [this](QGridLayout* grid, int r, const char* key, TNumericalEdit* edit) {
        grid->addWidget(new QLabel(Translations::tr(key), this), r, 0);
        grid->addWidget(edit, r, 1);
        auto* unit = new QLabel(this);
        grid->addWidget(unit, r, 2);
        return unit;
    };
    m_speedUnits << row(speeds, 0, "IDS_KS_STARTSPEED", StartSpeedEdit) << row(speeds, 1, "IDS_KS_ENDSPEED", EndSpeedEdit);
    layout->addLayout(speeds);

    AccelPanel = new QWidget(this);
    AccelPanel->setObjectName(QStringLiteral("AccelPanel"));
    auto* accel = new QGridLayout(AccelPanel);
    accel->setContentsMargins(0, 0, 0, 0);
    EndDistanceEdit = box("endDistanceEdit");
    EndDistanceEdit->setParent(AccelPanel);
    // The labels are created with the dialog as parent, but the panel's grid takes them over, so
    // the whole row hides with the panel.
    m_distanceUnit = row(accel, 0, "IDS_KS_ENDDISTANCE", EndDistanceEdit);
    auto* group = new QGroupBox(AccelPanel);
    auto* choices = new QVBoxLayout(group);
    UseEndSpeed = new QRadioButton(Translations::tr("IDS_KS_USEENDSPEED"), group);
    UseEndDistance = new QRadioButton(Translations::tr("IDS_KS_USEENDDISTANCE"), group);
    choices->addWidget(UseEndSpeed);
    choices->addWidget(UseEndDistance);
    // The two buttons share the group box as parent and so exclude each other; checking one here
    // means there is always a choice.
    UseEndSpeed->setChecked(true);
    accel->addWidget(group, 1, 0, 1, 3);
    layout->addWidget(AccelPanel);

    auto* buttons = new QHBoxLayout;
    ScanButton = new QPushButton(Translations::tr("IDS_KS_SCAN"), this);
    // Enter starts the scan.
    ScanButton->setDefault(true);
    auto* cancel = new QPushButton(Translations::tr("IDS_CANCEL"), this);
    buttons->addStretch();
    buttons->addWidget(ScanButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ScanButton, &QPushButton::clicked, this, &TKSCustomTestSetup::ScanButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Numbers are shown with two decimals and the scan reads the text back, so finer digits are lost
// on accepting: 53.968 returns as 53.97.
void TKSCustomTestSetup::Initialise(int tag, const TCustomTestSettings& settings)
{
    m_tag = tag;
    m_settings = settings;
    const auto show = [](double value) { return RegionalSettings::ShownNumber(value, 2); };
    StartSpeedEdit->setText(show(settings.StartSpeed));
    EndSpeedEdit->setText(show(settings.EndSpeed));
    // Deceleration has no end distance: the panel goes and the dialog shrinks with it.
    AccelPanel->setVisible(tag != 1);
    // For a deceleration the hidden fields keep their old contents, which ScanButtonClick
    // disregards.
    if (tag != 1) {
        EndDistanceEdit->setText(show(settings.EndDistance));
        (settings.UseEndDistance ? UseEndDistance : UseEndSpeed)->setChecked(true);
    }
    for (QLabel* unit : m_speedUnits)
        unit->setText(SpeedUnitName());
    m_distanceUnit->setText(DistanceUnitName());
    // Comes last because the size depends on the panel's visibility and on the label texts.
    adjustSize();
}

// A refusal shows the message and leaves the dialog open, with the entries and m_settings as they
// were.
void TKSCustomTestSetup::ScanButtonClick()
{
    const bool accel = m_tag != 1;
    TCustomTestSettings result;
    if (const std::optional<QString> refused =
            CheckCustomTestEntries(StartSpeedEdit->text(), EndSpeedEdit->text(), EndDistanceEdit->text(), accel,
                                   accel && UseEndDistance->isChecked(), result)) {
        // Trimming drops the line break that ends the list of unreadable entries.
        dialogs().message(this, MessageKind::Information, QString(), refused->trimmed(), QMessageBox::Ok);
        return;
    }
    m_settings = result;
    accept();
}
