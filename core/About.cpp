/*
 * Builds a fixed-size information window whose picture and contact lines depend on the edition
 * number, and keeps at most one open through OpenAbout. The constructor stacks m_panel1, which
 * holds the labels, over a credits box of the same size. Hiding that panel reveals the credits; a
 * timer then drives creditsStep, which moves the text and shows the panel again at the end.
 * Presses on the picture and the mail label arrive through eventFilter, which recognises them by
 * object name.
 */
#include "About.h"

#include "uAboutLogic.h"
#include "uGlobal_Variables.h"
#include "uMain.h"
#include "platform/RegionalSettings.h"
#include "platform/Shell.h"
#include "platform/SystemInfo.h"
#include "platform/Translations.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
// The window deletes itself on close, and QPointer then turns null, which is how OpenAbout knows
// to create a new one.
QPointer<TAboutForm> OpenWindow;

// The credits paint box: draws the four lines at the current scroll step.
class TCreditsBox : public QWidget
{
public:
    explicit TCreditsBox(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PaintBox1")); }
    QString Program;
    int Step = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(19);
        painter.setFont(font);
        const int h = painter.fontMetrics().height();
        const QString lines[] = {Translations::tr("IDS_ABOUT_CREDITS") + QString(19, QLatin1Char(' ')), QString(),
                                 QStringLiteral("Corvantis ") + Program, QString(26, QLatin1Char(' ')),
                                 Translations::tr("IDS_ABOUT_WRITTENBY")};
        const int offsets[] = {0, h, 2 * h, 3 * h, 4 * h};
        // At step 0 the first baseline is at y 300; each step lifts the text one pixel. The empty
        // second entry leaves a blank row.
        for (int i = 0; i < 5; ++i)
            if (!lines[i].isEmpty())
                painter.drawText(40, 300 + offsets[i] - Step, lines[i]);
    }
};

QLabel* picture(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font: bold 22px; color: #1c3f8c;"));
    label->setGeometry(0, 10, 416, 110);
    // The pictures share one place and start hidden, so the constructor shows just the one for the
    // edition.
    label->hide();
    return label;
}
} // namespace

TAboutForm* AboutForm()
{
    return OpenWindow.data();
}

