/*
 * Asks the processor once for each feature, keeps the answer in a function static, and runs the
 * special instructions only where it allows them. Other builds get versions that do nothing and
 * report false.
 */
#include "VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define ZAVO_X86_VECTOR_STATE 1
#endif

namespace VectorState
{

#ifdef ZAVO_X86_VECTOR_STATE
namespace
{

bool hasAvx()
{
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

// XGETBV with ECX = 1 reports which register states are in use; not every processor has it.
bool hasInUseReport()
{
    static const bool report = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return hasAvx() && __get_cpuid_count(0x0D, 1, &a, &b, &c, &d) && (a & (1u << 2)) != 0;
    }();
    return report;
}

} // namespace

void ClearUpperHalves()
{
    if (hasAvx()) asm volatile("vzeroupper");
}

bool UpperHalvesInUse()
{
    // Without this support, xgetbv with ECX = 1 would fault.
    if (!hasInUseReport()) return false;
    unsigned low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    // Bit 2 is the upper-halves state: low = 7 gives true, low = 3 false.
    return (low & (1u << 2)) != 0;
}

#else

void ClearUpperHalves() {}

bool UpperHalvesInUse()
{
    return false;
}

#endif

} // namespace VectorState
