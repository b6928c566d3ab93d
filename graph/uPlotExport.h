#pragma once
// Saving a chart as a picture or a PDF page, chosen by the file's extension, through a temporary file so
// that a failed export leaves any file already there untouched.
#include <QString>

class QCustomPlot;

/// The extensions offered, as one file dialog filter list (PNG, JPEG, BMP, PDF), translated.
[[nodiscard]] QString PlotExportFilters();

/// Writes \a plot to \a path: ".pdf" a page of the chart's size, ".jpg"/".jpeg" JPEG, ".bmp" BMP, anything
/// else PNG. False on failure, with the system's text in \a error.
[[nodiscard]] bool ExportPlot(QCustomPlot& plot, const QString& path, QString& error);
