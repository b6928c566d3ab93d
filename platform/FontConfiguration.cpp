#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

namespace
{
// Only the program's main thread starts and joins the reading: at load and in main().
pthread_t reading{};
bool running = false;

void* readConfiguration(void*)
{
    (void)FcInit();
    return nullptr;
}

void start()
{
    if (running) return;
    // A new thread is queued on its parent's core and would wait there until this thread waits: it is started
    // on the other cores, for the reading to run beside the start-up. On one core it would only add a switch.
    cpu_set_t others;
    const int here = ::sched_getcpu();
    if (here < 0 || ::sched_getaffinity(0, sizeof others, &others) != 0) return;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0) return;
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return;
    if (::pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        running = ::pthread_create(&reading, &attributes, readConfiguration, nullptr) == 0;
    ::pthread_attr_destroy(&attributes);
}
} // namespace

void FontConfigurationReader::StartAtLoad(int, char**, char**)
{
    start();
}

FontConfigurationReader::FontConfigurationReader()
{
    start();
}

FontConfigurationReader::~FontConfigurationReader()
{
    Wait();
}

void FontConfigurationReader::Wait()
{
    if (running) ::pthread_join(reading, nullptr);
    running = false;
}
