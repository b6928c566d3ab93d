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
#ifdef ZAVO_PLOT_MODULE
    static LoadableModule m("libzavo_plot.so", QString::fromUtf8(ZAVO_PLOT_MODULE), "graph module", lcPlot);
#else
    static LoadableModule m("libzavo_plot.so", QString(), "graph module", lcPlot);
#endif
    return m;
}
} // namespace

void* Resolve(const char* entryPoint)
{
    if (void* linked = dlsym(RTLD_DEFAULT, entryPoint))
        return linked;
    return module().resolve(entryPoint);
}

QString LoadError()
{
    return module().loaded() ? QString() : module().loadError();
}

void ReportMissing(QWidget* parent)
{
    const QString why = LoadError();
    dialogs().message(parent, MessageKind::Error, QGuiApplication::applicationDisplayName(),
                      Translations::tr("IDS_PLOTMODULE_MISSING") + (why.isEmpty() ? QString() : QStringLiteral("\n") + why),
                      QMessageBox::Ok);
}
} // namespace PlotModule
