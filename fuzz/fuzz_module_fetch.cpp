// Feeds arbitrary bytes to the decoder of a module's fetch answer and, when it takes them, to the decoding of
// every parameter group into a module slot, to the live values, and to what the channel dialogs read back from
// the words a group read left (frequency settings, fuel factors, frequency ranges, items, presets). The
// answer's text is compared without regard to case, the data taken must be the 8 bytes at their place, names
// and units stay within their lengths and end at their first zero, live values are always finite, and what the
// dialogs read back lies in their lists and is written back to the words it came from.
#include "loggersetup/uLoggerSettings.h"
#include "modules/uModuleBusFrames.h"
#include "modules/uModuleChannelSettings.h"

#include <cmath>
#include <cstdlib>

namespace FuzzModuleFetch
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkText(const QString& text, int limit)
{
    require(text.size() <= limit);
    require(!text.contains(QChar(0)));
}

// The frequency module dialog's settings of a channel, written back and read again, are the same.
void frequencySettings(const TModuleChannel& read, int index)
{
    using namespace ModuleChannelSettings;
    const TFrequencySettings settings = ReadFrequencySettings(read, index);
    require(settings.SpeedSource >= 0 && settings.SpeedSource <= 2);
    require(settings.Smoothing >= 0 && settings.Smoothing <= 0xFFF);
    require(std::isfinite(settings.PulsesPerCC) && settings.PulsesPerCC > 0);
    TModuleChannel channel = read;
    float scale = channel.GetScale();
    StoreFrequencySettings(channel, index, settings, scale);
    const TFrequencySettings again = ReadFrequencySettings(channel, index);
    require(again.Mode == settings.Mode && again.PulsesPerRev == settings.PulsesPerRev &&
            again.WheelDiameter == settings.WheelDiameter && again.CounterReset == settings.CounterReset);
    if (settings.Smoothing <= 1000)
        require(again.SpeedSource == settings.SpeedSource && again.Smoothing == settings.Smoothing);
}

void readBack(const TCorvantisModule& module)
{
    using namespace ModuleChannelSettings;
    for (std::size_t k = 0; k < module.Channels.size(); ++k) {
        const TModuleChannel& channel = module.Channels[k];
        const int index = static_cast<int>(k);
        frequencySettings(channel, index);
        const QString units = channel.UnitsText();
        for (const int fuel : {1, 2}) {
            const double factor = ReadBackFactor(fuel, units);
            require(std::isfinite(factor) && factor > 0);
            const double pulses = PulsesPerCC(channel.GetScale(), factor);
            require(std::isfinite(pulses) && pulses > 0);
        }
        (void)FlowRateChannels(units);
        const std::uint16_t word1 = channel.GetParameter(1);
        const int range = FrequencyRange(word1, index);
        require(range >= -1 && range < RangeCount);
        if (range >= 0) {
            const int stored = index == 8 ? (word1 & 0xFF) : (word1 >> 8);
            require(stored >= RangeCount || StoreFrequencyRange(word1, index, range) == word1);
        }
        for (const int items : {1, 2, 3}) {
            const int item = ItemOfWord(channel.GetParameter(1), items);
            require(item >= 0 && item < items);
        }
        const int preset = PresetOfUnits(units);
        require(preset >= 0 && preset <= UserDefinedPreset);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> answer = ModuleBusFrames::DecodeFetchAnswer(input);
    if (answer) {
        require(input.size() >= ModuleBusFrames::FetchAnswerLength);
        require(*answer == input.sliced(18, 8));
        QByteArray upper = input.toByteArray();
        for (qsizetype i = 4; i < 16; ++i)
            if (upper[i] >= 'a' && upper[i] <= 'z')
                upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
        require(ModuleBusFrames::DecodeFetchAnswer(upper) == answer);
    }
    const QByteArray groupData = answer ? *answer : input.first(std::min<qsizetype>(input.size(), 8)).toByteArray();

    TCorvantisModule module;
    module.MakeChannels(size % 17);
    const int channel = static_cast<int>(size % 19) - 1;
    for (int group = 0; group <= 9; ++group)
        ModuleBusFrames::DecodeGroup(module, channel, group, groupData);
    for (const TModuleChannel& ch : module.Channels) {
        checkText(ch.NameText(), TModuleChannel::NameLength);
        checkText(ch.UnitsText(), TModuleChannel::UnitsLength);
        require(!std::isnan(ch.GetScale()) && !std::isnan(ch.GetOffset()));
    }
    (void)ModuleBusFrames::ExtraGroupData(module, channel);
    readBack(module);

    for (const bool packed : {false, true}) {
        const auto [even, odd] = ModuleBusFrames::DecodeLiveValues(input, packed);
        require(std::isfinite(even) && std::isfinite(odd));
    }
    return 0;
}
} // namespace FuzzModuleFetch
