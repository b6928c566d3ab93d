#pragma once
// The "[Desktop]" section: where the program's windows stand, one block per source. The block of the source
// selected when the file was written comes first ("ZAVO Source" or "File Source"), then the other source's
// block copied as it stands, so a file restores the layout of whichever source is selected when it is loaded.
// A block holds the main window, the report generator, the graph's chart, grid and map, every live window
// with all of its settings, the disk-logging window and, in the drift editions, the three drift windows.
#include "config/uConfigFile.h"

#include "live/uLiveWindowModel.h"

#include <QRect>

#include <optional>
#include <vector>

/// A window's place: top, left, height, width as the lines hold them.
struct TWindowPlace {
    int Top = 0, Left = 0, Height = 0, Width = 0;
    bool operator==(const TWindowPlace&) const = default;
};

/// One source's block.
struct TDesktopBlock {
    bool LoggerSource = false;
    std::optional<TWindowPlace> Main; ///< height not stored
    std::optional<TWindowPlace> ReportGenerator;
    std::optional<TWindowPlace> GraphChart, GraphGrid, GraphMap;
    std::vector<TZAVOLiveData> LiveWindows; ///< kinds the program restores; others are read and passed over
    std::optional<TWindowPlace> DiskLogging; ///< top and left only
    std::optional<TWindowPlace> DriftResults; ///< its height and width are written but not taken
    std::optional<TWindowPlace> DriftMeter, DriftG;
};

/// The lines of a block, from its label on.
[[nodiscard]] QStringList DesktopBlockLines(const TDesktopBlock& block);
/// Appends the section: the block, then \a otherBlock (lines from the other source's label on) as it stands.
void WriteDesktopSection(ConfigFile::TConfigWriter& writer, const TDesktopBlock& block,
                         const QStringList& otherBlock = {});

/// One live window's line ("Live Data - {...}") in the form a section of \a version (first version number)
/// has; nullopt when it does not convert.
[[nodiscard]] std::optional<TZAVOLiveData> ParseLiveWindowLine(const QString& line, int version);
[[nodiscard]] QString LiveWindowLine(const TZAVOLiveData& record);

struct TDesktopReadResult {
    enum class Status { Read, NoSection, NoBlock, TooNew, BadLine };
    Status State = Status::NoSection;
    int LineNumber = 0;
    QString LineTitle;
    TDesktopBlock Block;      ///< the selected source's block when Read
    QStringList OtherBlock;   ///< the other source's lines from its label on; empty when the file has none
};
/// Reads the block of the selected source (\a loggerSource) and the other source's lines. Every line of the
/// block is converted before anything is returned; a line that does not convert gives BadLine.
[[nodiscard]] TDesktopReadResult ReadDesktopSection(const ConfigFile::TConfigText& text, bool loggerSource);

/// The whole file of a source's defaults: the frame with "Desktop Layout" and the section.
[[nodiscard]] QByteArray SourceDefaultsBytes(const QStringList& blockLines);
