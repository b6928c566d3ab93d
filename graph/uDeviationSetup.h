#pragma once
// "Centre line deviation set-up": the heading of the straight reference line, typed or averaged from the live
// heading while the brake trigger has sampling switched on. The sampling arithmetic is TDeviationSampler; the
// window only shows it and applies the result.
#include "platform/PlotModule.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class TCvCompass;
class TGlobalVariables;
class TNumericalEdit;

/// The live inputs the sampling reads.
struct TDeviationLiveSample {
    bool Trigger = false;
    double SpeedKnots = 0;
    double Heading = 0; ///< degrees
};

/// Averages live headings around the circle (359 and 1 give 0, not 180), only while moving, and turns the
/// trigger's off-to-on changes into clicks of "Auto sample".
class TDeviationSampler
{
public:
    /// Headings are taken only at \a movingKnots and above.
    explicit TDeviationSampler(double movingKnots) : m_movingKnots(movingKnots) {}
    /// Forgets every heading taken.
    void Clear();
    /// Adds \a heading when \a speedKnots is at least the moving threshold; false when it was not taken.
    bool Add(double speedKnots, double heading);
    [[nodiscard]] int Count() const { return m_count; }
    /// The mean heading in 0..360; 0 without headings or when they cancel out.
    [[nodiscard]] double Average() const;
    /// Remembers the trigger's state; true only when it went from off to on.
    bool TriggerEdge(bool trigger);

private:
    double m_movingKnots;
    double m_sumSin = 0;
    double m_sumCos = 0;
    int m_count = 0;
    bool m_lastTrigger = false;
};

/// The heading box's text as a heading: a number from 0 up to, not including, 360.
[[nodiscard]] std::optional<double> ParseDeviationHeading(const QString& text);

struct TDeviationHooks {
    /// The live sample that just arrived.
    std::function<TDeviationLiveSample()> LiveSample;
    /// Starts the live deviation again from the present position.
    std::function<void()> ResetTriggerDistance;
    /// Recomputes the deviation channel of the loaded runs with the new heading.
    std::function<void()> RecalcCentreLineDeviation;
    /// Shows the window's commands in the main window's navigator (empty: takes them away).
    std::function<void(const QList<QAction*>& actions)> LinkNavigator;
    /// The main window, which the window snaps to; may be null.
    QWidget* MainWindow = nullptr;
};

class TDeviationSetup : public QWidget
{
    Q_OBJECT
public:
    TDeviationSetup(TGlobalVariables& globals, TDeviationHooks hooks, QWidget* parent = nullptr);
    ~TDeviationSetup() override;

    /// The window's commands: "Apply", "Auto sample", "Clear Average Heading", "Cancel". Virtual: the window
    /// is the graph module's, reached through the object.
    [[nodiscard]] virtual QList<QAction*> MenuActions() const;
    [[nodiscard]] QAction* ApplyItem() const { return m_apply; }
    [[nodiscard]] QAction* AutoSampleItem() const { return m_autoSample; }
    [[nodiscard]] QAction* ClearAverageItem() const { return m_clearAverage; }
    [[nodiscard]] QAction* CancelItem() const { return m_cancel; }
    [[nodiscard]] TNumericalEdit* HeadingBox() const { return m_box; }
    [[nodiscard]] TCvCompass* Compass() const { return m_compass; }
    [[nodiscard]] QLabel* InfoLabel() const { return m_info; }
    [[nodiscard]] QLabel* HeadingLabel() const { return m_headingLabel; }
    [[nodiscard]] const TDeviationSampler& Sampler() const { return m_sampler; }

    /// The width the window is designed with, before the language's widening: room for its four commands.
    static constexpr int DesignWidth = 400;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sourceChanged();
    void newLiveData();
    void noComms();
    void autoSampleClick();
    void clearAverageClick();
    void headingEdited();
    void applyClick();
    void showInfo(const QString& text, const QColor& colour);
    void centreInfo();
    void setBoxColour(const QColor& colour);

    TGlobalVariables& m_globals;
    TDeviationHooks m_hooks;
    TDeviationSampler m_sampler;
    QMenuBar* m_bar = nullptr;
    QAction* m_apply = nullptr;
    QAction* m_autoSample = nullptr;
    QAction* m_clearAverage = nullptr;
    QAction* m_cancel = nullptr;
    QFrame* m_livePanel = nullptr;
    QLabel* m_info = nullptr;
    QLabel* m_headingLabel = nullptr;
    TNumericalEdit* m_box = nullptr;
    QLabel* m_degrees = nullptr;
    TCvCompass* m_compass = nullptr;
};

/// Makes "Centre line deviation set-up" (the graph module's); the caller owns it.
extern "C" ZAVO_PLOT_EXPORT TDeviationSetup* zavoMakeDeviationSetup(TGlobalVariables& globals, TDeviationHooks hooks);
