/*
 * A group exchange takes two logger commands: a request that names module, group and channel, then
 * a fetch whose reply carries the module's eight bytes. Both run inside one conversation, and a
 * failed command gets one more try unless the user aborted or the link refused. A write's echo is
 * compared with the bytes sent before anything is decoded, so the settings model changes only
 * after a confirmed answer. Live values use the same single-command path, but starting, fetching
 * and stopping are separate calls that the caller puts in order.
 */
#include "uModuleTransaction.h"

#include "link/uCommandLayer.h"
#include "loggersetup/uLoggerSettings.h"

using namespace ModuleBusFrames;

namespace
{
constexpr std::uint8_t Accepted = 1;
constexpr int RequestFirstWaits = 1;
constexpr int RequestSecondWaits = 2;
constexpr int LiveReadyTries = 2;

TLinkResult<QByteArray> failure(LinkVerdict verdict, const TLinkMessage* message = nullptr)
{
    TLinkResult<QByteArray> result;
    result.Status.Verdict = verdict;
    if (message)
        result.Status.Messages << *message;
    return result;
}
} // namespace

TModuleExchange::TModuleExchange(TCommandLayer& layer, TZAVO_Info& info) : m_layer(layer), m_info(info) {}

// The slot range is tested first because Module(slot) is looked up only once it holds; the serial
// must fit too, since it becomes part of the bus identifier.
bool TModuleExchange::validSlot(int slot) const
{
    return slot >= 1 && slot <= TZAVO_Info::SlotCount && m_info.Module(slot).SerialNumber <= MaxSerial;
}

// Swaps a failed result, messages included, for a bare Aborted verdict once Abort is set. A
// success passes through unchanged even then.
TLinkResult<QByteArray> TModuleExchange::quiet(TLinkResult<QByteArray> result) const
{
    // The user's Abort ends the exchange without a word.
    if (!result.ok() && m_layer.AbortRequested())
        return failure(LinkVerdict::Aborted);
    return result;
}

TLinkResult<QByteArray> TModuleExchange::ModuleRequest(const TModuleRequest& request)
{
    const bool fetch = request.Command == FetchCommand;
    const QByteArray data =
        fetch ? FetchData(request.LengthByte, request.Identifier, request.Data) : RequestData(request.Identifier);
    const int frameLength = fetch ? FetchFrameLength(request.LengthByte) : RequestFrameLength;
    TCommandResult reply = m_layer.SendRequest(request.Command, static_cast<quint8>(frameLength), data,
                                               request.ShowErrors, true, request.Waits, request.ReplyLength);
    if (!reply.ok())
        return quiet(reply);
    // Requests and short fetch replies carry just a status, so their first byte decides. The ready
    // step of FetchLiveValues ends here too, through its shorter ReplyLength.
    if (!fetch || request.ReplyLength != FetchReplyLength) {
        if (reply.Value.isEmpty() || static_cast<std::uint8_t>(reply.Value[0]) != Accepted)
            return quiet(failure(LinkVerdict::Failed));
        return reply;
    }
    // The logger can answer the command properly while its reply holds no module answer; that case
    // gets the verdict Incorrect, which twice() tries again.
    std::optional<QByteArray> answer = DecodeFetchAnswer(reply.Value);
    if (!answer) {
        m_layer.Log(QStringLiteral("No module answer"));
        const TLinkMessage message =
            TLinkMessage::error("IDS_NOMODULERESPONSE", QStringLiteral(" :- %1").arg(request.Serial));
        return quiet(failure(LinkVerdict::Incorrect, request.ShowErrors ? &message : nullptr));
    }
    return {*answer, {}};
}

// The request is taken by value, so the changed ShowErrors and Waits never reach the caller's
// copy, which transaction() reuses for its fetch.
TLinkResult<QByteArray> TModuleExchange::twice(TModuleRequest request, int secondWaits)
{
    request.ShowErrors = false;
    TLinkResult<QByteArray> first = ModuleRequest(request);
    // Aborted and Refused return at once: a second try would go against the user's Abort or run
    // into the exchange that is still waiting.
    if (first.ok() || first.Status.Verdict == LinkVerdict::Aborted || first.Status.Verdict == LinkVerdict::Refused)
        return first;
    request.ShowErrors = true;
    request.Waits = secondWaits;
    return ModuleRequest(request);
}

TLinkResult<QByteArray> TModuleExchange::ModuleTransaction(int slot, int channel, int waits, QByteArrayView data,
                                                           int count, int flags)
{
    return transaction(slot, channel, waits, data, count, flags, true);
}

// A read sends its payload as well, because the payload names the address; the count is therefore
// GroupBytes in both directions.
TLinkResult<QByteArray> TModuleExchange::ModuleMemoryTransaction(int slot, QByteArrayView payload, bool write)
{
    return transaction(slot, 1, ParameterWaits, payload, GroupBytes, ConfigGroup | (write ? WriteGroupFlag : 0),
                       false);
}

