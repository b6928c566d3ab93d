/*
 * Holds the state of a progress bar and announces changes to it through signals. Show() resets the
 * state for a new operation, and the setters then change one value and emit changed().
 * TProgressStretch works on the shared object from Progress(), setting the limit at which Step()
 * stops and moving the bar to the end of each finished part.
 */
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
    m_partEnd = -1;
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

// The clamp needs a maximum of 0 or more, which Show() and SetMaximum() ensure.
void TProgress::SetPosition(int value)
{
    m_position = std::clamp(value, 0, m_maximum);
    emit changed();
}

void TProgress::Step()
{
    if (m_partEnd >= 0 && m_position >= m_partEnd)
        return;
    SetPosition(m_position + 1);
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

// At least one part avoids a division by zero in partEnd(), and a target behind the bar becomes
// the current position.
TProgressStretch::TProgressStretch(int to, int parts)
    : m_from(Progress().Position()), m_to(std::max(to, Progress().Position())), m_parts(std::max(parts, 1))
{
    Progress().SetPartEnd(partEnd(1));
}

TProgressStretch::~TProgressStretch()
{
    Progress().SetPartEnd(-1);
    if (Progress().Position() < m_to)
        Progress().SetPosition(m_to);
}

// Multiplying before dividing makes the last part end exactly at m_to: from 10 to 20 in 3 parts
// gives 13, 16, 20.
int TProgressStretch::partEnd(int part) const
{
    return m_from + (m_to - m_from) * std::min(part, m_parts) / m_parts;
}

void TProgressStretch::PartDone()
{
    ++m_done;
    if (Progress().Position() < partEnd(m_done))
        Progress().SetPosition(partEnd(m_done));
    Progress().SetPartEnd(partEnd(m_done + 1));
}
