#include "uProgress.h"

#include <algorithm>

void TProgress::Show(const QString& caption, const QString& detail, int maximum)
{
    m_visible = true;
    m_caption = caption;
    m_timeLeft = detail;
    m_count.clear();
    m_maximum = std::max(0, maximum);
    m_position = 0;
    m_abortRequested = false;
    m_abortOffered = true;
    emit changed();
    emit started();
}

void TProgress::Hide()
{
    m_visible = false;
    emit changed();
}

void TProgress::SetCaption(const QString& text)
{
    m_caption = text;
    emit changed();
}

void TProgress::SetTimeLeftText(const QString& text)
{
    m_timeLeft = text;
    emit changed();
}

void TProgress::SetCountText(const QString& text)
{
    m_count = text;
    emit changed();
}

void TProgress::SetMaximum(int value)
{
    m_maximum = std::max(0, value);
    m_position = std::min(m_position, m_maximum);
    emit changed();
}

void TProgress::SetPosition(int value)
{
    m_position = std::clamp(value, 0, m_maximum);
    emit changed();
}

void TProgress::SetAbortOffered(bool offered)
{
    m_abortOffered = offered;
    emit changed();
}

void TProgress::RequestAbort()
{
    m_abortRequested = true;
    emit changed();
    emit abortRequested();
}

TProgress& Progress()
{
    static TProgress progress;
    return progress;
}
