// Feeds arbitrary answers to the read of a multi-function display, as its exchanges over the module bus hand
// them back: the first input byte is the exchange after which the user's Abort is set (0: never), then every
// exchange takes the next 8 bytes as the display's answer, and fails once fewer are left. A read that finishes
// leaves an image that holds together (names of ten characters, categories and CAN names within what was read,
// a display file written from it reads back), and the gate download that an Apply can ask for afterwards reads
// the gates from the answers left without harm.
#include "core/uGlobal_Variables.h"
#include "modules/uMFDConfigRecords.h"
#include "modules/uMFDSequences.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzDisplayAnswers
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

class FuzzDisplayBus : public MFD::IDisplayBus
{
public:
    FuzzDisplayBus(QByteArrayView answers, int abortAfter) : m_answers(answers), m_abortAfter(abortAfter) {}

    std::optional<QByteArray> Exchange(const QByteArray& data) override
    {
        require(!data.isEmpty() && data.size() <= MFD::ReplyBytes);
        ++m_exchanges;
        if (m_abortAfter > 0 && m_exchanges >= m_abortAfter)
            Abort = true;
        if (m_answers.size() < MFD::ReplyBytes)
            return std::nullopt;
        const QByteArray answer = m_answers.first(MFD::ReplyBytes).toByteArray();
        m_answers = m_answers.sliced(MFD::ReplyBytes);
        return answer;
    }

    bool Abort = false;

private:
    QByteArrayView m_answers;
    int m_abortAfter;
    int m_exchanges = 0;
};

void checkImage(const MFD::TMFDInfo& info)
{
    require(info.Version >= MFD::OldestVersion);
    require(info.Parameters.size() == qsizetype(info.ParameterCount) + 1);
    for (const QByteArray& name : info.Parameters)
        require(name.size() == MFD::NameChars);
    for (int code = 0; code < 256; ++code) {
        (void)info.SlotName(std::uint8_t(code), false);
        (void)info.SlotName(std::uint8_t(code), true);
    }
    for (const MFD::Category category : {MFD::Category::General, MFD::Category::Accel, MFD::Category::Brake,
                                         MFD::Category::Lap}) {
        if (const auto range = info.CategoryRange(category))
            require(range->first >= 0 && range->first <= range->second && range->second < info.Parameters.size());
        (void)info.CategoryNames(category);
    }
    require(info.CANNameList().size() <= MFD::MaxCANParameters);
    for (const double lap : info.LapTimes)
        require(std::isfinite(lap));
    require(info.PresetWork.size() == MFD::PresetWorkBytes);

    const MFD::TFileOutcome file = MFD::ReadDisplayRecords(MFD::WriteDisplayRecords(info), info);
    require(file.Info.has_value());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzDisplayBus bus(QByteArrayView(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), data[0]);
    MFD::TDisplayExchange exchange(bus);
    MFD::TMFDInfo info;
    int steps = 0;
    MFD::TSequenceHooks hooks;
    hooks.Progress = [&steps](const QString& text) {
        require(!text.isEmpty());
        ++steps;
    };
    hooks.Abort = &bus.Abort;
    MFD::TMFDReader reader(exchange, info, hooks);
    const MFD::TOutcome outcome = reader.Run();
    if (outcome != MFD::TOutcome::Done)
        return 0;
    checkImage(info);

    MFD::TApplyRequests requests;
    requests.Sync = MFD::TSplitSync::Download;
    TSplitInfo splits;
    splits.Splits.resize(21);
    MFD::TMFDApplier applier(exchange, info, requests, &splits, hooks);
    if (applier.DownloadSplits()) {
        require(requests.Sync == MFD::TSplitSync::None);
        for (const MFD::TSplitPositions& gate : info.Splits)
            for (const double coordinate : gate)
                require(std::isfinite(coordinate));
    }
    return 0;
}
} // namespace FuzzDisplayAnswers
