/*
 * Translates between the numberings of a report column: its row in the set-up list, the kind
 * stored in the column, and the number the option rules test. BuildList has to run first, because
 * the other list functions index its number tables by the part boundaries it records. ItemForKind
 * and KindForItem then map in opposite directions over that list. StoreColumn writes a finished
 * choice into a column record and OptionsOf reads the options back, while the label helpers work
 * on text alone. No state is kept between calls.
 */
#include "uColumnSetupRules.h"

#include "platform/Translations.h"


#include <algorithm>

namespace ColumnSetup
{
namespace
{
// The keys of the fixed parameters in kind order; a mark says which unit the list appends.
enum class Unit { None, Distance, Speed, Acceleration, Kmh, Ms2, TwoBlanks };
struct Fixed {
    const char* Key;
    Unit Mark;
};
// A row's position is its kind, so rows can't be reordered or inserted without changing the
// meaning of stored columns. The five equal maths rows, 17 to 21, get their digits in
// FixedParameterText.
constexpr std::array<Fixed, FixedItems> FixedParameters{{
    {"IDS_BLANK", Unit::None},
    {"IDS_TIME", Unit::None},
    {"IDS_DIST", Unit::Distance},
    {"IDS_RUN_NUM", Unit::None},
    {"IDS_SPEED", Unit::Speed},
    {"IDS_DESCRIPTION", Unit::TwoBlanks},
    {"IDS_HEADING", Unit::None},
    {"IDS_HEIGHT", Unit::Distance},
    {"IDS_ZVEL", Unit::Kmh},
    {"IDS_UTCTIME", Unit::None},
    {"IDS_SATS", Unit::None},
    {"IDS_LATACC", Unit::Acceleration},
    {"IDS_LONGACC", Unit::Acceleration},
    {"IDS_MFDD", Unit::Ms2},
    {"IDS_CORRDIST", Unit::Distance},
    {"IDS_FILE_TIME", Unit::None},
    {"IDS_TRIGGER_TIME", Unit::None},
    {"IDS_MATHS_CHANNEL", Unit::None},
    {"IDS_MATHS_CHANNEL", Unit::None},
    {"IDS_MATHS_CHANNEL", Unit::None},
    {"IDS_MATHS_CHANNEL", Unit::None},
    {"IDS_MATHS_CHANNEL", Unit::None},
    {"IDS_SAVE_RUN", Unit::None},
    {"IDS_GRAPH_RUN", Unit::None},
    {"IDS_USEBOX", Unit::None},
    {"IDS_TRIGGER_SPEED", Unit::None},
    {"IDS_AVG_LONGACC", Unit::Acceleration},
    {"IDS_VMAX", Unit::None},
    {"IDS_LINEDEVIATION", Unit::None},
    {"IDS_SLIPANGLE", Unit::None},
    {"IDS_YAWRATE", Unit::None},
    {"IDS_USERTEXT", Unit::None},
    {"IDS_RELATIVEHEIGHT", Unit::None},
    {"IDS_FILENAME", Unit::None},
    {"IDS_SERIALNUMBER", Unit::None},
    {"IDS_FILEDATE", Unit::None},
    {"IDS_TIMESINCEMIDNIGHT", Unit::None},
    {"IDS_TESTNAME", Unit::None},
    {"IDS_TURNRADIUS", Unit::None},
    {"IDS_ELAPSEDDISTANCE", Unit::None},
    {"IDS_VEL_QUALITY", Unit::None},
    {"IDS_LATITUDE", Unit::None},
    {"IDS_LONGITUDE", Unit::None},
}};

QString bracketed(const QString& text)
{
    return QLatin1Char('(') + text + QLatin1Char(')');
}

// Indexed by Option, so it must follow the enum's order. A null entry marks an option that puts no
// tag on the label and excludes no other: StdDev and ShowColumnAverage.
constexpr std::array<const char*, OptionCount> Tags{nullptr,   "IDS_AVGS", "IDS_AVGB", "IDS_MIN", "IDS_MAX",
                                                     "IDS_DELTA", nullptr,   "IDS_MINB", "IDS_MAXB"};

bool isMemoryStoreItem(const TColumnParameterList& list, int item)
{
    // The stores fill the list from the end of the speed columns, so the first store's row moves
    // with the number of channels and used speed columns.
    return item >= list.ChannelItemsEnd + list.SpeedColumnItems && item < list.Items.size();
}
} // namespace

QString AccelerationUnitText(int unit)
{
    constexpr std::array<const char*, 3> keys{"IDS_G", "IDS_MS2", "IDS_FS2"};
    // A unit outside the table is pulled to its nearest end: -1 gives the text of unit 0, and 7
    // that of unit 2.
    return Translations::tr(keys[size_t(std::clamp(unit, 0, 2))]);
}

const char* FixedParameterKey(int kind)
{
    return kind >= 0 && kind < FixedItems ? FixedParameters[size_t(kind)].Key : nullptr;
}

QString FixedParameterText(int kind, const TColumnListSources& sources)
{
    // The range test must come before the table is indexed. Another kind yields an empty text.
    if (kind < 0 || kind >= FixedItems)
        return {};
    const Fixed& fixed = FixedParameters[size_t(kind)];
    QString text = Translations::tr(fixed.Key);
    switch (fixed.Mark) {
    case Unit::None:
        break;
    case Unit::Distance:
        text += bracketed(sources.DistanceLetter);
        break;
    case Unit::Speed:
        text += bracketed(sources.SpeedUnit);
        break;
    case Unit::Acceleration:
        text += bracketed(AccelerationUnitText(sources.AccelerationUnit));
        break;
    case Unit::Kmh:
        text += bracketed(Translations::tr("IDS_KMH"));
        break;
    case Unit::Ms2:
        text += bracketed(Translations::tr("IDS_MS2"));
        break;
    case Unit::TwoBlanks:
        text += QStringLiteral("  ");
        break;
    }
    // The maths channels share one translated text, and the digit tells them apart: Maths1 + 2
    // gives 2 + 1, so "3" is appended.
    if (kind >= ColumnKind::Maths1 && kind <= ColumnKind::Maths5)
        text += QString::number(kind - ColumnKind::Maths1 + 1);
    return text;
}

TColumnParameterList BuildList(const TColumnListSources& sources)
{
    TColumnParameterList list;
    list.RealTime = sources.RealTime;
    list.ThirdGeneration = sources.ThirdGeneration;
    for (int kind = 0; kind < FixedItems; ++kind)
        list.Items << FixedParameterText(kind, sources);
    // Items and ChannelNumbers grow together, which is what lets item 43 + i be looked up as
    // ChannelNumbers[i].
    for (const auto& channel : sources.Channels) {
        list.Items << channel.Text;
        list.ChannelNumbers.push_back(channel.Number);
    }
    // Taken before the speed columns are added, so it marks where they begin. With two channels it
    // is 43 + 2 = 45.
    list.ChannelItemsEnd = int(list.Items.size());
    for (int n = 1; n <= TTestConditions::SpeedColumnCount; ++n) {
        // Unused columns leave no gap in the list, so the original number has to be kept beside
        // it. With only columns 2 and 5 used, SpeedColumnNumbers is {2, 5}.
        if (!sources.SpeedColumnUsed[size_t(n - 1)])
            continue;
        list.Items << sources.SpeedColumnNames[size_t(n - 1)];
        list.SpeedColumnNumbers.push_back(n);
    }
    list.SpeedColumnItems = int(list.SpeedColumnNumbers.size());
    list.LastFixedItem = list.ChannelItemsEnd - 1;
    // All ten stores are listed, named or not, so their rows can be computed without a search. The
    // name is joined on after arg() has run, so a "%1" within it stays as typed.
    for (int n = 1; n <= 10; ++n)
        list.Items << QStringLiteral("MS:%1 - ").arg(n, 2, 10, QLatin1Char('0')) + sources.MemoryStoreNames[size_t(n - 1)];
    return list;
}

int ItemForKind(const TColumnParameterList& list, int kind)
{
    // For the fixed parameters the kind and the row are the same number.
    if (kind >= 0 && kind < FixedItems)
        return kind;
    // Gives the row of a channel or speed column from its own number: the part's first row plus
    // the position in the number table, or -1 when it isn't listed. The first match wins if a
    // number occurs twice.
    const auto find = [](const std::vector<int>& numbers, int number, int first) {
        const auto at = std::find(numbers.begin(), numbers.end(), number);
        return at == numbers.end() ? -1 : first + int(at - numbers.begin());
    };
    // With channels {2, 5}, file kind 47 means channel 5, found at position 1, so the row is 43 +
    // 1 = 44.
    if (ColumnKind::IsFileExtraKind(kind))
        return find(list.ChannelNumbers, kind - 42, FixedItems);
    if (ColumnKind::IsLiveExtraKind(kind))
        return find(list.ChannelNumbers, kind - ColumnKind::LiveExtraFirst, FixedItems);
    if (ColumnKind::IsSpeedColumnKind(kind))
        return find(list.SpeedColumnNumbers, kind - 200, list.ChannelItemsEnd);
    if (ColumnKind::IsMemoryStoreKind(kind))
        return list.ChannelItemsEnd + list.SpeedColumnItems + kind - ColumnKind::MemoryStoreFirst;
    return -1;
}

int KindForItem(const TColumnParameterList& list, int item, int* liveChannel)
{
    // Cleared before any return, so the caller never keeps an old slot when the item isn't a live
    // channel.
    if (liveChannel != nullptr)
        *liveChannel = 0;
    // No selection (-1) or a row past the end counts as a blank column, which also keeps the table
    // lookups below in range.
    if (item < 0 || item >= list.Items.size())
        return ColumnKind::Blank;
    if (item < FixedItems)
        return item;
    if (item < list.ChannelItemsEnd) {
        const int number = list.ChannelNumbers[size_t(item - FixedItems)];
        // Kinds 101..131 hold live slots 1..31; the engine reads slot n from the window's channel n.
        if (list.RealTime && list.ThirdGeneration && number < 32) {
            if (liveChannel != nullptr)
                *liveChannel = number;
            return ColumnKind::LiveExtraFirst + number;
        }
        // Slot 32 fails the test above and comes here too: it gets 42 + 32 = 74, and liveChannel
        // stays 0.
        return 42 + number;
    }
    // With channels ending at 45 and speed columns {2, 5}, item 46 is position 1, so the kind is
    // 200 + 5 = 205.
    if (item < list.ChannelItemsEnd + list.SpeedColumnItems)
        return 200 + list.SpeedColumnNumbers[size_t(item - list.ChannelItemsEnd)];
    // What remains is a memory store, as the range was checked above. This is the exact reverse of
    // the store case in ItemForKind.
    return ColumnKind::MemoryStoreFirst + item - list.ChannelItemsEnd - list.SpeedColumnItems;
}

int RuleKindForItem(const TColumnParameterList& list, int item)
{
    // Extra channels keep their row number here, not their stored kind, so the result must not be
    // written to a column.
    return isMemoryStoreItem(list, item) ? KindForItem(list, item) : item;
}

TOptionState OptionRules(const TColumnParameterList& list, int item)
{
    int k = RuleKindForItem(list, item);
    if (k > list.LastFixedItem && k <= list.LastFixedItem + 10)
        k = k + 1000 - list.LastFixedItem;
    TOptionState state;
    const auto set = [&state](std::initializer_list<Option> options, bool on) {
        for (Option o : options)
            state.Enabled[size_t(o)] = on;
    };
    const bool store = k >= ColumnKind::MemoryStoreFirst && k <= ColumnKind::MemoryStoreLast;
    // Text and store columns start with every box off. A store then gets back only the deviation
    // and the column average.
    if (ColumnKind::IsTextKind(k) || store) {
        state.Enabled.fill(false);
        if (store)
            set({StdDev, ShowColumnAverage}, true);
    } else {
        state.Enabled.fill(true);
        const auto in = [k](std::initializer_list<int> kinds) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
        // Decides who keeps all nine boxes. Of the kinds that reach this test, 4 keeps them all,
        // while 2 loses the six minimum, maximum and average boxes but keeps delta, column average
        // and deviation.
        const bool channelLike = k > 3 && !in({5, 8, 9, 10, 13, 14, 22, 23}) && k < list.ChannelItemsEnd;
        if (!channelLike) {
            set({Max, Min, MaxBetweenLines, MinBetweenLines, AvgFromStart, AvgBetweenLines}, false);
            if (in({3, 5, 22, 23}) || k >= list.ChannelItemsEnd)
                set({Delta}, false);
            if (in({3, 5, 22, 23})) {
                set({ShowColumnAverage, StdDev}, false);
                // Disabling a box doesn't clear its tick, so the caller is told separately to
                // untick these two.
                state.Untick[size_t(ShowColumnAverage)] = true;
                state.Untick[size_t(StdDev)] = true;
            }
        }
    }
    constexpr std::array<int, 9> noFactors{0, 1, 3, 5, 9, 10, 15, 22, 23};
    // The multiplier is decided apart from the boxes, so a memory store, whose boxes are mostly
    // off, still allows it.
    state.MultiplierEnabled = std::find(noFactors.begin(), noFactors.end(), k) == noFactors.end();
    return state;
}

bool IsExclusiveStatistic(Option option)
{
    return Tags[size_t(option)] != nullptr;
}

QString StatisticTag(Option option)
{
    if (!IsExclusiveStatistic(option))
        return {};
    // "Min" and "Max" are shared with other windows that show them bare; the label always brackets a tag.
    const QString text = Translations::tr(Tags[size_t(option)]);
    return text.startsWith(QLatin1Char('(')) ? text : bracketed(text);
}

QString LabelWithTag(const QString& label, Option option, bool on)
{
    const QString tag = StatisticTag(option);
    // An option without a tag leaves the label as it is.
    if (tag.isEmpty())
        return label;
    QString text = label;
    if (on) {
        // Ticking twice adds the tag once, and unticking removes every occurrence. Only this
        // option's own tag is touched, so when the user switches statistics the caller must also
        // untick the previous one.
        if (!text.contains(tag))
            text += tag;
    } else {
        text.remove(tag);
    }
    return text;
}

QString CleanLabel(const QString& label)
{
    QString text = label;
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Extra lines are dropped from the end: of five lines the first three remain. An empty label
    // splits into one empty line and comes back empty.
    while (lines.size() > 3)
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

int HeaderWidth(int textWidth, bool statisticsRows)
{
    constexpr int Minimum = 64;
    constexpr int WithStatistics = 78;
    const int width = std::max(textWidth + 12, Minimum);
    // The wider value replaces only the exact minimum. A text of 52 gives 64 and becomes 78 with
    // statistics rows, while 53 gives 65 and stays 65.
    return width == Minimum && statisticsRows ? WithStatistics : width;
}

void StoreColumn(const TColumnParameterList& list, const TColumnChoice& choice, TColumnData& column)
{
    int liveChannel = 0;
    const int kind = KindForItem(list, choice.Item, &liveChannel);
    // The kind is set before the other fields, so the values from the choice are the last ones
    // written. An unchanged kind skips SetKind.
    if (column.Kind != kind)
        column.SetKind(kind);
    column.AutoText = ColumnKind::IsTextKind(kind) ? choice.AutoText : 0;
    column.LiveChannel = liveChannel;
    column.Label = choice.Label;
    // The options are copied as given, without asking OptionRules, so the caller must already have
    // cleared those the item doesn't allow.
    column.ShowStdDev = choice.Options[StdDev];
    column.AvgFromStart = choice.Options[AvgFromStart];
    column.AvgBetweenLines = choice.Options[AvgBetweenLines];
    column.Min = choice.Options[Min];
    column.Max = choice.Options[Max];
    column.Delta = choice.Options[Delta];
    column.ShowColumnAverage = choice.Options[ShowColumnAverage];
    column.MinBetweenLines = choice.Options[MinBetweenLines];
    column.MaxBetweenLines = choice.Options[MaxBetweenLines];
    column.Multiplier = choice.Multiplier;
    column.Offset = choice.Offset;
}

std::array<bool, OptionCount> OptionsOf(const TColumnData& column)
{
    // Filled by position, so the order must match Option. All entries are bool, and the compiler
    // wouldn't notice a swap.
    return {column.ShowStdDev, column.AvgFromStart,      column.AvgBetweenLines, column.Min,           column.Max,
            column.Delta,      column.ShowColumnAverage, column.MinBetweenLines, column.MaxBetweenLines};
}
} // namespace ColumnSetup
