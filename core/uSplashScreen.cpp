/*
 * Draws the start-up picture once, shows it centred on the primary screen and later fades it out.
 * The window owns a repeating timer and a fade animation, while TSplashTiming decides what each
 * event means: the window passes it timer ticks and the ready signal and carries out the action it
 * returns. From Start until the fade has ended, close requests are refused.
 */
#include "uSplashScreen.h"

#include "uGlobal_Variables.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

TSplashTiming::Action TSplashTiming::TimerFired()
{
    // Recorded even when the windows are not ready, since MainFormReady uses it to tell that the
    // first wait is over. On None the timer keeps repeating and a later tick asks again.
    m_fired = true;
    if (!m_mainFormReady)
        return Action::None;
    // Both flags change in one call, so CanClose never returns true between the timer and the
    // fade.
    m_timerRunning = false;
    m_fading = true;
    return Action::StartFade;
}

TSplashTiming::Action TSplashTiming::MainFormReady()
{
    m_mainFormReady = true;
    // Ready after 100 ms gives None, and the tick at 250 ms starts the fade. Ready after 300 ms
    // gives RestartTimer, so the fade starts about 5 ms later instead of at the 500 ms tick.
    return m_fired && m_timerRunning ? Action::RestartTimer : Action::None;
}

namespace
{
QString editionName(int edition)
{
    switch (edition) {
    case 1:
        return QStringLiteral("Kestrane");
    case 2:
        return QStringLiteral("Pellarmont");
    case 3:
        return QStringLiteral("UNDQ");
    case 4:
        return QStringLiteral("ZAVO Tools Pro");
    default:
        return QStringLiteral("ZAVO Tools");
    }
}
} // namespace

QPixmap TSplashScreen::Picture(int edition, const QString& version)
{
    QPixmap pixmap(PictureWidth, PictureHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1f, 0x4e, 0x8c);
    // A band across the top and a track curve: a plain picture of a logged lap.
    painter.fillRect(0, 0, PictureWidth, 56, blue);
    QPainterPath track;
    track.moveTo(40, 170);
    track.cubicTo(90, 90, 170, 200, 230, 130);
    track.cubicTo(280, 75, 330, 150, 370, 110);
    painter.setPen(QPen(QColor(0xe0, 0x8a, 0x1e), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(track);
    painter.setBrush(blue);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(370, 110), 7, 7);

    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(16, 0, PictureWidth - 32, 56), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Corvantis"));
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(blue);
    painter.drawText(QRect(16, 62, PictureWidth - 32, 44), Qt::AlignVCenter | Qt::AlignLeft, editionName(edition));
    font.setPixelSize(12);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    painter.drawText(QRect(16, PictureHeight - 28, PictureWidth - 32, 20), Qt::AlignVCenter | Qt::AlignRight,
                     version);
    return pixmap;
}

TSplashScreen::TSplashScreen(int edition, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_edition(edition),
      m_picture(Picture(edition, TVersionInfo::GetProgramVersion())), m_timer(new QTimer(this))
{
    setFixedSize(PictureWidth, PictureHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setInterval(TSplashTiming::FirstIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TSplashScreen::timerFired);
    // On a 1920 x 1080 screen at the origin: (959, 539) - (199, 106) = (760, 433).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::Start()
{
    show();
    m_timing.Start();
    m_timer->start();
}

void TSplashScreen::SetMainFormReady()
{
    if (m_timing.MainFormReady() == TSplashTiming::Action::RestartTimer) {
        m_timer->stop();
        m_timer->setInterval(TSplashTiming::ReadyIntervalMs);
        m_timer->start();
    }
}

void TSplashScreen::timerFired()
{
    if (m_timing.TimerFired() != TSplashTiming::Action::StartFade)
        return;
    // The timer repeats, so without this stop the next tick would start a second fade.
    m_timer->stop();
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(FadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        hide();
        m_timing.FadeFinished();
    });
    m_fade->start();
}

void TSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

// The end of the fade only hides the window; a close refused earlier has to be requested again.
void TSplashScreen::closeEvent(QCloseEvent* event)
{
    if (m_timing.CanClose())
        event->accept();
    else
        event->ignore();
}