TLinkResult<QByteArray> TModuleExchange::transaction(int slot, int channel, int waits, QByteArrayView data, int count,
                                                     int flags, bool decode)
{
    // Held until the function returns, so no other exchange can put its frames between the request
    // and its fetch.
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return failure(LinkVerdict::Refused);
    if (!validSlot(slot) || channel < 1 || channel > Channels || count < 0 || count > GroupBytes)
        return failure(LinkVerdict::Failed);
    TCorvantisModule& module = m_info.Module(slot);
    const std::uint32_t identifier = Identifier(module.SerialNumber, flags, channel);

    TModuleRequest request;
    request.Identifier = identifier;
    request.Serial = module.SerialNumber;
    request.Waits = RequestFirstWaits;
    TLinkResult<QByteArray> step = twice(request, RequestSecondWaits);
    if (!step.ok())
        return step;

    request.Identifier = identifier | FetchFlag;
    request.Command = FetchCommand;
    request.Waits = waits;
    // The length byte joins the count and the exchange flag: a write of 8 bytes gives 0x88, a
    // plain read 0x80.
    request.LengthByte = static_cast<std::uint8_t>(count | ParameterExchange);
    // Data longer than count is cut and shorter data is filled with zeros, so the frame carries
    // exactly count bytes: 3 bytes with a count of 8 gain five zeros.
    request.Data = data.first(std::min<qsizetype>(data.size(), count)).toByteArray();
    request.Data.append(count - request.Data.size(), '\0');
    request.ReplyLength = FetchReplyLength;
    TLinkResult<QByteArray> answer = twice(request, waits);
    if (!answer.ok())
        return answer;

    const bool write = (flags & WriteGroupFlag) != 0;
    // The answer has eight bytes, so the sent data is padded to that length before comparing. A
    // mismatch returns before the decoding below, which leaves the model as it was.
    if (write && answer.Value != request.Data.leftJustified(GroupBytes, '\0', true)) {
        m_layer.Log(QStringLiteral("Module write not confirmed"));
        const TLinkMessage message = TLinkMessage::error("IDS_MODULEWRITEFAIL");
        return quiet(failure(LinkVerdict::Failed, &message));
    }
    // The write flag is removed so that a confirmed write decodes like a read of the same group:
    // 0x25 becomes group 5.
    if (decode && !IsDisplayKind(module.Kind))
        DecodeGroup(module, channel, flags & ~WriteGroupFlag, answer.Value);
    return answer;
}

TLinkResult<QByteArray> TModuleExchange::ReadGroup(int slot, int channel, int group)
{
    return ModuleTransaction(slot, channel, ParameterWaits, {}, 0, group);
}

TLinkResult<QByteArray> TModuleExchange::WriteGroup(int slot, int channel, int group, QByteArrayView data)
{
    return ModuleTransaction(slot, channel, ParameterWaits, data, GroupBytes, group | WriteGroupFlag);
}

// Sent as a group write, so the echo check applies to commands too. The waits given here affect
// the fetch; the request before it keeps its own.
TLinkStatus TModuleExchange::SendModuleCommand(int slot, TModuleCommand command, int waits)
{
    return ModuleTransaction(slot, 1, waits, ModuleCommandData(command), GroupBytes, LongGroup | WriteGroupFlag)
        .Status;
}

TLinkStatus TModuleExchange::StartLiveValue(int slot, int channelIndex)
{
    if (!validSlot(slot))
        return failure(LinkVerdict::Failed).Status;
    TModuleRequest request;
    request.Identifier = LiveIdentifier(m_info.Module(slot).SerialNumber, channelIndex);
    request.Serial = m_info.Module(slot).SerialNumber;
    request.ShowErrors = true;
    request.Waits = LiveStartWaits;
    return ModuleRequest(request).Status;
}

// Neither step sets ShowErrors, so a failed fetch stays silent and shows up as a pair of zeros.
std::pair<double, double> TModuleExchange::FetchLiveValues(int slot, int channelIndex)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused() || !validSlot(slot))
        return {0.0, 0.0};
    const TCorvantisModule& module = m_info.Module(slot);
    TModuleRequest ready;
    ready.Identifier = LiveReadyIdentifier;
    ready.Command = FetchCommand;
    ready.Waits = LiveFetchWaits;
    ready.ReplyLength = AckReplyLength;
    bool readied = false;
    // The ready command must be accepted before the values are fetched; it gets at most two tries,
    // and Abort ends the loop early.
    for (int i = 0; i < LiveReadyTries && !readied && !m_layer.AbortRequested(); ++i)
        readied = ModuleRequest(ready).ok();
    if (!readied)
        return {0.0, 0.0};
    TModuleRequest fetch;
    fetch.Identifier = LiveIdentifier(module.SerialNumber, channelIndex) | FetchFlag;
    fetch.Command = FetchCommand;
    fetch.Waits = LiveFetchWaits;
    // The flag alone means a count of 0: the fetch carries no data bytes.
    fetch.LengthByte = ParameterExchange;
    fetch.ReplyLength = FetchReplyLength;
    fetch.Serial = module.SerialNumber;
    const TLinkResult<QByteArray> values = ModuleRequest(fetch);
    if (!values.ok())
        return {0.0, 0.0};
    return DecodeLiveValues(values.Value, SendsPackedFloats(module));
}

TLinkStatus TModuleExchange::StopLiveValue()
{
    TModuleRequest request;
    // Identifier 0 names no single module, so stopping needs neither a slot nor a valid serial.
    request.Identifier = 0;
    request.ShowErrors = true;
    request.Waits = LiveStartWaits;
    return ModuleRequest(request).Status;
}
