/*
 * Shows a drift dial that fills a black tool window: the constructor styles the dial and brings
 * back the stored place, and the resize handler lays the dial out by hand, since there is no
 * layout.
 */
#include "uDriftCar.h"

#include "controls/TAngularMeter.h"
#include "platform/Translations.h"

TDriftCar::TDriftCar(const TDriftPlacement& at, bool wideScreen, QWidget* parent)
    : TDriftWindow(QStringLiteral("Drift Meter"), parent)
{
    setWindowTitle(Translations::tr("IDS_DRIFTMETERCAPTION"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);
    const double grow = wideScreen ? 1.2 : 1.0;
    // On a wide screen this gives 210 by 216.
    setMinimumSize(int(175 * grow), int(180 * grow));
    m_meter = new TAngularMeter(this);
    m_meter->setPalette(black);
    m_meter->setRange(-90, 90);
    m_meter->setZones(Qt::black, Qt::black, Qt::black, 30, 10);
    m_meter->setScale(15, 12, 0, Qt::white);
    m_meter->setCaption(Translations::tr("IDS_DRIFTANGLECAPTION"));
    m_meter->setPosition(0);
    applyStoredPlace(DefaultDriftMeterPlace(at), true);
    m_creating = false;
}

void TDriftCar::resizeEvent(QResizeEvent* event)
{
    TDriftWindow::resizeEvent(event);
    // The dial's lower part is open, so it reaches below the window's edge.
    m_meter->setGeometry(0, 0, width() - 5, int(1.25 * height()));
}
