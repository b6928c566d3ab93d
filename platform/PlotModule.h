#pragma once
// The graph windows, the plotting live windows and what prints are a library of their own, loaded on first use,
// so that starting ZavoTools loads neither the plot library nor Qt's printing. A program that links that code in
// (the tests, the small programs) finds the entry points in itself.
#include <QString>

class QWidget;

#define ZAVO_PLOT_EXPORT __attribute__((visibility("default")))

namespace PlotModule
{
/// The entry point of that name, from this program when linked in, else from the module, loading it on the first
/// call; nullptr when neither has it (the reason is then in LoadError()).
[[nodiscard]] void* Resolve(const char* entryPoint);
/// Why the module could not be loaded; empty when it was or was not needed.
[[nodiscard]] QString LoadError();
/// Tells the user that the graph module could not be loaded, and why.
void ReportMissing(QWidget* parent);
} // namespace PlotModule

/// The entry point \a name (declared extern "C" beside its class), typed as declared; nullptr when missing.
#define ZAVO_PLOT_ENTRY(name) reinterpret_cast<decltype(&name)>(PlotModule::Resolve(#name))
