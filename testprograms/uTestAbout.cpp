/*
 * Builds a frameless About window whose panel holds the picture and a column of centred text
 * lines, and turns mouse presses into one of two animations. Presses on the panel, picture or
 * lines arrive through the event filter and end in press(), which starts either the credits or the
 * collapse. The credits hide the panel and repaint the dialog at each timer tick; the running
 * timer is itself the state that paintEvent() and press() test. The collapse ends by accepting the
 * dialog.
 */
#include "uTestAbout.h"

#include "core/uAboutLogic.h"
#include "core/uGlobal_Variables.h"
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSysInfo>
#include <QVariantAnimation>

namespace TestPrograms
{
namespace
{
constexpr int Width = 416;
constexpr int Height = 402;
constexpr int PictureHeight = 145;
constexpr int CreditsX = 40;
constexpr int CreditsTop = 300;
constexpr int CreditsStepMs = 5;
constexpr int CollapseMs = 200;
} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TAboutForm"));
    setWindowTitle(AboutLogic::Caption(QCoreApplication::applicationFilePath()));
    setFixedSize(Width, Height);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_panel->setGeometry(rect());
    m_panel->setAutoFillBackground(true);
    m_panel->installEventFilter(this);

    m_picture = new QLabel(QStringLiteral("<h1>") + QCoreApplication::applicationName() + QStringLiteral("</h1>"), m_panel);
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setGeometry(0, 8, Width, PictureHeight);
    m_picture->installEventFilter(this);

    const SystemInfo::MemoryStatus memory = SystemInfo::memoryStatus();
    const QStringList lines{
        AboutLogic::VersionLine(TVersionInfo::GetProgramVersion()),
        QSysInfo::prettyProductName(),
        AboutLogic::SpeedLine(TVersionInfo::GetCPUSpeed()),
        AboutLogic::TotalMemoryLine(memory.TotalBytes),
        AboutLogic::AvailableMemoryLine(memory.AvailableBytes),
    };
    // The lines start 24 pixels below the picture's height, at 169, and each moves the next down
    // by its own height plus 12.
    int top = PictureHeight + 24;
    for (const QString& line : lines) {
        auto* label = new QLabel(line, m_panel);
        // Sized to its text first, because the centring reads the width and the next line's place
        // depends on the height.
        label->adjustSize();
        // centred on the panel, the half difference truncated
        label->move((Width - label->width()) / 2, top);
        label->installEventFilter(this);
        top += label->height() + 12;
    }

    m_creditsTimer.setInterval(CreditsStepMs);
    connect(&m_creditsTimer, &QTimer::timeout, this, &TAboutForm::creditsStep);
}

int TAboutForm::CreditsSteps() const
{
    // With a font height of 16 this gives 386 steps, about two seconds at 5 ms each.
    return 10 * fontMetrics().height() + 226;
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        press(*static_cast<QMouseEvent*>(event), watched == m_picture);
        // Consumed here, or the press would travel on to the parent widget and be handled a second
        // time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::mousePressEvent(QMouseEvent* event)
{
    press(*event, false);
}

void TAboutForm::press(const QMouseEvent& event, bool onPicture)
{
    // While either animation runs presses are ignored, so a second click can't restart the credits
    // or start another collapse.
    if (RollingCredits() || m_closing)
        return;
    if (onPicture && event.button() == Qt::RightButton && (event.modifiers() & Qt::ShiftModifier))
        startCredits();
    else
        collapse();
}

void TAboutForm::startCredits()
{
    m_panel->hide();
    m_creditsOffset = 0;
    m_creditsTimer.start();
    update();
}

void TAboutForm::creditsStep()
{
    if (++m_creditsOffset < CreditsSteps()) {
        update();
        return;
    }
    // Stopping the timer also ends RollingCredits(), so painting the credits stops and clicks
    // count again.
    m_creditsTimer.stop();
    m_panel->show();
}

void TAboutForm::collapse()
{
    m_closing = true;
    const QRect from = geometry();
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(CollapseMs);
    animation->setStartValue(from);
    // The end rectangle is empty and lies at the old centre, so all four edges move inward
    // together.
    animation->setEndValue(QRect(from.center(), QSize(0, 0)));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // a fixed-size window is shrunk by lifting its limits for the animation
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(value.toRect());
    });
    connect(animation, &QVariantAnimation::finished, this, &QDialog::accept);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TAboutForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!RollingCredits())
        return;
    QPainter painter(this);
    const int h = fontMetrics().height();
    // This is the first line's baseline: at offset 100 it lies at 200, and each later line one
    // font height lower.
    const int y = CreditsTop - m_creditsOffset;
    const QStringList lines = CreditLines();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(CreditsX, y + i * h, lines[i]);
}

QStringList TAboutForm::CreditLines()
{
    return AboutLogic::CreditLines(AboutLogic::ProgramName(QCoreApplication::applicationFilePath()));
}

} // namespace TestPrograms
