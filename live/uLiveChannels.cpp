/*
 * Builds the lists of channels a live window can show, as tags with captions, and works out the
 * tag and caption of a window when the language or the available channels change. The tag
 * identifies a channel throughout, while captions are made from it on request in the current
 * language. Captions also serve as keys: an open window's caption is compared with the
 * translations or with the available channels to find out what it shows, so the format used to
 * build a caption must match the one used to recognise it.
 */
#include "uLiveChannels.h"

#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"
#include "link/uComms.h"
#include "platform/Translations.h"

namespace
{
struct FixedItem {
    int Tag;
    const char* Key; ///< translation key, or nullptr for the untranslated text
    const char* Text;
};

constexpr FixedItem FixedItems[] = {
    {0, "IDS_LW_SATELLITES", nullptr},     {1, "IDS_TIME", nullptr},
    {2, "IDS_LW_LATITUDE", nullptr},       {3, "IDS_LW_LONGITUDE", nullptr},
    {4, "IDS_LW_SPEED", nullptr},          {5, "IDS_HEADING", nullptr},
    {6, "IDS_LW_HEIGHT", nullptr},         {7, "IDS_LW_VERTVEL", nullptr},
    {8, "IDS_GPSLONGACC", nullptr},        {9, "IDS_GPSLATACC", nullptr},
    {16, "IDS_GLONASSSATS", nullptr},      {17, "IDS_GPSSATS", nullptr},
    {18, "IDS_YAW", nullptr},              {21, "IDS_DRIFT", nullptr},
    {22, "IDS_IMUKALMANSTATUS", nullptr},  {23, "IDS_SOLUTIONTYPE", nullptr},
    {24, "IDS_LW_SPEEDQUALITY", nullptr},  {26, nullptr, "CF Buffer"},
    {27, "IDS_LW_MEMORYUSED", nullptr},    {28, "IDS_LW_TRIGGERTIME", nullptr},
    {30, "IDS_LW_DGPS", nullptr},          {31, "IDS_BRAKETRIGGER", nullptr},
    {70, "IDS_LW_SPEEDSF", nullptr},       {71, "IDS_LW_SPEEDFINISH", nullptr},
    {72, "IDS_LW_SPEEDSPLIT", nullptr},    {100, "IDS_LW_CRCERRORS", nullptr},
    {101, "IDS_LW_CANCRCERRORS", nullptr}, {102, "IDS_DISTANCE", nullptr},
    {103, "IDS_LW_LONGACC", nullptr},      {104, "IDS_LW_LATACC", nullptr},
    {105, "IDS_LW_CLDEVIATION", nullptr},  {106, "IDS_RADIUSOFTURN", nullptr},
    {107, "IDS_LW_RXCOUNT", nullptr},
};

bool isExtraChannelWindow(int tag, int model)
{
    // Tags 32 to 64 belong to extra channels on any model, and tags 12 to 15 only on model 1.
    return (tag >= 32 && tag <= 64) || (model == 1 && tag >= 12 && tag <= 15);
}
} // namespace

QString ChannelItemCaption(int tag)
{
    for (const FixedItem& item : FixedItems)
        if (item.Tag == tag)
            return item.Key != nullptr ? Translations::tr(item.Key) : QString::fromLatin1(item.Text);
    return QString();
}

QString CaptionInLanguage(int tag, const QString& caption)
{
    // A caption is translated only if it equals the item's text in one of the languages. Any other
    // caption, and that of an untranslated item such as tag 26, comes back unchanged.
    for (const FixedItem& item : FixedItems)
        if (item.Tag == tag && item.Key != nullptr && Translations::everyLanguage(item.Key).contains(caption))
            return Translations::tr(item.Key);
    return caption;
}

QList<int> StandardChannelTags()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 24, 22, 28, 27, 30, 31};
}

QList<int> CalculatedChannelTags()
{
    return {102, 103, 104, 105, 106};
}

QList<int> LapTimingChannelTags()
{
    return {70, 71, 72};
}

