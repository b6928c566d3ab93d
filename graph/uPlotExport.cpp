/*
 * Turns a chart into finished PDF, JPEG, BMP or PNG bytes in memory and only then writes them out,
 * so a picture that cannot be encoded returns before the target path is opened.
 */
#include "uPlotExport.h"

#include "platform/SafeSave.h"
#include "platform/Translations.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

#include <qcustomplot.h>

QString PlotExportFilters()
{
    return Translations::tr("IDS_PNGFILES") + QStringLiteral(" (*.png);;") + Translations::tr("IDS_JPEGFILES") +
           QStringLiteral(" (*.jpg *.jpeg);;") + Translations::tr("IDS_BITMAPFILES") +
           QStringLiteral(" (*.bmp);;") + Translations::tr("IDS_PDFDOCUMENTS") + QStringLiteral(" (*.pdf)");
}

bool ExportPlot(QCustomPlot& plot, const QString& path, QString& error)
{
    // Only the text after the last dot counts, in lower case: "Lap.1.PDF" gives "pdf", and a name
    // without a dot ends up as PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(plot.width(), plot.height()), QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        // At 72 dots per inch one painter unit is one point, so an 800 by 600 chart is drawn 800
        // by 600 points large.
        pdf.setResolution(72);
        // Declared after the writer so that it is destroyed first; both must end before the buffer
        // is closed, as that completes the PDF.
        QCPPainter painter(&pdf);
        plot.toPainter(&painter, plot.width(), plot.height());
    } else {
        const char* format = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "JPG"
                             : suffix == QLatin1String("bmp")                                   ? "BMP"
                                                                                                 : "PNG";
        if (!plot.toPixmap().save(&buffer, format)) {
            error = path;
            return false;
        }
    }
    buffer.close();
    TSafeSave save(path);
    if (!save.Open() || !save.Write(bytes) || !save.Commit()) {
        error = save.ErrorText();
        return false;
    }
    return true;
}
