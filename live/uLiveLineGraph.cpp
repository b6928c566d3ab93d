/*
 * Plots channels as scrolling curves whose x value counts points rather than time. m_series holds
 * the lines: the first is the window's own channel and is never removed, the others are extra
 * channels. NewLiveData and ExtraChannelData both run sampleStep, which adds one smoothed point to
 * each line of its kind, updates the left axis and checks the alerts. Adding or restoring channels
 * empties all curves, so that old and new lines start together at x = 0.
 */
#include "uLiveLineGraph.h"

#include "uLiveChartEditor.h"
#include "uZAVODataMenu.h"

#include "platform/Translations.h"

#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <qcustomplot.h>

TLiveLineGraph::TLiveLineGraph(TZAVODataMenu& manager) : TLiveWindow(manager, TLiveKind::LineGraph)
{
    setWindowTitle(QStringLiteral("LiveLineGraph"));
    resize(300, 250);
    m_plot = new QCustomPlot(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
    m_plot->setBackground(Qt::white);
    m_plot->legend->setVisible(false);
    m_plot->xAxis->setTickLabels(false);
    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setNotAntialiasedElements(QCP::aeAll);
    m_plot->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse events pass through the plot to the window beneath, which can then handle them itself.
    m_plot->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window's own line must exist from here on, as other methods use m_series.front() without
    // a check.
    addLine(0, QString());
    resetBottomAxis();
    m_resetAxis = new QAction(Translations::tr("IDS_LW_RESETAXIS"), this);
    m_resetAxis->setObjectName(QStringLiteral("ResetAxis_Item"));
    connect(m_resetAxis, &QAction::triggered, this, &TLiveLineGraph::ResetAxis);
}

QCPGraph* TLiveLineGraph::Series(int index) const
{
    return index >= 0 && index < SeriesCount() ? m_series[std::size_t(index)].Graph : nullptr;
}

void TLiveLineGraph::addLine(int tag, const QString& title)
{
    Line line;
    line.Tag = tag;
    line.Title = title;
    line.Graph = m_plot->addGraph();
    line.Graph->setName(title);
    // The size is read before the line is added, so the first line gets colour 0, the second
    // colour 1, and so on.
    line.Graph->setPen(QPen(WinColour(SeriesColour(int(m_series.size()))), 1));
    line.Graph->setAdaptiveSampling(true);
    m_series.push_back(line);
}

void TLiveLineGraph::freeExtraLines()
{
    while (m_series.size() > 1) {
        // The plot owns the graph and deletes it here, so the pointer is dropped right afterwards.
        m_plot->removeGraph(m_series.back().Graph);
        m_series.pop_back();
    }
}

void TLiveLineGraph::emptyAll()
{
    for (Line& line : m_series) {
        line.Graph->data()->clear();
        line.NextX = 0;
    }
    m_step.ResetSmoothing();
    resetBottomAxis();
}

void TLiveLineGraph::resetBottomAxis()
{
    m_plot->xAxis->setRange(0, m_maxSamples);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// DrawnRange supplies what the plot shows; m_axis itself stays as it was, so the stored range is
// not altered by drawing.
void TLiveLineGraph::applyLeftAxis()
{
    const TLineAxisRange drawn = DrawnRange(m_axis);
    m_plot->yAxis->setRange(drawn.Minimum, drawn.Maximum);
}

// Switching automatic scaling off freezes the axis: the range reached so far goes into the record
// as the fixed range. Switching it on leaves the record's range alone.
void TLiveLineGraph::setAutoScale(bool on)
{
    m_autoScale = on;
    TZAVOLiveData* record = Record();
    if (record != nullptr)
        record->AutoScale = on;
    if (!on && record != nullptr) {
        record->RangeMin = m_axis.Minimum;
        record->RangeMax = m_axis.Maximum;
    }
}

void TLiveLineGraph::TakeSettings(const TZAVOLiveData& record)
{
    TLiveWindow::TakeSettings(record);
    // A record without a positive sample count gets 250 points.
    m_maxSamples = record.Samples > 0 ? record.Samples : 250;
    m_autoScale = record.AutoScale;
    if (QAction* item = Item(QStringLiteral("AutoScale_Item"))) {
        // Without the blocker, unticking the item would run setAutoScale, which writes the
        // window's present axis over the range in its record.
        const QSignalBlocker blocker(item);
        item->setChecked(m_autoScale);
    }
    m_series.front().Tag = record.ChannelTag;
    m_series.front().Title = record.Caption;
    m_series.front().Graph->setName(record.Caption);
    // A fixed range is put in order here, so a stored 100 to 0 becomes 0 to 100. With automatic
    // scaling the stored range is not used.
    if (!m_autoScale)
        m_axis = TLineAxisRange{std::min(record.RangeMin, record.RangeMax), std::max(record.RangeMin, record.RangeMax)};
    applyLeftAxis();
    if (!record.ExtraChannels.empty())
        RestoreExtraChannels(record.ExtraChannels);
    resetBottomAxis();
}

void TLiveLineGraph::RestoreExtraChannels(const std::vector<TExtraData>& extra)
{
    // The old extra lines go first, so that restoring twice does not double them.
    freeExtraLines();
    for (const TExtraData& channel : extra)
        addLine(channel.Tag, channel.Name);
    emptyAll();
    m_plot->legend->setVisible(m_series.size() > 1);
}

// Each show restarts the window's own line with the current tag and title. With automatic scaling
// the axis also returns to its default, and the next point sets a new range.
void TLiveLineGraph::showEvent(QShowEvent* event)
{
    TLiveWindow::showEvent(event);
    Line& own = m_series.front();
    own.Tag = Tag();
    own.Title = windowTitle();
    own.Graph->setName(own.Title);
    own.Graph->data()->clear();
    own.NextX = 0;
    m_step.ResetSmoothing();
    resetBottomAxis();
    if (m_autoScale) {
        m_axis = {};
        applyLeftAxis();
    }
    m_firstPoint = true;
}

// With automatic scaling the next point chooses a new range around itself; with fixed scaling the
// default range remains.
void TLiveLineGraph::ResetAxis()
{
    m_axis = {};
    applyLeftAxis();
    m_firstPoint = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Adds a point at the line's next x. With 250 samples the points 0 to 250 fill the axis; the point
// at 251 removes the one at 0 and moves the axis to 1 to 251.
void TLiveLineGraph::append(std::size_t index, double value)
{
    Line& line = m_series[index];
    const double x = line.NextX;
    line.NextX += 1;
    line.Graph->addData(x, value);
    // Only the points on the axis are kept.
    if (line.Graph->data()->size() > m_maxSamples + 1)
        line.Graph->data()->removeBefore(x - m_maxSamples);
    // Only the window's own line moves the bottom axis, which all lines share.
    if (index == 0 && x > m_maxSamples)
        m_plot->xAxis->setRange(x - m_maxSamples, x);
    if (m_autoScale) {
        // The flag is shared by all lines: whichever point comes first sets the range, and later
        // points of any line only widen it.
        if (m_firstPoint) {
            m_firstPoint = false;
            m_axis = AxisAroundFirstPoint(value);
        }
        m_axis = WidenAxis(m_axis, value);
    }
}

// Handles one kind of line per call: report columns for ExtraChannelData, live channels for
// NewLiveData. Both kinds share the timing and smoothing in m_step.
void TLiveLineGraph::sampleStep(bool reportColumns)
{
    if (StandingStill())
        return;
    if (!m_step.Due())
        return;
    const TLiveSources sources = Manager().Sources();
    const TLiveManagerHooks& hooks = Manager().Hooks();
    std::vector<double> shown;
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const int tag = m_series[i].Tag;
        // Lines of the other kind are left to the other call.
        if (IsReportColumnTag(tag) != reportColumns)
            continue;
        double value = 0;
        if (reportColumns)
            value = hooks.ReportColumn ? hooks.ReportColumn(tag - ReportColumnTagFirst) : 0.0;
        else
            value = LiveChannelValue(sources, tag, TValueStyle::LineGraph).value_or(0.0);
        value = m_step.Smooth(value, m_smoothLevel, tag == 5, int(i));
        append(i, value);
        shown.push_back(value);
    }
    // A call that added no point returns before m_step is reloaded.
    if (shown.empty())
        return;
    m_step.Reload(SampleRate(), m_updateRate);
    applyLeftAxis();
    // Every value just plotted is checked, including those of extra channels.
    for (double value : shown)
        AlertStep(value);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TLiveLineGraph::NewLiveData()
{
    sampleStep(false);
}

void TLiveLineGraph::ExtraChannelData()
{
    sampleStep(true);
}

void TLiveLineGraph::ClearDisplay()
{
    emptyAll();
}

void TLiveLineGraph::ChannelsChanged(qintptr wParam)
{
    // The reference stays valid because lines are only removed from the back below; adding a line
    // could move the vector's contents and break it.
    Line& own = m_series.front();
    own.Graph->data()->clear();
    own.NextX = 0;
    // With 1 the extra channels are dropped from both the graph and the record; otherwise they
    // stay and are only emptied.
    if (wParam == 1) {
        freeExtraLines();
        if (TZAVOLiveData* record = Record())
            record->ExtraChannels.clear();
        m_axis = {};
        applyLeftAxis();
        m_plot->legend->setVisible(false);
        m_firstPoint = true;
    } else {
        for (Line& line : m_series) {
            line.Graph->data()->clear();
            line.NextX = 0;
        }
    }
    m_step.ResetSmoothing();
    // Must run before the window's tag and title are copied into the line, since it may change
    // them.
    Manager().RetitleChannelWindow(*this);
    own.Tag = Tag();
    own.Title = windowTitle();
    own.Graph->setName(own.Title);
    SetCaptionItem();
    resetBottomAxis();
}

void TLiveLineGraph::AddChannel(int tag, const QString& caption)
{
    for (Line& line : m_series) {
        line.Graph->data()->clear();
        line.NextX = 0;
    }
    addLine(tag, caption);
    m_step.ResetSmoothing();
    // Recorded as well, so that TakeSettings can restore the line from the record.
    if (TZAVOLiveData* record = Record())
        record->ExtraChannels.push_back({caption, tag});
    m_plot->legend->setVisible(true);
    resetBottomAxis();
}

void TLiveLineGraph::AddSetupItems(QMenu& setup)
{
    QAction* chart = setup.addAction(Translations::tr("IDS_LW_CHART"));
    chart->setObjectName(QStringLiteral("Chart_Item"));
    connect(chart, &QAction::triggered, this, &TLiveLineGraph::EditChart);
    QAction* autoScale = setup.addAction(Translations::tr("IDS_LW_AUTOSCALE"));
    autoScale->setObjectName(QStringLiteral("AutoScale_Item"));
    autoScale->setCheckable(true);
    // Ticked before the signal is connected, so building the menu does not run setAutoScale.
    autoScale->setChecked(m_autoScale);
    connect(autoScale, &QAction::toggled, this, &TLiveLineGraph::setAutoScale);
    QLineEdit* samples = AddEditItem(setup, QStringLiteral("MaxSamples_Edit"), "IDS_LW_MAXSAMPLES");
    connect(samples, &QLineEdit::returnPressed, this, [this, samples] {
        const std::optional<int> count = WholeNumberIn(samples->text(), 1, 1000000);
        if (count)
            m_maxSamples = *count;
        // The curves restart even when the entry is refused; the limit and the record then keep
        // their old values.
        emptyAll();
        if (TZAVOLiveData* record = Record(); record != nullptr && count)
            record->Samples = *count;
    });
}

void TLiveLineGraph::ShowSetupValues()
{
    if (QLineEdit* e = EditItem(QStringLiteral("MaxSamples_Edit")))
        e->setText(QString::number(m_maxSamples));
}

void TLiveLineGraph::AddNavigatorItems(QList<QAction*>& actions) const
{
    actions << m_resetAxis;
}

// Lists the lines in m_series order, which ApplyChartFormat relies on to match them by index.
TChartFormat TLiveLineGraph::ChartFormat() const
{
    TChartFormat format;
    format.LeftAxis = m_axis;
    for (const Line& line : m_series)
        format.Series.push_back({line.Title, ToWinColour(line.Graph->pen().color()), line.Graph->pen().width()});
    return format;
}

void TLiveLineGraph::ApplyChartFormat(const TChartFormat& format)
{
    m_axis = format.LeftAxis;
    // The range the user set holds; with automatic scaling it only widens from there.
    m_firstPoint = false;
    applyLeftAxis();
    // The number of lines may change while the dialog is open, so only indexes present in both
    // lists are used.
    for (std::size_t i = 0; i < std::min(format.Series.size(), m_series.size()); ++i) {
        const TSeriesFormat& series = format.Series[i];
        m_series[i].Graph->setPen(QPen(WinColour(series.Colour), std::clamp(series.Width, 1, TLiveChartEditor::MaxLineWidth)));
    }
}

void TLiveLineGraph::EditChart()
{
    TLiveChartEditor editor(this);
    if (const std::optional<TChartFormat> edited = editor.Run(ChartFormat()))
        ApplyChartFormat(*edited);
    // The curves restart after Cancel too.
    emptyAll();
    // Only a fixed range is stored; an automatic one goes on changing with the data.
    if (!m_autoScale)
        if (TZAVOLiveData* record = Record()) {
            record->RangeMin = m_axis.Minimum;
            record->RangeMax = m_axis.Maximum;
        }
}

TLiveLineGraph* zavoMakeLiveLineGraph(TZAVODataMenu& manager)
{
    return new TLiveLineGraph(manager);
}
