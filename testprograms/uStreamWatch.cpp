/*
 * A repeating timer that each sample restarts, so it runs out, and reports the loss, only after a
 * full interval without one.
 */
#include "uStreamWatch.h"

namespace TestPrograms
{

TStreamWatch::TStreamWatch(int lostAfterMs, QObject* parent) : QObject(parent)
{
    m_timer.setInterval(lostAfterMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_lost = true;
        emit lost();
    });
}

void TStreamWatch::Start()
{
    m_timer.start();
}

void TStreamWatch::Sample()
{
    m_lost = false;
    m_timer.start();
}

} // namespace TestPrograms
