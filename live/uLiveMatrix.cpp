/*
 * Shows one channel's reading as text on an LED matrix. New data first refits the window to the
 * channel, then the text is kept in m_pendingText while the number goes to DisplayStep; ShowValue
 * puts the text on the matrix. Text and number travel separately, so the text has to be stored
 * before DisplayStep is called.
 */
#include "uLiveMatrix.h"

#include "uLiveChannels.h"
#include "uZAVODataMenu.h"

#include "controls/CvMatrix.h"
#include "platform/RegionalSettings.h"

#include <cmath>

namespace
{
void styleMatrix(TCvMatrix& matrix)
{
    matrix.setLedStyle(TCvMatrix::LedStyle::ls19x27);
    matrix.setSpacing(3);
    matrix.setPalette(QColor(0, 64, 0), QColor(0, 255, 0));
    matrix.setAlignment(TCvMatrix::Alignment::RightJustify);
    matrix.setBackground(Qt::black);
    matrix.setBevel(TCvMatrix::Bevel{1, 8, 4, Qt::black});
}
} // namespace

TLiveMatrix::TLiveMatrix(TZAVODataMenu& manager) : TLiveWindow(manager, TLiveKind::Numerical)
{
    setWindowTitle(ChannelItemCaption(1));
    m_matrix = new TCvMatrix(this);
    styleMatrix(*m_matrix);
    m_matrix->setLeds(11);
    m_matrix->move(0, 0);
    setFixedSize(m_matrix->size());
}

QSize TLiveMatrix::FrameSizeFor(int leds)
{
    TCvMatrix matrix;
    styleMatrix(matrix);
    // A count of 1 or less falls back to 11, the count the constructor starts with.
    matrix.setLeds(leds > 1 ? leds : 11);
    return matrix.size();
}

void TLiveMatrix::fitToTag()
{
    // The matrix is resized and the rectangle written only when the tag changes, not with each
    // reading.
    if (Tag() == m_lastTag)
        return;
    m_lastTag = Tag();
    m_matrix->setLeds(MatrixLedsForTag(Tag()));
    setFixedSize(m_matrix->size());
    WriteRectangle();
}

void TLiveMatrix::NewLiveData()
{
    fitToTag();
    if (StandingStill())
        return;
    const std::optional<TNumericalReading> reading = NumericalReading(Manager().Sources(), Tag());
    if (!reading)
        return;
    m_pendingText = reading->Text;
    DisplayStep(reading->Value);
}

void TLiveMatrix::ExtraChannelData()
{
    if (!IsReportColumnTag(Tag()) || StandingStill())
        return;
    const TLiveManagerHooks& hooks = Manager().Hooks();
    const double value = hooks.ReportColumn ? hooks.ReportColumn(Tag() - ReportColumnTagFirst) : 0.0;
    // A value that is not finite leaves the matrix text empty.
    m_pendingText = std::isfinite(value) ? RegionalSettings::ShownNumber(value, 5) : QString();
    // Rounds to five decimals: 1.234567 becomes 1.23457.
    DisplayStep(std::round(value * 1e5) / 1e5);
}

void TLiveMatrix::ShowValue(double value)
{
    // For tags whose text follows smoothing, the text stored with the reading is replaced by one
    // made from the value passed in here.
    if (NumericalTextFollowsSmoothing(Tag()))
        m_pendingText = NumericalSmoothedText(Tag(), value);
    m_matrix->setText(m_pendingText);
}

void TLiveMatrix::ClearDisplay()
{
    m_matrix->setText(QString());
}
