#pragma once
// The system's font configuration, read on another core while the program starts.

/// Reads the font configuration on another core, so that its reading (several milliseconds of parsing)
/// overlaps the start-up instead of delaying the first text measured. Made in main() right after the
/// application object: it takes over the reading started at load, or starts it, and is gone before the
/// application object, whose font database lets the configuration go as it ends. Wait() before anything
/// measures or draws text: the font database would otherwise read the same configuration again beside it.
class FontConfigurationReader
{
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void Wait();

    /// Starts the reading before the libraries' own initialisation (see
    /// ZAVO_READ_FONT_CONFIGURATION_AT_LOAD); the reader made in main() then takes it over.
    static void StartAtLoad(int, char**, char**);
};

// In a program's main file: the reading starts as the program is loaded, before the libraries initialise
// themselves, and overlaps that too.
#define ZAVO_READ_FONT_CONFIGURATION_AT_LOAD                                                                 \
    __attribute__((section(".preinit_array"), used)) static void (*const zavoReadFontConfigurationAtLoad)(   \
        int, char**, char**) = &FontConfigurationReader::StartAtLoad;