std::vector<TChannelItem> OptionalStandardChannels(quint32 mask1, int model)
{
    struct Condition {
        int Tag;
        quint32 Bit;
        int Model; ///< -1 any model; 12 means models 1 and 2
    };
    // The items are listed in this order, not by tag. Bit 0x400000 appears twice: on model 8 it
    // adds both tag 18 and tag 22, on other models tag 22 alone.
    static constexpr Condition Conditions[] = {
        {23, 0x800000, 12}, {21, 0x200000, 8}, {18, 0x400000, 8}, {8, 0x100, -1},         {9, 0x200, -1},
        {16, 0x10000, -1},  {17, 0x20000, -1}, {22, 0x400000, -1}, {26, 0x4000000, -1},
    };
    std::vector<TChannelItem> items;
    for (const Condition& c : Conditions) {
        const bool modelFits = c.Model == -1 || (c.Model == 12 ? (model == 1 || model == 2) : model == c.Model);
        if (modelFits && (mask1 & c.Bit) != 0)
            items.push_back({c.Tag, ChannelItemCaption(c.Tag)});
    }
    return items;
}

QString AvailableChannelCaption(const TAvailableCAN& entry)
{
    return entry.Name + QStringLiteral(" (") + entry.Units + QStringLiteral(")") + QStringLiteral(" - ") +
           entry.ModuleSerial;
}

std::vector<TChannelItem> CanChannelItems(const TComms& comms, const TGlobalVariables& globals)
{
    std::vector<TChannelItem> items;
    // Channels reported by the link take precedence; the channels in the global data are used only
    // when there are none.
    if (!comms.AvailableChannels.isEmpty()) {
        for (const TAvailableCAN& entry : comms.AvailableChannels)
            items.push_back({entry.ChannelTag, AvailableChannelCaption(entry)});
        return items;
    }
    // In real-time mode the list stays empty rather than show channels from the global data.
    if (globals.RealTimeMode)
        return items;
    for (int j = 1; j <= 32; ++j) {
        const TCANChannelData* channel = globals.CANChannel(j);
        // The first missing or unnamed channel ends the list, so later ones aren't looked at. With
        // channels 1 and 2 named and 3 empty, the tags are 32 and 33.
        if (channel == nullptr || channel->Name.isEmpty())
            break;
        items.push_back({31 + j, channel->Name + QStringLiteral(" (") + channel->Units + QLatin1Char(')')});
    }
    return items;
}

std::vector<TChannelItem> MathsChannelItems()
{
    std::vector<TChannelItem> items;
    // Gives the tags 121 to 125.
    for (int n = 1; n <= 5; ++n)
        items.push_back({120 + n, Translations::tr("IDS_MATHSCHANNEL") + QLatin1Char(' ') + QString::number(n)});
    return items;
}

std::vector<TChannelItem> MemoryStoreItems()
{
    std::vector<TChannelItem> items;
    // Stores are numbered from 1 in tags and captions but from 0 in the array, so M1 has tag 1001
    // and element 0.
    for (int n = 1; n <= MemoryStoreCount; ++n)
        items.push_back({1000 + n, QStringLiteral("M%1 - ").arg(n) + MemoryStores[std::size_t(n - 1)].Name});
    return items;
}

TRetitle RetitleChannel(int tag, const QString& caption, const QList<TAvailableCAN>& available, bool realTime,
                        int model)
{
    if (!isExtraChannelWindow(tag, model))
        return {tag, caption};
    // With no channels available, a real-time window falls back to tag 100 with an empty caption;
    // otherwise it keeps what it had.
    if (available.isEmpty())
        return realTime ? TRetitle{100, QString()} : TRetitle{tag, caption};
    // The caption is tried before the tag, because it includes the module serial and so still
    // finds the same channel after its tag has changed.
    for (const TAvailableCAN& entry : available)
        if (AvailableChannelCaption(entry) == caption)
            return {entry.ChannelTag, caption};
    // No caption matched, so the window keeps its tag and takes the name and units of the channel
    // now using it, without the serial.
    for (const TAvailableCAN& entry : available)
        if (entry.ChannelTag == tag)
            return {tag, entry.Name + QStringLiteral(" (") + entry.Units + QLatin1Char(')')};
    return {100, QString()};
}
