// Fuzzes the formula evaluator: any text is either refused cleanly or evaluates without a crash, and the
// evaluator keeps its own promises about both outcomes.
#include "core/CalcExpress.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace FuzzExpression
{
namespace
{

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool sameValue(const TCalcResult& a, const TCalcResult& b)
{
    if (a.error != b.error)
        return false;
    if (std::isnan(a.value) && std::isnan(b.value))
        return true;
    return std::memcmp(&a.value, &b.value, 10) == 0; // the 80 bits that hold the value
}

constexpr std::array<std::array<long double, 4>, 5> Samples{{
    {1.5L, -2, 0, 3},
    {0, 0, 0, 0},
    {-1e300L, 1e-300L, 7, -0.5L},
    {std::numeric_limits<long double>::quiet_NaN(), 1, std::numeric_limits<long double>::infinity(), 2},
    {1e4000L, -1e4000L, 1e-4000L, 90},
}};

/// Evaluates every sample in both angle units; a failure must come back with the value 0.
void evaluateAll(TCalcExpress& calc, std::array<TCalcResult, 2 * Samples.size()>& results)
{
    std::size_t k = 0;
    for (bool degrees : {true, false}) {
        calc.SetUseDegrees(degrees);
        for (const auto& sample : Samples) {
            const TCalcResult result = calc.Evaluate(sample);
            check(result.ok() || result.value == 0);
            results[k++] = result;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    TCalcExpress bound;
    bound.SetVariables({"a", "b", "x", "y"});
    const bool accepted = bound.SetFormula(text);
    const TFormulaStatus status = bound.LastError();
    check(accepted == status.ok());
    if (!accepted) {
        check(bound.Formula() == QStringLiteral("0"));
        check(status.position >= 1 && status.position <= text.size() + 1);
    }
    std::array<TCalcResult, 2 * Samples.size()> first{};
    evaluateAll(bound, first);

    // The stored text parses again to the same formula.
    TCalcExpress again;
    again.SetVariables({"a", "b", "x", "y"});
    check(again.SetFormula(bound.Formula()));
    std::array<TCalcResult, 2 * Samples.size()> second{};
    evaluateAll(again, second);
    for (std::size_t k = 0; k < first.size(); ++k)
        check(sameValue(first[k], second[k]));

    // Without a variable list every name is accepted unbound, and binding them later is the same parse.
    TCalcExpress unbound;
    if (unbound.SetFormula(text)) {
        std::array<TCalcResult, 2 * Samples.size()> loose{};
        evaluateAll(unbound, loose);
        unbound.SetVariables({"a", "b", "x", "y"});
        check(unbound.Formula() == bound.Formula());
    }
    return 0;
}
} // namespace FuzzExpression
