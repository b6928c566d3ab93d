/*
 * Looks an entry point up among the symbols already in the program, then in the graph module, and
 * shows a message box when neither has it. The module's LoadableModule is made only when the first
 * search fails.
 */
#include "PlotModule.h"

#include "Dialogs.h"
#include "LoadableModule.h"
#include "Translations.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcPlot, "zavo.platform.plot", QtInfoMsg)

namespace PlotModule
{
namespace
{
LoadableModule& module()
{
    static LoadableModule m("libzavo_plot.so", QString::fromUtf8(ZAVO_PLOT_MODULE), "graph module", lcPlot);
    return m;
}
} // namespace

void* Resolve(const char* entryPoint, QWidget* parent)
{
    if (void* linked = dlsym(RTLD_DEFAULT, entryPoint))
        return linked;
    if (void* loaded = module().resolve(entryPoint))
        return loaded;
    QString text = Translations::tr("IDS_PLOTMODULE_MISSING");
    // There is no reason when the module loaded but lacks the entry point; the general text then
    // stands alone.
    if (const QString why = module().loadError(); !why.isEmpty())
        text += QLatin1Char('\n') + why;
    dialogs().message(parent, MessageKind::Error, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    return nullptr;
}
} // namespace PlotModule
