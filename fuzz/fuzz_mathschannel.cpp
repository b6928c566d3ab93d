// Fuzzes the maths channel text handling: any formula text is prepared or refused, and a prepared one
// generates a channel over a small run, without a crash and without changing the module channel count on a
// refusal; any library file line is upgraded or ignored, and any item caption taken apart.
#include "core/CalcExpress.h"
#include "core/uGlobal_Variables.h"
#include "graph/uMathsChannel.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzMathschannel
{
namespace
{

void check(bool condition)
{
    if (!condition) __builtin_trap();
}

TGlobalVariables& run()
{
    static TGlobalVariables* globals = [] {
        auto* g = new TGlobalVariables(QStringLiteral("ZAVO Tools"));
        for (int id : {0, 1, 4, 5, 6, 7, 107, 301}) {
            for (int slot : {0, 1})
                (void)g->ChannelById(id)->SetLength(slot, 16);
            for (int i = 0; i < 16; ++i)
                g->ChannelById(id)->SetValueFromDouble(0, i, 1.5 * i - 4.0);
        }
        for (int slot : {0, 1}) {
            g->FileData.SetSampleCount(slot, 11);
            g->FileData.SetLogRate(slot, 10.0);
        }
        g->FileData.CANChannelCount = 1;
        return g;
    }();
    return *globals;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> item = LibraryItemFromLine(text)) (void)ParseLibraryItem(*item);
    (void)ParseLibraryItem(text);
    (void)CollectFormulaWords(text.toUpper());

    TGlobalVariables& globals = run();
    TCalcExpress express;
    TMathsChannelEngine engine(globals, express);
    const int before = globals.FileData.CANChannelCount;
    const TMathsResult result = engine.GenerateChannel(1, text.left(512), size % 2 == 0);
    check(engine.Variables().size() <= TMathsChannelEngine::MaxVariables);
    if (result.Status == TMathsStatus::Done) {
        check(result.Channel == before + 1 && globals.FileData.CANChannelCount == before + 1);
        RemoveMathsChannel(globals, result.Channel);
    }
    check(globals.FileData.CANChannelCount == before);
    return 0;
}
} // namespace FuzzMathschannel
