#pragma once
// The graph windows, the plotting live windows and what prints are a library of their own, loaded on first use,
// so that starting ZavoTools loads neither the plot library nor Qt's printing. A program that links that code in
// (the tests, the benchmarks) finds the entry points in itself.
class QWidget;

#define ZAVO_PLOT_EXPORT __attribute__((visibility("default")))

namespace PlotModule
{
/// The entry point of that name, from this program when linked in, else from the module, loading it on the first
/// call. nullptr when neither has it; the user has then been told why, over \a parent (may be null).
[[nodiscard]] void* Resolve(const char* entryPoint, QWidget* parent);
} // namespace PlotModule

/// The entry point \a name (declared extern "C" beside its class), typed as declared; nullptr when missing, after
/// telling the user over \a parent.
#define ZAVO_PLOT_ENTRY(name, parent) reinterpret_cast<decltype(&name)>(PlotModule::Resolve(#name, parent))
