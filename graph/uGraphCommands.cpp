// The graph controller's printing, export, measurement and cursor commands.
#include "uGraph.h"

#include "uGraphChart.h"
#include "uGraphCircuit.h"
#include "uGraphGrid.h"
#include "uGraphView.h"
#include "uPlotExport.h"

#include "core/uFileDialogFolder.h"
#include "platform/SafeSave.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <qcustomplot.h>

// Leaves the choice of printer to the ChoosePrinter hook when one is set, otherwise to the
// system's print dialog; PrintOn runs only after acceptance. Without a window every open one is
// printed.
void TGraphMenu::Print(std::optional<Window> window)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens so that it starts from the matching orientation. PrintOn sets
    // the orientation again for each page, so a different choice in the dialog does not last.
    if (window)
        printer.setPageOrientation(*window == Window::Grid ? QPageLayout::Portrait : QPageLayout::Landscape);
    const bool chosen = m_hooks.ChoosePrinter
                            ? m_hooks.ChoosePrinter(printer)
                            : QPrintDialog(&printer, m_chart.get()).exec() == QDialog::Accepted;
    if (chosen) PrintOn(printer, window);
}

// Collects the pages first, in the order chart, map, grid, and skips windows that do not exist.
// Painting starts only if there is at least one page, so an empty request never opens a print job.
void TGraphMenu::PrintOn(QPrinter& printer, std::optional<Window> window)
{
    struct Page {
        Window Which;
        QPageLayout::Orientation Orientation;
    };
    std::vector<Page> pages;
    auto wanted = [&](Window w) { return !window || *window == w; };
    if (m_chart && wanted(Window::Chart)) pages.push_back({Window::Chart, QPageLayout::Landscape});
    if (m_map && wanted(Window::Map)) pages.push_back({Window::Map, QPageLayout::Landscape});
    if (m_grid && wanted(Window::Grid)) pages.push_back({Window::Grid, QPageLayout::Portrait});
    if (pages.empty()) return;
    // One painter for the whole job; the orientation changes between pages.
    printer.setPageOrientation(pages.front().Orientation);
    QCPPainter painter;
    if (!painter.begin(&printer)) return;
    for (size_t i = 0; i < pages.size(); ++i) {
        // The first page already exists once the painter has begun. For later ones the orientation
        // must be set before newPage, because it applies from the next page on.
        if (i > 0) {
            printer.setPageOrientation(pages[i].Orientation);
            printer.newPage();
        }
        // Asked for again on each page, since a change of orientation swaps width and height.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        painter.save();
        switch (pages[i].Which) {
        case Window::Chart:
            m_chart->Plot()->toPainter(&painter, page.width(), page.height());
            break;
        case Window::Map: {
            // The map is drawn as a square of the page's shorter side, so both axes keep the same
            // scale: 4000 x 2800 pixels give a map of 2800 x 2800.
            const int side = std::min(page.width(), page.height());
            m_map->Plot()->toPainter(&painter, side, side);
            break;
        }
        case Window::Grid: {
            QTableWidget* table = m_grid->Table();
            // The smaller ratio makes the whole table fit without distortion. A table of 800 x
            // 1200 on a page of 4800 x 6000 gives min(6, 5) = 5, so it covers 4000 x 6000. The
            // lower bound of 1 prevents a division by zero.
            const double scale = std::min(double(page.width()) / std::max(1, table->width()),
                                          double(page.height()) / std::max(1, table->height()));
            painter.scale(scale, scale);
            table->render(&painter);
            break;
        }
        }
        // Undoes the grid's scaling, which would otherwise carry over to whatever is painted next.
        painter.restore();
    }
    painter.end();
}

// Any value other than Map selects the chart. When the plot does not exist the result is false and
// the error text stays as the caller passed it.
bool TGraphMenu::ExportTo(Window window, const QString& path, QString& error)
{
    QCustomPlot* plot =
        window == Window::Map ? (m_map ? m_map->Plot() : nullptr) : (m_chart ? m_chart->Plot() : nullptr);
    if (!plot) return false;
    return ExportPlot(*plot, path, error);
}

void TGraphMenu::Export(Window window)
{
    const QString filters = PlotExportFilters();
    const QString path = dialogs().saveFileName(
        m_chart.get(), Translations::tr(window == Window::Map ? "IDS_EXPORTMAP" : "IDS_EXPORTCHART"),
        FileDialogFolder(m_globals), filters);
    // An empty path means the dialog was cancelled, which ends the export without a message.
    if (path.isEmpty()) return;
    QString error;
    if (!ExportTo(window, path, error))
        dialogs().message(m_chart.get(), MessageKind::Warning, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                          Translations::tr("IDS_SAVEFAILED") + QLatin1Char(' ') + path + QLatin1Char('\n') +
                              error,
                          QMessageBox::Ok);
}

