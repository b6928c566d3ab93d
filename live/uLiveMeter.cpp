/*
 * Shows a channel's value as a needle on a dial. Range, zone colours and zone percentages come
 * from the record through ApplyDisplaySettings, which runs when settings are taken and again after
 * the alerts are edited.
 */
#include "uLiveMeter.h"

#include "controls/TAngularMeter.h"

TLiveMeter::TLiveMeter(TZAVODataMenu& manager) : TLiveWindow(manager, TLiveKind::Meter)
{
    setMinimumSize(175, 180);
    resize(175, 200);
    m_meter = new TAngularMeter(this);
    m_meter->setGeometry(0, 0, width() - 5, height() - 15);
}

void TLiveMeter::resizeEvent(QResizeEvent* event)
{
    TLiveWindow::resizeEvent(event);
    // The same margins as in the constructor, so a 175 by 200 window holds a 170 by 185 dial;
    // neither side drops below 1.
    m_meter->setGeometry(0, 0, std::max(1, width() - 5), std::max(1, height() - 15));
}

void TLiveMeter::TakeSettings(const TZAVOLiveData& record)
{
    TLiveWindow::TakeSettings(record);
    ApplyDisplaySettings();
}

void TLiveMeter::ApplyDisplaySettings()
{
    const TZAVOLiveData* record = Record();
    if (record == nullptr)
        return;
    m_settings = MeterSettingsFrom(*record, m_settings);
    m_meter->setRange(m_settings.Minimum, m_settings.Maximum);
    m_meter->setZones(WinColour(m_settings.Zone1), WinColour(m_settings.Zone2), WinColour(m_settings.Zone3),
                      m_settings.Percent1, m_settings.Percent2);
}

void TLiveMeter::AlertsEdited()
{
    ApplyDisplaySettings();
    LoadAlerts();
}

void TLiveMeter::ShowValue(double value)
{
    m_meter->setPosition(value);
}

void TLiveMeter::ClearDisplay()
{
    // The needle rests at the lower end of the range, which need not be zero: with -10 to 10 it
    // points at -10.
    m_meter->setPosition(m_meter->minimum());
}
