#pragma once
// Exchanges with the add-on modules behind the logger: one parameter group of one channel read or written
// (ModuleTransaction), built from single logger commands 32 and 33 (ModuleRequest), and the live-value
// exchange. The answer of a read or write goes into the settings model at once, so the model holds what the
// module last confirmed; a failed write leaves it as it was. Nothing is shown here: every failure comes back
// with the messages for the user, and no message while the user's Abort is set.
//
// The link refuses an exchange that starts while another one waits for its answer (a timer or a click
// running inside the wait), so two exchanges never interleave their frames.
#include "uModuleBusFrames.h"

#include "link/uLinkVerdict.h"

#include <QByteArray>

#include <cstdint>
#include <utility>

class TCommandLayer;
class TZAVO_Info;

/// One logger command of a module exchange.
struct TModuleRequest {
    std::uint32_t Identifier = 0;
    std::uint8_t Command = ModuleBusFrames::RequestCommand;
    bool ShowErrors = false;
    int Waits = 1;
    std::uint8_t LengthByte = 0; ///< command 33: data count | 0x80 for a parameter exchange
    QByteArray Data;             ///< command 33: the bytes sent after the identifier
    int ReplyLength = ModuleBusFrames::RequestReplyLength;
    std::uint32_t Serial = 0; ///< the module's serial for the no-answer message
};

class TModuleExchange
{
public:
    /// Fetch waits the callers use.
    static constexpr int ParameterWaits = 2;
    static constexpr int SlipColdStartWaits = 10; ///< the slip-angle sensors' receiver takes longer
    static constexpr int LiveStartWaits = 5;
    static constexpr int LiveFetchWaits = 3;

    TModuleExchange(TCommandLayer& layer, TZAVO_Info& info);

    /// One command 32 or 33. Value: the reply between its leading FF and the CRC (command 32 and short
    /// replies: must start with the accepted status), or for a 29-byte reply the 8 data bytes of the
    /// module's answer. A fetch answer without the module's text fails with "IDS_NOMODULERESPONSE" when
    /// ShowErrors.
    TLinkResult<QByteArray> ModuleRequest(const TModuleRequest& request);

    /// One parameter group of one channel of the module in slot (1..16); channel 1..16; flags = group,
    /// plus 0x20 for a write. count bytes of data go with the fetch (0 for a plain read, 8 for a write).
    /// Each command is tried once quietly, then once more with messages. A write's echo must equal the
    /// data sent ("IDS_MODULEWRITEFAIL" otherwise, model unchanged). On success the answer is decoded
    /// into the model (except for display modules) and Value holds the 8 answer bytes.
    TLinkResult<QByteArray> ModuleTransaction(int slot, int channel, int waits, QByteArrayView data, int count,
                                              int flags);

    /// A byte of a module's memory through channel 1's group 7 (the slip-angle sensors' output image): the
    /// 8-byte payload names the address and carries the byte; a write's echo is checked. The answer is the
    /// memory's, not the module's configuration, so nothing is decoded into the model.
    TLinkResult<QByteArray> ModuleMemoryTransaction(int slot, QByteArrayView payload, bool write);

    /// Reads (flags without 0x20) or writes group of channel: ModuleTransaction with the usual waits.
    TLinkResult<QByteArray> ReadGroup(int slot, int channel, int group);
    TLinkResult<QByteArray> WriteGroup(int slot, int channel, int group, QByteArrayView data);
    /// A module command (group-6 write to channel 1).
    TLinkStatus SendModuleCommand(int slot, ModuleBusFrames::TModuleCommand command,
                                  int waits = ParameterWaits);

    /// Starts the live values of the pair holding channelIndex (from 0) of the module in slot.
    TLinkStatus StartLiveValue(int slot, int channelIndex);
    /// The pair's two values (even channel first); both 0 when the fetch failed.
    std::pair<double, double> FetchLiveValues(int slot, int channelIndex);
    /// Stops the live values of every module.
    TLinkStatus StopLiveValue();

private:
    TLinkResult<QByteArray> transaction(int slot, int channel, int waits, QByteArrayView data, int count, int flags,
                                        bool decode);
    [[nodiscard]] bool validSlot(int slot) const;
    /// A step tried quietly, then once more with messages (and its own waits).
    TLinkResult<QByteArray> twice(TModuleRequest request, int secondWaits);
    TLinkResult<QByteArray> quiet(TLinkResult<QByteArray> result) const;

    TCommandLayer& m_layer;
    TZAVO_Info& m_info;
};
