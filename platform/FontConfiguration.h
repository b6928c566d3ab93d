#pragma once
// The system's font configuration, read on another core while the program starts; the font list and a module
// can be made ready there after it.

/// Reads the font configuration on another core, so that its reading (several milliseconds of parsing)
/// overlaps the start-up instead of delaying the first text measured. Made in main() right after the
/// application object: it takes over the reading started at load, or starts it, and is gone before the
/// application object, whose font database lets the configuration go as it ends. Wait() before anything
/// measures or draws text: the font database would otherwise read the same configuration again beside it.
/// Once the reading is done and main() has made the reader, the same thread builds the font database's list of
/// the system's fonts and can load the udev module, so that the main thread finds both ready (see
/// preloadUdevModule()).
class FontConfigurationReader
{
public:
    /// What the thread loads after the font list: the udev module only for a program that watches devices.
    enum class Preload { Nothing, UdevModule };

    explicit FontConfigurationReader(Preload preload = Preload::Nothing);
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    /// Returns once the font configuration has been read (at once when nothing was started).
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
