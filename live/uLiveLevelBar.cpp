/*
 * Drives an LED indicator from the window's settings record. Loading settings and editing alerts
 * both lead to ApplyDisplaySettings, which sets the LED count, range and band colours together.
 * Live values only move the position, after conversion by LevelBarPosition.
 */
#include "uLiveLevelBar.h"

#include "controls/TLevelIndicator.h"

#include <QLineEdit>
#include <QMenu>

TLiveLevelBar::TLiveLevelBar(TZAVODataMenu& manager) : TLiveWindow(manager, TLiveKind::LevelBar)
{
    setFixedSize(FixedFrameSize());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    m_indicator = new TLevelIndicator(this);
    m_indicator->setGeometry(8, 25, 257, 30);
}

void TLiveLevelBar::TakeSettings(const TZAVOLiveData& record)
{
    TLiveWindow::TakeSettings(record);
    ApplyDisplaySettings();
}

void TLiveLevelBar::ApplyDisplaySettings()
{
    // Without a record the indicator keeps its present look.
    TZAVOLiveData* record = Record();
    if (record == nullptr)
        return;
    m_settings = LevelBarSettingsFrom(*record, m_settings);
    m_indicator->setLedCount(m_settings.Leds);
    m_indicator->setRange(m_settings.Minimum, m_settings.Maximum);
    m_indicator->setStyles({WinColour(m_settings.LowLit), WinColour(m_settings.LowUnlit)},
                           {WinColour(m_settings.NormalLit), WinColour(m_settings.NormalUnlit)},
                           {WinColour(m_settings.HighLit), WinColour(m_settings.HighUnlit)}, m_settings.Percent1,
                           m_settings.Percent2);
}

// The alert levels also set the coloured bands, so the indicator is set up again before the alerts
// are reloaded.
void TLiveLevelBar::AlertsEdited()
{
    ApplyDisplaySettings();
    LoadAlerts();
}

void TLiveLevelBar::ShowValue(double value)
{
    m_indicator->setPosition(LevelBarPosition(value));
}

void TLiveLevelBar::ClearDisplay()
{
    // Rests at the low end of the range, which need not be 0.
    m_indicator->setPosition(m_indicator->minimum());
}

void TLiveLevelBar::AddSetupItems(QMenu& setup)
{
    QLineEdit* leds = AddEditItem(setup, QStringLiteral("Elements_Edit"), "IDS_LW_ELEMENTS");
    connect(leds, &QLineEdit::returnPressed, this, [this, leds] {
        // Anything but a whole number from 1 to 100 is ignored, leaving indicator and record as
        // they were.
        const std::optional<int> count = WholeNumberIn(leds->text(), 1, 100);
        if (!count)
            return;
        m_indicator->setLedCount(*count);
        m_step.ResetSmoothing();
        // For this window the record's Samples field holds the LED count, so the choice returns
        // with the settings.
        if (TZAVOLiveData* record = Record())
            record->Samples = *count;
    });
}

void TLiveLevelBar::ShowSetupValues()
{
    if (QLineEdit* e = EditItem(QStringLiteral("Elements_Edit")))
        e->setText(QString::number(m_indicator->ledCount()));
}