TAboutForm::TAboutForm(TGlobalVariables& globals, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_globals(globals),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("AboutForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(416, 392);
    setWindowTitle(AboutLogic::Caption(QCoreApplication::applicationFilePath()));
    auto* credits = new TCreditsBox(this);
    credits->Program = AboutLogic::ProgramName(QCoreApplication::applicationFilePath());
    credits->setGeometry(rect());
    m_paintBox = credits;
    // Created after the credits box, so this sibling lies on top of it; the filled background
    // below is what hides the credits.
    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(rect());
    m_panel1->setAutoFillBackground(true);
    auto* panel2 = new QWidget(m_panel1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setGeometry(0, 0, 416, 130);
    panel2->setStyleSheet(QStringLiteral("background: white;"));
    const int edition = globals.Constants.Edition;
    QLabel* image1 = picture("Image1", QStringLiteral("ZAVO Tools"), panel2);
    QLabel* kestrane = picture("Kestrane_Image", QStringLiteral("Kestrane"), panel2);
    QLabel* pellarmont = picture("Pellarmont_Image", QStringLiteral("Pellarmont"), panel2);
    QLabel* undq = picture("UNDQ_Image", QStringLiteral("Tindrel"), panel2);
    QLabel* shown = edition == 1 ? kestrane : edition == 2 ? pellarmont : edition == 3 ? undq : image1;
    shown->show();
    shown->installEventFilter(this);

    QLabel* version = centredLabel("Label5", AboutLogic::VersionLine(globals.VersionInfo.ProgramVersion),
                                   edition == 3 ? 200 : 184);
    version->setStyleSheet(QStringLiteral("color: blue; font: bold 16px Arial;"));
    // The style sheet changes the font after centredLabel measured the text, so the label is sized
    // and centred again.
    version->adjustSize();
    version->move((416 - version->width()) / 2, version->y());
    // Memory is read once here, so the figures stay as they were when the window was created.
    const SystemInfo::MemoryStatus memory = SystemInfo::memoryStatus();
    centredLabel("WinVer_Label", globals.VersionInfo.WinVer.Text, 275);
    centredLabel("CPUType_Label", AboutLogic::ProcessorLine(TVersionInfo::GetCPUText()), 293);
    centredLabel("CPUSpeed_Label", AboutLogic::SpeedLine(globals.VersionInfo.CPUSpeed()), 311);
    centredLabel("TotalMem_Label", AboutLogic::TotalMemoryLine(memory.TotalBytes), 329);
    centredLabel("FreeMem_Label", AboutLogic::AvailableMemoryLine(memory.AvailableBytes), 347);

    if (edition != 3) {
        const TAboutContacts contacts = AboutLogic::Contacts(edition);
        centredLabel("Label6", QStringLiteral("Corvantis Ltd, Unit 4, Example Park"), 140);
        centredLabel("Label8", QStringLiteral("Tel: +00 0000 000000"), 156);
        QLabel* mail = centredLabel("MailLink", AboutLogic::MailLine(contacts.MailAddress), 220);
        mail->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        mail->setCursor(Qt::PointingHandCursor);
        mail->installEventFilter(this);
        QLabel* web = centredLabel(
            "WebLink",
            AboutLogic::WebLine(QStringLiteral("<a href=\"%1\">%2</a>").arg(contacts.WebTarget, contacts.WebAddress)),
            238);
        web->setTextFormat(Qt::RichText);
        // QLabel emits linkActivated only when it does not open links itself.
        web->setOpenExternalLinks(false);
        connect(web, &QLabel::linkActivated, this, [](const QString& link) { (void)Shell::openUrl(QUrl(link)); });
        web->adjustSize();
        web->move((416 - web->width()) / 2, web->y());
        if (edition == 2) {
            mail->move(10, mail->y());
            web->move(web->x() + 10, web->y());
        }
    }
    m_credits.setInterval(5);
    connect(&m_credits, &QTimer::timeout, this, &TAboutForm::creditsStep);
}

QLabel* TAboutForm::centredLabel(const char* name, const QString& text, int top)
{
    auto* label = new QLabel(text, m_panel1);
    label->setObjectName(QString::fromLatin1(name));
    label->adjustSize();
    // Text wider than the panel starts at the left edge instead of at a negative position.
    label->move(std::max(0, (m_panel1->width() - label->width()) / 2), top);
    return label;
}

void TAboutForm::ShowAbout()
{
    std::vector<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back(screen->geometry());
    const QRect mainRect = m_mainWindow != nullptr ? m_mainWindow->frameGeometry() : QRect();
    const int index = AboutLogic::NearestMonitor(monitors, mainRect);
    QRect monitor = m_globals.Constants.GetMonitorInfo(index).Monitor;
    // An empty rectangle from GetMonitorInfo is replaced by Qt's geometry for the same index; the
    // bounds test covers an empty screen list.
    if (monitor.isEmpty() && index < int(monitors.size()))
        monitor = monitors[size_t(index)];
    move(AboutLogic::CentreOn(monitor, size()));
    show();
    raise();
}

void TAboutForm::MailLinkClick()
{
    const QString address = AboutLogic::Contacts(m_globals.Constants.Edition).SupportAddress;
    (void)Shell::openMail(address, QString(), AboutLogic::SupportMailBody(m_globals).split(QStringLiteral("\r\n")));
}

void TAboutForm::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A run in progress is left alone; starting again would reset the step counter and jump the
    // text back.
    if (button != Qt::RightButton || !(modifiers & Qt::ShiftModifier) || m_credits.isActive())
        return;
    m_panel1->hide();
    const int h = QFontMetrics(m_paintBox->font()).height();
    // The run grows with the font height: at 20 pixels it takes 426 steps, 0 to 425, or a little
    // over two seconds at 5 ms each.
    m_creditsSteps = 10 * h + 226;
    m_creditsStep = 0;
    m_credits.start();
}

void TAboutForm::creditsStep()
{
    // The cast holds because the constructor stores a TCreditsBox in m_paintBox; anything else
    // assigned there would break it.
    static_cast<TCreditsBox*>(m_paintBox)->Step = m_creditsStep;
    m_paintBox->update();
    if (++m_creditsStep >= m_creditsSteps) {
        m_credits.stop();
        m_panel1->show();
    }
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched->objectName() == QLatin1String("MailLink") && mouse->button() == Qt::LeftButton) {
            MailLinkClick();
            // Consuming the press keeps it from reaching mousePressEvent, which would close the
            // window.
            return true;
        }
        // The suffix matches the three edition pictures; Image1 ends in a digit and needs its own
        // test. The press is passed on afterwards, so a left click here can still close the
        // window. Renaming a picture label would cut it off from the credits.
        if (watched->objectName().endsWith(QLatin1String("Image")) ||
            watched->objectName() == QLatin1String("Image1"))
            Image1MouseDown(mouse->button(), mouse->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    // Besides its close button the window closes with Escape or a click outside its contents.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TAboutForm::mousePressEvent(QMouseEvent* event)
{
    // WA_DeleteOnClose defers the deletion to the event loop, so the object is still valid for the
    // base call after close().
    if (event->button() == Qt::LeftButton)
        close();
    QWidget::mousePressEvent(event);
}

void TAboutForm::closeEvent(QCloseEvent* event)
{
    // The object outlives this event for a moment, so the timer is stopped to prevent further
    // steps on a closed window.
    m_credits.stop();
    QWidget::closeEvent(event);
}

void OpenAbout(TMain& main)
{
    // The window keeps a reference to the globals, so it cannot be built without them, and the
    // request is dropped.
    if (GlobalVariables == nullptr)
        return;
    if (OpenWindow.isNull())
        OpenWindow = new TAboutForm(*GlobalVariables, &main);
    // A window that is already open is centred again and raised, not duplicated.
    OpenWindow->ShowAbout();
}