void TGraphMenu::ArmMeasure()
{
    if (!m_model.RunExists(1) || !m_model.GraphData || !m_chart) return;
    m_model.GraphData->MeasureMode = true;
    // Forgets the start of an earlier measurement, so the next one begins with a new start point.
    m_model.GraphData->MeasureStartSet = false;
    dialogs().message(m_chart.get(), MessageKind::Information, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                      Translations::tr("IDS_STARTMEASURE"), QMessageBox::Ok);
    // The message box took the keyboard focus; the chart needs it back to receive the keys that
    // follow.
    m_chart->setFocus();
}

void TGraphMenu::MoveCursorToSample(int sample)
{
    const TRunData* main = m_model.Run(1);
    if (main && m_chart && main->SampleCount > 0) {
        // Sample numbers from other windows may belong to a longer run: they are kept inside run 1.
        const int i = std::clamp(sample, 0, main->SampleCount - 1);
        // The position is also limited to the chart's bottom range, so on a zoomed chart the
        // cursor stops at the edge of the view.
        m_chart->SetCursorX(ClampToRange(main->XAt(i, m_model.GraphType), m_chart->BottomRange()));
        RefreshAtCursor(false);
    }
    // Called even when the cursor could not be moved, and with the sample number as passed in, not
    // the clamped one.
    sectorModeStep(sample, true);
}

// Marks a stretch of run 1 on the chart. Both samples being 0 is the signal to remove the band,
// which also goes when run 1 is absent or empty.
void TGraphMenu::ShowRepGenSpan(int startSample, int endSample)
{
    const TRunData* main = m_model.Run(1);
    if (!m_chart) return;
    if ((startSample == 0 && endSample == 0) || !main || main->SampleCount <= 0) {
        m_chart->ShowSpanBand(std::nullopt);
        return;
    }
    const int last = main->SampleCount - 1;
    const double a = main->XAt(std::clamp(startSample, 0, last), m_model.GraphType);
    const double b = main->XAt(std::clamp(endSample, 0, last), m_model.GraphType);
    // The samples may come in either order, while the band needs its lower end first.
    m_chart->ShowSpanBand(TAxisRange{std::min(a, b), std::max(a, b)});
}

void TGraphMenu::SyncCursorFromVideo(int run, int fileIndex, double time)
{
    const TRunData* data = m_model.Run(run);
    const TChannelBase* index = m_globals.ChannelById(GraphChannel::AviFileIndex);
    const TChannelBase* sync = m_globals.ChannelById(GraphChannel::AviSyncTime);
    if (!data || !index || !sync || !m_chart) return;
    // Only the run's own samples count, not the spare ones at the end of the arrays.
    const int n = int(std::min<qint64>({index->GetLength(run), sync->GetLength(run), data->SampleCount}));
    if (n <= 0) return;
    // (file, time) never decreases along the run: the first sample past the video position by binary search.
    int lo = 0, hi = n;
    // Finds the first sample beyond the video position, or n if there is none. With (file, time)
    // samples (1, 9.0), (2, 1.0), (2, 2.5), (2, 4.0) and the video at (2, 3.0), mid 2 is not
    // beyond, mid 3 is, and lo ends at 3.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int f = int(index->ValueAsDouble(run, mid));
        const bool beyond = f > fileIndex || (f == fileIndex && sync->ValueAsDouble(run, mid) > time);
        if (beyond)
            hi = mid;
        else
            lo = mid + 1;
    }
    // Steps back to the last sample not beyond the position, 2 in that example. A position before
    // the first sample gives 0.
    const int sample = lo == n ? n - 1 : std::max(0, lo - 1);
    m_chart->SetCursorX(data->XAt(sample, m_model.GraphType));
    // The other runs' stopped videos follow; the playing one ignores the seek.
    RefreshAtCursor(true);
}

void TGraphMenu::LoadMapBackground(const QString& path)
{
    if (!m_map) return;
    // Read first: a picture that cannot be read must not cost the user the background already there.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        dialogs().message(m_map.get(), MessageKind::Error, Translations::tr("IDS_CIRCUITCAPTION"),
                          Translations::tr("IDS_CANNOTREADPICTURE").arg(path), QMessageBox::Ok);
        return;
    }
    m_map->SetBackground(QPixmap::fromImage(image), path);
}

// The numbers are fixed as 0 chart, 1 grid, 2 map; the result is null for any other number or a
// window that does not exist.
QWidget* TGraphMenu::GraphWindow(int which) const
{
    switch (which) {
    case 0: return m_chart.get();
    case 1: return m_grid.get();
    case 2: return m_map.get();
    default: return nullptr;
    }
}

QString TGraphMenu::MapBackgroundFile() const
{
    return m_map ? m_map->BackgroundFile() : QString();
}

void TGraphMenu::ApplyCursorStyles()
{
    if (m_map) m_map->ApplyCursorStyles();
}

void TGraphMenu::ClearMapBackground()
{
    if (m_map) m_map->SetBackground(QPixmap(), QString());
}
