#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <sched.h>

namespace
{
void* readConfiguration(void*)
{
    (void)FcInit();
    return nullptr;
}
} // namespace

FontConfigurationReader::FontConfigurationReader()
{
    // A new thread is queued on its parent's core and would wait there until this thread waits: it is started
    // on the other cores, for the reading to run beside the start-up. On one core it would only add a switch.
    cpu_set_t others;
    const int here = ::sched_getcpu();
    if (here < 0 || ::sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0)
        return;
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return;
    if (::pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        m_running = ::pthread_create(&m_thread, &attributes, readConfiguration, nullptr) == 0;
    ::pthread_attr_destroy(&attributes);
}

FontConfigurationReader::~FontConfigurationReader()
{
    Wait();
}

void FontConfigurationReader::Wait()
{
    if (m_running)
        ::pthread_join(m_thread, nullptr);
    m_running = false;
}
