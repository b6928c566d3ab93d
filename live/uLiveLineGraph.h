#pragma once
// The line-graph live window: the window's channel, and any further channels, as scrolling lines with the
// newest point at the right and at most "Max Samples" points kept per line. Every line takes the same
// samples; the left axis is set around the first point and only widens while it scales itself, and stays
// as stored when it does not.
#include "uLiveWindow.h"

#include "platform/PlotModule.h"

#include <vector>

struct TChartFormat;
class QCPGraph;
class QCustomPlot;

class TLiveLineGraph : public TLiveWindow
{
    Q_OBJECT
public:
    explicit TLiveLineGraph(TZAVODataMenu& manager);

    void TakeSettings(const TZAVOLiveData& record) override;
    /// New lines for the record's further channels (restoring a stored window).
    void RestoreExtraChannels(const std::vector<TExtraData>& extra);

    [[nodiscard]] QCustomPlot& Plot() const { return *m_plot; }
    [[nodiscard]] int SeriesCount() const { return int(m_series.size()); }
    [[nodiscard]] QCPGraph* Series(int index) const;
    [[nodiscard]] int SeriesTag(int index) const { return m_series.at(std::size_t(index)).Tag; }
    [[nodiscard]] int MaxSamples() const { return m_maxSamples; }
    [[nodiscard]] bool AutoScale() const { return m_autoScale; }
    /// The left axis as the window keeps it (before padding a zero height).
    [[nodiscard]] TLineAxisRange LeftAxis() const { return m_axis; }
    /// "Reset Axis": the next point sets the axis again.
    void ResetAxis();
    /// "Chart": the chart editor on the left axis and the lines; afterwards the lines start again and a
    /// fixed axis is written into the record.
    void EditChart();
    /// The left axis and the lines' colours and widths, as the chart editor edits them.
    [[nodiscard]] TChartFormat ChartFormat() const;
    void ApplyChartFormat(const TChartFormat& format);

protected:
    void NewLiveData() override;
    void ExtraChannelData() override;
    void ShowValue(double) override {}
    void ClearDisplay() override;
    void ChannelsChanged(qintptr wParam) override;
    [[nodiscard]] TValueStyle Style() const override { return TValueStyle::LineGraph; }
    [[nodiscard]] QList<int> SerialStatusTags() const override { return {100, 101, 107}; }
    void AddSetupItems(QMenu& setup) override;
    void ShowSetupValues() override;
    void SmoothingChanged() override { emptyAll(); }
    void AddNavigatorItems(QList<QAction*>& actions) const override;
    void AddChannel(int tag, const QString& caption) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Line {
        int Tag = 0;
        QString Title;
        QCPGraph* Graph = nullptr;
        double NextX = 0;
    };
    void addLine(int tag, const QString& title);
    void freeExtraLines();
    void emptyAll();
    void resetBottomAxis();
    void sampleStep(bool reportColumns);
    void append(std::size_t index, double value);
    void applyLeftAxis();
    void setAutoScale(bool on);

    QCustomPlot* m_plot;
    std::vector<Line> m_series;
    int m_maxSamples = 250;
    bool m_autoScale = true;
    bool m_firstPoint = true;
    TLineAxisRange m_axis;
    QAction* m_resetAxis = nullptr;
};

/// Makes a line-graph live window (the graph module's); its manager owns it.
extern "C" ZAVO_PLOT_EXPORT TLiveLineGraph* zavoMakeLiveLineGraph(TZAVODataMenu& manager);
