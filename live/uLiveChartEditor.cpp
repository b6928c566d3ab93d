/*
 * Runs a modal dialog on a private copy of the line formats, so the caller's chart stays untouched
 * until the caller applies what Run returns. Run loads the copy through Fill and waits in exec.
 * Meanwhile width and colour edits go straight into the copy at the selected list row, whereas the
 * two axis texts are parsed only when Edited is called. tryAccept keeps that parsed format in
 * m_result, and Run hands it out after acceptance.
 */
#include "uLiveChartEditor.h"

#include "uLiveAlerter.h"

#include "core/uWindowPositions.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// Makes the list icon for a stored Windows colour. The outline is given as 15 by 15 because a
// one-pixel pen covers both edges, pixels 0 to 15, which just fits the 16-pixel pixmap.
QIcon swatch(QRgb colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(WinColour(colour));
    QPainter(&pixmap).drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}
} // namespace

TLiveChartEditor::TLiveChartEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LiveChartEditor"));
    Pages = new QTabWidget(this);

    auto* axisPage = new QWidget(Pages);
    auto* axisForm = new QFormLayout(axisPage);
    AxisMaximum = new QLineEdit(axisPage);
    AxisMinimum = new QLineEdit(axisPage);
    m_maximumLabel = new QLabel(axisPage);
    m_minimumLabel = new QLabel(axisPage);
    axisForm->addRow(m_maximumLabel, AxisMaximum);
    axisForm->addRow(m_minimumLabel, AxisMinimum);
    Pages->addTab(axisPage, QString());

    auto* seriesPage = new QWidget(Pages);
    auto* seriesLayout = new QHBoxLayout(seriesPage);
    SeriesList = new QListWidget(seriesPage);
    seriesLayout->addWidget(SeriesList, 1);
    auto* lineForm = new QFormLayout;
    ColourButton = new QPushButton(seriesPage);
    WidthBox = new QSpinBox(seriesPage);
    WidthBox->setRange(1, MaxLineWidth);
    lineForm->addRow(ColourButton);
    m_widthLabel = new QLabel(seriesPage);
    lineForm->addRow(m_widthLabel, WidthBox);
    seriesLayout->addLayout(lineForm);
    Pages->addTab(seriesPage, QString());

    OkButton = new QPushButton(this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addLayout(buttons);

    connect(SeriesList, &QListWidget::currentRowChanged, this, &TLiveChartEditor::showSeries);
    // The row is looked up when the width changes, not when the signal is connected. It is -1
    // while nothing is selected, hence the range check.
    connect(WidthBox, &QSpinBox::valueChanged, this, [this](int width) {
        const int row = SeriesList->currentRow();
        if (row >= 0 && row < int(m_series.size()))
            m_series[std::size_t(row)].Width = width;
    });
    connect(ColourButton, &QPushButton::clicked, this, &TLiveChartEditor::chooseColour);
    connect(OkButton, &QPushButton::clicked, this, &TLiveChartEditor::tryAccept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes to the tabs, labels and buttons made above.
    retranslate();
}

// Sets the visible captions, at construction and again on a language change. The tab indexes 0 and
// 1 rely on the order in which the constructor added the pages.
void TLiveChartEditor::retranslate()
{
    setWindowTitle(Translations::tr("IDS_LW_CHART"));
    Pages->setTabText(0, Translations::tr("IDS_LW_AXIS"));
    Pages->setTabText(1, Translations::tr("IDS_LW_SERIES"));
    m_maximumLabel->setText(Translations::tr("IDS_LW_MAXIMUM"));
    m_minimumLabel->setText(Translations::tr("IDS_LW_MINIMUM"));
    ColourButton->setText(Translations::tr("IDS_LW_COLOUR"));
    m_widthLabel->setText(Translations::tr("IDS_LW_LINEWIDTH"));
    OkButton->setText(QStringLiteral("OK"));
    CancelButton->setText(Translations::tr("IDS_LW_CANCEL"));
}

void TLiveChartEditor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TLiveChartEditor::Fill(const TChartFormat& format)
{
    AxisMaximum->setText(RegionalSettings::ShownGeneral(format.LeftAxis.Maximum, 12));
    AxisMinimum->setText(RegionalSettings::ShownGeneral(format.LeftAxis.Minimum, 12));
    // The copy is replaced before the list is rebuilt. From here on a list row and its index in
    // m_series mean the same line.
    m_series = format.Series;
    SeriesList->clear();
    for (const TSeriesFormat& series : m_series)
        SeriesList->addItem(new QListWidgetItem(swatch(series.Colour), series.Title));
    // With no lines the row stays -1 and the list may send no change signal, so showSeries is
    // called directly below to disable the colour and width controls.
    SeriesList->setCurrentRow(m_series.empty() ? -1 : 0);
    showSeries(SeriesList->currentRow());
    // Drops the result of an earlier run, so that it cannot be taken for this one.
    m_result.reset();
}

void TLiveChartEditor::showSeries(int row)
{
    const bool valid = row >= 0 && row < int(m_series.size());
    ColourButton->setEnabled(valid);
    WidthBox->setEnabled(valid);
    if (valid) {
        // Without the blocker, merely selecting a line could change it: a stored width of 15 is
        // shown as 10, the box's limit, and the signal would write that 10 back.
        const QSignalBlocker blocker(WidthBox);
        WidthBox->setValue(m_series[std::size_t(row)].Width);
    }
}

void TLiveChartEditor::chooseColour()
{
    const int row = SeriesList->currentRow();
    if (row < 0 || row >= int(m_series.size()))
        return;
    TSeriesFormat& series = m_series[std::size_t(row)];
    const std::optional<QColor> chosen = LiveAlerter().ChooseColour(this, WinColour(series.Colour));
    if (!chosen)
        return;
    series.Colour = ToWinColour(*chosen);
    // The list row shows the new colour at once; the graph itself gets it only after OK.
    SeriesList->item(row)->setIcon(swatch(series.Colour));
}

std::optional<TChartFormat> TLiveChartEditor::Edited() const
{
    const std::optional<double> read[] = {RegionalSettings::ReadNumber(AxisMinimum->text()),
                                          RegionalSettings::ReadNumber(AxisMaximum->text())};
    // Infinite and not-a-number values are refused like unreadable text, because an axis cannot be
    // drawn with them.
    if (!read[0] || !read[1] || !std::isfinite(*read[0]) || !std::isfinite(*read[1]))
        return std::nullopt;
    const double minimum = *read[0], maximum = *read[1];
    TChartFormat format;
    // A minimum of 80 with a maximum of 20 becomes the range 20 to 80.
    format.LeftAxis = {std::min(minimum, maximum), std::max(minimum, maximum)};
    format.Series = m_series;
    return format;
}

void TLiveChartEditor::tryAccept()
{
    // Stored before accept, since Run reads m_result as soon as exec returns.
    m_result = Edited();
    if (!m_result) {
        dialogs().message(this, MessageKind::Warning, QCoreApplication::applicationName(),
                          Translations::tr("IDS_LW_NOTANUMBER"), QMessageBox::Ok);
        return;
    }
    accept();
}

std::optional<TChartFormat> TLiveChartEditor::Run(const TChartFormat& format)
{
    Fill(format);
    if (const QWidget* owner = parentWidget()) CentreWindowFrameOn(*this, *owner->window());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_result;
}
