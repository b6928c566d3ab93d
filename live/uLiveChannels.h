#pragma once
// The channel items the live windows offer: the fixed items of each channel group with their translated
// captions, the optional standard channels the stream carries, the named extra channels of the logger or
// the loaded file, the maths channels and the memory stores, and the re-titling of a window on an extra
// channel after the channel names changed.
#include <QList>
#include <QString>

#include <vector>

class TComms;
class TGlobalVariables;
struct TAvailableCAN;

/// One channel item: its tag and caption.
struct TChannelItem {
    int Tag = 0;
    QString Caption;
    bool operator==(const TChannelItem&) const = default;
};

/// The translated caption of a fixed channel item; empty for a tag without one.
[[nodiscard]] QString ChannelItemCaption(int tag);

/// A stored window caption in the user's language: a fixed item's caption in any language, which the program
/// gave the window, becomes the caption of the window's item in the language now chosen; any other caption
/// (one the user chose) is returned as it is.
[[nodiscard]] QString CaptionInLanguage(int tag, const QString& caption);

/// The fixed items of each group, in menu order.
[[nodiscard]] QList<int> StandardChannelTags();
[[nodiscard]] QList<int> CalculatedChannelTags();
[[nodiscard]] QList<int> LapTimingChannelTags();

/// The optional standard channels for presence mask 1 and the logger model, in menu order.
[[nodiscard]] std::vector<TChannelItem> OptionalStandardChannels(quint32 mask1, int model);
/// The named extra channels of the connected logger, or without one (file source) the loaded file's named
/// CAN channels.
[[nodiscard]] std::vector<TChannelItem> CanChannelItems(const TComms& comms, const TGlobalVariables& globals);
/// The five maths channels.
[[nodiscard]] std::vector<TChannelItem> MathsChannelItems();
/// The ten memory stores.
[[nodiscard]] std::vector<TChannelItem> MemoryStoreItems();
/// The caption of an available channel entry: name (units) - module serial.
[[nodiscard]] QString AvailableChannelCaption(const TAvailableCAN& entry);

/// A window's tag and caption after the channel names changed.
struct TRetitle {
    int Tag = 0;
    QString Caption;
};
[[nodiscard]] TRetitle RetitleChannel(int tag, const QString& caption, const QList<TAvailableCAN>& available,
                                      bool realTime, int model);
