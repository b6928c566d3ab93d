#pragma once
// What the column set-up dialog offers and stores, without the dialog: the parameter list in its fixed order
// (the 43 fixed parameters, the extra channels, the used speed columns, the memory stores), which options a
// kind allows, the statistic tags of the label, and the column kind an item stands for.
#include "reports/uRepGenModel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// Where the list's variable parts come from.
struct TColumnListSources {
    QString DistanceLetter;       ///< first letter of the distance unit's name
    QString SpeedUnit;            ///< the speed unit's name
    int AccelerationUnit = 0;     ///< the test's: 0 g, 1 m/s², 2 ft/s²
    bool RealTime = false;        ///< live channels instead of the file's
    bool ThirdGeneration = false; ///< a model-1 logger is connected (live channels keep their slot)
    /// Extra channels as listed: the live stream's in slot order, or the file's channels that hold data.
    struct Channel {
        int Number = 0; ///< 1..32: the live slot or the file's channel number
        QString Text;
    };
    std::vector<Channel> Channels;
    /// Speed columns 1..20 as the test holds them.
    std::array<bool, TTestConditions::SpeedColumnCount> SpeedColumnUsed{};
    std::array<QString, TTestConditions::SpeedColumnCount> SpeedColumnNames;
    std::array<QString, 10> MemoryStoreNames;
};

/// The built list and where its parts begin.
struct TColumnParameterList {
    QStringList Items;
    int ChannelItemsEnd = 0;  ///< first item after the fixed parameters and the channels
    int SpeedColumnItems = 0; ///< speed-column items right after the channels
    int LastFixedItem = 0;    ///< ChannelItemsEnd - 1
    std::vector<int> ChannelNumbers;     ///< per channel item (from item 43 on)
    std::vector<int> SpeedColumnNumbers; ///< per speed-column item
    bool RealTime = false;
    bool ThirdGeneration = false;
};

namespace ColumnSetup
{
constexpr int FixedItems = 43;

/// The message key of fixed parameter \a kind's label (0..42); nullptr for another kind.
[[nodiscard]] const char* FixedParameterKey(int kind);
/// The label of fixed parameter \a kind (0..42) with the unit marks the list shows.
[[nodiscard]] QString FixedParameterText(int kind, const TColumnListSources& sources);
/// The acceleration unit's text: "G", "m/s2" or "ft/s2" in the user's language.
[[nodiscard]] QString AccelerationUnitText(int unit);
[[nodiscard]] TColumnParameterList BuildList(const TColumnListSources& sources);

/// The item showing a column of \a kind, or -1 when the list has none (a channel or speed column gone).
[[nodiscard]] int ItemForKind(const TColumnParameterList& list, int kind);
/// The kind "OK" stores for \a item: fixed kinds as they are, a file channel 42 + n, a live channel of a
/// third-generation logger 100 + slot (else 42 + slot, the sample window holding live channel n at n), a
/// speed column 200 + n, a memory store 1000 + n. \a liveChannel gets the slot of a live channel, else 0.
[[nodiscard]] int KindForItem(const TColumnParameterList& list, int item, int* liveChannel = nullptr);
/// The kind the option rules see for \a item: the item itself, and memory-store items as 1000 + n.
[[nodiscard]] int RuleKindForItem(const TColumnParameterList& list, int item);

/// The nine option boxes, in the order of TColumnData's statistics.
enum Option : int {
    StdDev = 0,
    AvgFromStart,
    AvgBetweenLines,
    Min,
    Max,
    Delta,
    ShowColumnAverage,
    MinBetweenLines,
    MaxBetweenLines,
    OptionCount
};
struct TOptionState {
    std::array<bool, OptionCount> Enabled{};
    bool MultiplierEnabled = true;
    /// Options the rule unticks (column average and deviation of kinds without them).
    std::array<bool, OptionCount> Untick{};
};
/// Which options and edits item \a item of \a list allows.
[[nodiscard]] TOptionState OptionRules(const TColumnParameterList& list, int item);

/// The seven statistic options that exclude each other.
[[nodiscard]] bool IsExclusiveStatistic(Option option);
/// The tag a statistic adds to the label, e.g. "(Max)"; empty for the others.
[[nodiscard]] QString StatisticTag(Option option);
/// The label after ticking (\a on) or unticking an exclusive statistic.
[[nodiscard]] QString LabelWithTag(const QString& label, Option option, bool on);

/// A label as the box keeps it: no braces, at most three lines.
[[nodiscard]] QString CleanLabel(const QString& label);

/// The header width of a label: text width + 12, at least 64, 78 when 64 and statistics rows are shown.
[[nodiscard]] int HeaderWidth(int textWidth, bool statisticsRows);

/// The options and values the dialog hands to OK.
struct TColumnChoice {
    int Item = 0;
    QString Label;
    std::array<bool, OptionCount> Options{};
    double Multiplier = 1.0;
    double Offset = 0.0;
    quint8 AutoText = 0;
};
/// Writes \a choice into \a column as "OK" does (kind, label, options, factors; AutoText only for text kinds).
void StoreColumn(const TColumnParameterList& list, const TColumnChoice& choice, TColumnData& column);
/// Reads a column's options into the box order.
[[nodiscard]] std::array<bool, OptionCount> OptionsOf(const TColumnData& column);
} // namespace ColumnSetup
