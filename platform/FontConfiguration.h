#pragma once
// The system's font configuration, read on another core while the program starts.
#include <pthread.h>

/// Reads the font configuration on another core from construction on, so that its reading (several
/// milliseconds of parsing) overlaps the making of the application object instead of delaying the first text
/// measured. Wait() before anything measures or draws text: the font database would otherwise read the same
/// configuration again beside it.
class FontConfigurationReader
{
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void Wait();

private:
    pthread_t m_thread{};
    bool m_running = false;
};
