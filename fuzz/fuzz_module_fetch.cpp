// Feeds arbitrary bytes to the decoder of a module's fetch answer and, when it takes them, to the decoding of
// every parameter group into a module slot and to the live values. The answer's text is compared without
// regard to case, the data taken must be the 8 bytes at their place, names and units stay within their
// lengths and end at their first zero, and live values are always finite.
#include "loggersetup/uLoggerSettings.h"
#include "modules/uModuleBusFrames.h"

#include <cmath>
#include <cstdlib>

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

    for (const bool packed : {false, true}) {
        const auto [even, odd] = ModuleBusFrames::DecodeLiveValues(input, packed);
        require(std::isfinite(even) && std::isfinite(odd));
    }
    return 0;
}
