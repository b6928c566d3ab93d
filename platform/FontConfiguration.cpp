#include "FontConfiguration.h"

#include "UsbMonitor.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

namespace
{
// Only the program's main thread starts and joins the thread: at load and in main().
pthread_t reading{};
bool running = false;

// Between the main thread and the reading thread.
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
bool fontsRead = false;
bool inMain = false; // the reader of main() exists: the libraries' constructors have all run
FontConfigurationReader::Preload preload = FontConfigurationReader::Preload::Nothing;

void* readAtStart(void*)
{
    (void)FcInit();
    ::pthread_mutex_lock(&lock);
    fontsRead = true;
    ::pthread_cond_broadcast(&changed);
    // Loaded only once main() runs: loaded earlier, it would run the constructors of the libraries it shares
    // with the program (the C library, the C++ runtime, Qt) on this thread, beside the main thread's.
    while (!inMain)
        ::pthread_cond_wait(&changed, &lock);
    const bool udevModule = preload == FontConfigurationReader::Preload::UdevModule;
    ::pthread_mutex_unlock(&lock);
    // The application object exists: the font database's list of the system's fonts, which the first text
    // measured needs, is built here (under the database's own lock, which a measure meanwhile waits on).
    (void)QFontDatabase::families();
    if (udevModule) (void)preloadUdevModule();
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
    fontsRead = false;
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return;
    if (::pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        running = ::pthread_create(&reading, &attributes, readAtStart, nullptr) == 0;
    ::pthread_attr_destroy(&attributes);
}
} // namespace

void FontConfigurationReader::StartAtLoad(int, char**, char**)
{
    start();
}

FontConfigurationReader::FontConfigurationReader(Preload wanted)
{
    start();
    ::pthread_mutex_lock(&lock);
    inMain = true;
    preload = wanted;
    ::pthread_cond_broadcast(&changed);
    ::pthread_mutex_unlock(&lock);
}

FontConfigurationReader::~FontConfigurationReader()
{
    Wait();
    if (running) ::pthread_join(reading, nullptr);
    running = false;
}

void FontConfigurationReader::Wait()
{
    if (!running) return;
    ::pthread_mutex_lock(&lock);
    while (!fontsRead)
        ::pthread_cond_wait(&changed, &lock);
    ::pthread_mutex_unlock(&lock);
}
