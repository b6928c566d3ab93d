/*
 * Passes each shown value unchanged to a compass control kept at the size of the window's
 * interior; clearing the display puts the needle at 0, where a reading of 0 would also put it.
 */
#include "uLiveCompass.h"

#include "controls/CvCompass.h"

TLiveCompass::TLiveCompass(TZAVODataMenu& manager) : TLiveWindow(manager, TLiveKind::Compass)
{
    setWindowTitle(QStringLiteral("LiveCompass"));
    resize(274, 401);
    m_compass = new TCvCompass(this);
    m_compass->setColorZone1(Qt::black);
    m_compass->setNeedleBaseWidth(1);
    m_compass->setNeedleColor(Qt::white);
    m_compass->setGeometry(rect());
}

void TLiveCompass::resizeEvent(QResizeEvent* event)
{
    TLiveWindow::resizeEvent(event);
    m_compass->setGeometry(rect());
}

void TLiveCompass::ShowValue(double value)
{
    m_compass->setPosition(value);
}

void TLiveCompass::ClearDisplay()
{
    m_compass->setPosition(0);
}
