// Feeds arbitrary bytes to the decoders of the logger's answers to the set-up's questions: the health check's
// memory card information and RAM test, the internal A/D channels' naming records (settings memory), their live
// readings (command 31) and the calibration's readings (command 29). Nothing may read outside the answer; a card
// answer of full length always decodes into its thirteen report lines; a record read and written again is the
// same record; a scale shown in the set-up reads back as the same single in both decimal conventions.
#include "loggersetup/uHealthCheck.h"
#include "loggersetup/uInternalADChannels.h"
#include "loggersetup/uInternalADRecord.h"

#include <QLocale>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzLoggerAnswers
{
namespace
{
constexpr qsizetype CardPayload = 73; // status byte to the last geometry byte

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void card(QByteArrayView reply)
{
    for (const int revision : {20, 21, 40}) {
        const std::optional<TCFType> decoded = DecodeCardInfo(reply, revision);
        require(decoded.has_value() == (reply.size() >= CardPayload));
        if (decoded) {
            require(decoded->Lines().size() == 13);
            require(decoded->Identification.size() == 41 && decoded->SecondText.size() == 9);
        }
    }
    require(!RamTestText(reply.toByteArray()).isEmpty());
}

void checkNumberText(float value)
{
    if (!std::isfinite(value))
        return;
    const QLocale before;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        const std::optional<float> again = ParseIntADNumber(IntADNumberText(value));
        require(again.has_value() && *again == value);
    }
    QLocale::setDefault(before);
}

void records(QByteArrayView bytes)
{
    // The four records as the settings memory holds them, one channel's stride apart.
    for (qsizetype at = 0; at + IntAD::RecordSize <= std::min<qsizetype>(bytes.size(), 4 * IntAD::ChannelStride);
         at += IntAD::ChannelStride) {
        const std::optional<TIntADRecord> record = DecodeIntADRecord(bytes.sliced(at, IntAD::RecordSize));
        require(record.has_value());
        require(record->Name.size() <= IntAD::NameLength && record->Units.size() <= IntAD::UnitsLength);
        require(!record->Name.contains(QChar(0)) && !record->Units.contains(QChar(0)));
        const QByteArray written = EncodeIntADRecord(*record);
        require(written.size() == IntAD::RecordSize);
        const std::optional<TIntADRecord> again = DecodeIntADRecord(written);
        require(again && again->Name == record->Name && again->Units == record->Units);
        require(std::bit_cast<std::uint32_t>(again->Scale) == std::bit_cast<std::uint32_t>(record->Scale));
        require(std::bit_cast<std::uint32_t>(again->Offset) == std::bit_cast<std::uint32_t>(record->Offset));
        checkNumberText(record->Scale);
        checkNumberText(record->Offset);
    }
    require(!DecodeIntADRecord(bytes.first(std::min<qsizetype>(bytes.size(), IntAD::RecordSize - 1))).has_value());
    const QString name = InternalADName(bytes);
    require(name.size() <= InternalAD::NameLength && !name.contains(QChar(0)));
}

void liveValues(QByteArrayView statusAndData)
{
    for (int channel = -1; channel <= IntAD::Channels; ++channel) {
        const std::optional<float> value = DecodeIntADLiveValue(statusAndData, channel);
        require(!value || (channel >= 0 && channel < IntAD::Channels));
        require(!IntADLiveText(value).isEmpty());
    }
}

void calibration(QByteArrayView statusAndData)
{
    const std::optional<std::array<double, 4>> low = DecodeCalibrationReading(statusAndData);
    if (!low)
        return;
    const std::array<double, 4> high =
        DecodeCalibrationReading(statusAndData.sliced(std::min<qsizetype>(statusAndData.size() - 33, 8)))
            .value_or(*low);
    const std::array<TChannelVerdict, 4> verdicts = CheckCalibration(*low, high);
    (void)FailedChannels(verdicts);
    for (int c = 0; c < InternalAD::Channels; ++c) {
        const auto values = CalibrationValues(5.0, 12.0, (*low)[std::size_t(c)], high[std::size_t(c)]);
        if (!values)
            continue;
        require(std::isfinite(values->Gain) && std::isfinite(values->Offset));
        require(CalibrationWrites(c, *values).size() == 16);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    card(bytes);
    records(bytes);
    liveValues(bytes);
    calibration(bytes);
    return 0;
}
} // namespace FuzzLoggerAnswers
