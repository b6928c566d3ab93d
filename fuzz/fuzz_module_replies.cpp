// Feeds arbitrary bytes to the reply checks of the module settings protocol and of the fast transfer. A reply
// judged good must carry a good CRC and the data must lie inside it.
#include "moduleprogram/uModuleFrames.h"
#include "moduleprogram/uSTR71xFrames.h"

#include <cstdlib>

namespace FuzzModuleReplies
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Ostrelle;
    const QByteArrayView reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool crc = ModuleFrames::checkFrameCrc(reply);
    for (const ModuleFrames::Reply& checked :
         {ModuleFrames::checkSerialReply(reply), ModuleFrames::checkSeedReply(reply),
          ModuleFrames::checkUnlockReply(reply), ModuleFrames::checkReloadReply(reply, int(reply.size())),
          ModuleFrames::checkWriteReply(reply)}) {
        if (checked.Check == ModuleFrames::ReplyCheck::Good)
            require(crc && checked.Data.size() <= reply.size());
    }
    for (const int count : {1, 16, 256, int(reply.size()) - 5}) {
        const ModuleFrames::Reply block = ModuleFrames::checkReadReply(reply, count);
        if (block.Check == ModuleFrames::ReplyCheck::Good)
            require(crc && block.Data.size() == count);
    }
    for (const int expected : {6, 8, 22, 1030, int(reply.size())}) {
        STR71x::Checked checked = STR71x::checkReply(reply, expected);
        if (checked.Ok)
            require(STR71x::checkCrc(reply) && checked.Data.size() <= reply.size());
        if (checked.MoreBytesNeeded > 0)
            require(!STR71x::checkErrorReply(reply).Ok);
    }
    (void)STR71x::serialFromIdentity(reply);
    (void)STR71x::isErrorReply(reply);
    return 0;
}
} // namespace FuzzModuleReplies
