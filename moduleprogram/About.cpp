/*
 * Builds a fixed-size dialog whose raised panel covers the form and carries text labels, filled
 * once in the constructor. Presses on the panel and its labels come through one event filter,
 * which closes the dialog or starts the credits roll. The roll hides the panel and steps an
 * offset, and paintEvent() draws the text on the bare form from that offset. m_rolling ties these
 * together: it turns painting on and click handling off.
 */
#include "About.h"

#include "uGlobal_Variables.h"

#include "core/uAboutLogic.h"
#include "platform/SystemInfo.h"
#include "platform/Waiting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace Ostrelle
{
namespace
{
constexpr int Width = 378;
constexpr int Height = 364;
constexpr int CreditsStepMs = 5;
} // namespace

TAboutForm::TAboutForm(const TGlobalVariables& globals, QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(AboutLogic::Caption(QCoreApplication::applicationFilePath()));
    setFixedSize(Width, Height);
    m_panel = new QFrame(this);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_panel->setGeometry(rect());
    m_panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(m_panel);
    // Adds a centred label below the ones made before, so the order of calls is the order on
    // screen. The filter goes on the label itself, so a press on the text is handled like one on
    // the panel.
    const auto label = [&](const QString& text) {
        auto* l = new QLabel(text, m_panel);
        l->setAlignment(Qt::AlignHCenter);
        l->installEventFilter(this);
        layout->addWidget(l);
        return l;
    };
    QLabel* picture = label(QStringLiteral("<h1>Ostrelle</h1>"));
    picture->setMinimumHeight(145);
    m_version = label(AboutLogic::VersionLine(globals.VersionInfo.ProgramVersion));
    auto* line = new QFrame(m_panel);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    label(globals.VersionInfo.OSText);
    const SystemInfo::MemoryStatus memory = SystemInfo::memoryStatus();
    m_total = label(AboutLogic::TotalMemoryLine(memory.TotalBytes));
    label(AboutLogic::AvailableMemoryLine(memory.AvailableBytes));
    label(QStringLiteral("Corvantis Ltd - support@corvantis.example"));
    m_panel->installEventFilter(this);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !m_rolling) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            accept();
            return true;
        }
        if (mouse->button() == Qt::RightButton && (mouse->modifiers() & Qt::ShiftModifier)) {
            rollCredits();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::rollCredits()
{
    m_rolling = true;
    m_panel->hide();
    const int line = fontMetrics().height();
    // With a line height of 16 the offset runs from 0 to 10 * 16 + 225 = 385, so the first
    // baseline climbs from 300 to -85 and row 10 ends at 75. The roll also ends when the dialog is
    // no longer visible.
    for (m_creditsOffset = 0; m_creditsOffset <= 10 * line + 225 && isVisible(); ++m_creditsOffset) {
        update();
        (void)Waiting::delay(CreditsStepMs);
    }
    m_panel->show();
    m_rolling = false;
}

void TAboutForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_rolling)
        return;
    QPainter painter(this);
    // Must be the line height rollCredits() uses, as its end offset is counted in these lines.
    const int line = fontMetrics().height();
    const int y = 300 - m_creditsOffset;
    const QStringList lines = CreditLines();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(40, y + i * line, lines[i]);
}

QStringList TAboutForm::CreditLines()
{
    return AboutLogic::CreditLines(AboutLogic::ProgramName(QCoreApplication::applicationFilePath()));
}

void ShowAbout(const TGlobalVariables& globals, QWidget* parent)
{
    TAboutForm about(globals, parent);
    about.exec();
}

} // namespace Ostrelle
