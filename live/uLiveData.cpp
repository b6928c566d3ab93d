/*
 * Shows a single number in a small fixed-size window and manages that window through a holder.
 * Create must come before Show, and NewReading then passes values on until another window becomes
 * active, at which point it closes the readout. Closing only hides the window, since
 * delete-on-close is not set, so a later Show brings the same one back. The holder's destructor
 * finally deletes it.
 */
#include "uLiveData.h"

#include "uLiveWindowModel.h"

#include "controls/CvMatrix.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace
{
constexpr QSize ClientSize{309, 135};
constexpr int BarHeight = 6;
constexpr QRgb BarColour = 0xF5DEC9; // stored Windows colour value: a light blue
constexpr int IconSide = 24;

// The thin coloured bar under the toolbar.
class TLiveDataBar : public QWidget
{
public:
    explicit TLiveDataBar(QWidget* parent) : QWidget(parent) { setFixedHeight(BarHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), WinColour(BarColour));
        painter.setPen(Qt::gray);
        // One pixel less each way, because the pen would otherwise draw the right and bottom edges
        // outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
} // namespace

TLiveData::TLiveData(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("LiveData"));
    setFixedSize(ClientSize);
    m_toolBar = new QToolBar(this);
    m_toolBar->setFloatable(false);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(IconSide, IconSide));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_close = m_toolBar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QString());
    m_close->setObjectName(QStringLiteral("Close_Item"));
    m_close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Lets Ctrl+F4 work wherever the focus is within this window.
    m_close->setShortcutContext(Qt::WindowShortcut);
    connect(m_close, &QAction::triggered, this, &QWidget::close);

    m_display = new TCvMatrix(this);
    m_display->setObjectName(QStringLiteral("Display1"));
    m_display->setLedStyle(TCvMatrix::LedStyle::ls19x27);
    m_display->setSpacing(3);
    m_display->setLeds(Cells);
    m_display->setPalette(WinColour(0x000040), QColor(255, 0, 0));
    m_display->setBackground(Qt::black);
    m_display->setText(QStringLiteral("  000.0"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(new TLiveDataBar(this));
    layout->addStretch(1);
    layout->addWidget(m_display, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    retranslate();
}

void TLiveData::retranslate()
{
    m_close->setText(Translations::tr("IDS_CLOSE"));
}

void TLiveData::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The signal goes out only for an accepted close. Qt hides the window after this event, so
// handlers of closed() still find it visible.
void TLiveData::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// Tries the most decimals first and, for each, the longest zero padding first. For 12.5 the layout
// with 7 integer digits needs 13 cells, so 6 digits give "000012.50000". For 1234567.891 no
// padding fits with 5 decimals, so 4 are used: "1234567.8910".
QString TLiveData::ReadoutText(double value)
{
    constexpr int IntegerDigits = 7;
    constexpr int Decimals = 5;
    if (std::isfinite(value)) {
        for (int decimals = Decimals; decimals >= 0; --decimals)
            for (int digits = IntegerDigits; digits >= 1; --digits) {
                const QString text = RegionalSettings::ShownNumber(value, decimals, 'f', digits);
                if (text.size() <= Cells)
                    return text;
            }
    }
    return QString(Cells, QLatin1Char('-'));
}

void TLiveData::WriteValue(double value)
{
    m_display->setText(ReadoutText(value));
}

// ---- holder --------------------------------------------------------------------------------------------------

TLiveDataReadout::TLiveDataReadout()
    : m_isActive([](const QWidget& window) { return window.isActiveWindow(); })
{
}

// The window has no parent that would delete it. If it is already gone, the QPointer is null and
// the delete does nothing.
TLiveDataReadout::~TLiveDataReadout()
{
    delete m_window.data();
}

void TLiveDataReadout::Create()
{
    if (m_window.isNull())
        m_window = new TLiveData;
}

bool TLiveDataReadout::IsShown() const
{
    return m_window && m_window->isVisible();
}

void TLiveDataReadout::Show()
{
    if (!m_window)
        return;
    if (const QScreen* screen = m_window->screen()) {
        // The frame rectangle includes the title bar, so the whole window is centred, within the
        // area that taskbars leave free.
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool TLiveDataReadout::NewReading(double value)
{
    if (!IsShown())
        return false;
    // An unset query counts as not active, so the readout closes in that case too.
    if (!m_isActive || !m_isActive(*m_window)) {
        Close();
        return false;
    }
    m_window->WriteValue(value);
    return true;
}

void TLiveDataReadout::Close()
{
    if (IsShown())
        m_window->close();
}
