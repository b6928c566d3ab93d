#pragma once
// The frame the two test programs share: the About and splash windows, the "COM Port" submenu over the
// link's port, the status panels and the beep.
#include "link/uCOMPort.h"
#include "uTestAbout.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QCustomPlot;
class QLabel;
class QMenu;
class QWidget;
class TSingleInstance;

namespace TestPrograms
{

/// The splash window: closes itself after 5 s or on a click.
class TTestSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TTestSplash(const QString& title, QWidget* parent = nullptr);
    /// Shows it modally unless ZAVO_NO_SPLASH is "1" (tests).
    static void ShowOnce(const QString& title, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// Fills a "COM Port" submenu from the port list each time it opens (device paths, ptys included) and
/// hands a chosen entry to choose.
QMenu* CreateComPortMenu(TCOMPort& port, QWidget* parent, std::function<void(const TPortEntry&)> choose);

/// Switches to a chosen port when it differs from the current one or the current one is closed; an open
/// failure shows "Unable to open COM port". Returns whether the port is open afterwards.
bool ChoosePort(TCOMPort& port, const TPortEntry& entry, QWidget* parent);

/// Answers "--help" and "--version" before the program makes its application object, so that they need no
/// display (ProgramStart::AnswerWithoutDisplay); the program's title and \a aboutKey as for StartTestProgram.
/// The exit status when it answered, nothing when the program goes on.
[[nodiscard]] std::optional<int> AnswerWithoutDisplay(int argc, char** argv, const QString& title,
                                                      const char* aboutKey);

/// The start both programs share: the application title (which names the settings and data folder), the
/// command line ("--help" and "--version" answered, an unknown option refused; \a aboutKey says what the
/// program is), the single-instance check on instance, the language from the settings and the data folders.
/// An exit status when this start should end instead (answered, refused, or handed over to a running
/// instance); nothing when the program goes on.
[[nodiscard]] std::optional<int> StartTestProgram(const QString& title, const char* aboutKey,
                                                  TSingleInstance& instance);

/// Brings window to the front whenever a later start hands over, also for one that came before this call.
void RaiseOnHandOver(TSingleInstance& instance, QWidget& window);

/// "Manual": opens the manual named under "\Manual" "Location" (manualName in the "Documents" folder by
/// default); when it is missing the user may pick it, and the choice is stored.
void ShowManual(QWidget* parent, const QString& manualName);

/// Gives a status panel its text and colour. The panels are set on every sample; a style sheet set again,
/// even unchanged, restyles the widget, which costs more than the sample's whole computation.
void ShowPanel(QLabel& panel, const QString& text, const QString& styleSheet);

/// Fits a live chart's value axis to its data once per drawing instead of on every sample: the fit walks
/// every point the chart keeps, and several samples may come between two drawings.
class TLiveValueAxis
{
public:
    explicit TLiveValueAxis(QCustomPlot& chart);
    /// Points were added: the axis is fitted before the chart is drawn next.
    void PointsAdded() { m_stale = true; }

private:
    bool m_stale = false;
};

/// Draws live charts at most once a frame instead of on every sample: samples may come faster than a drawing
/// can be seen (a fast replay, samples held up behind a busy moment), and each drawing walks every point kept.
class TLiveReplot
{
public:
    /// The time between two drawings at most: a sample at 20 Hz is still drawn as it comes.
    static constexpr int FrameMs = 40;
    explicit TLiveReplot(std::vector<QCustomPlot*> charts);
    /// Points were added or the view moved: the charts are drawn within a frame.
    void PointsAdded();

private:
    std::vector<QCustomPlot*> m_charts;
    QTimer m_frame;
};

/// Sounds one beep; counted for tests.
void Beep();
[[nodiscard]] int BeepsSounded();

} // namespace TestPrograms
