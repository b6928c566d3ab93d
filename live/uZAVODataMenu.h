#pragma once
// The live-window manager: owns every live window and keeps one record per open window, in the order the
// windows were made. It makes new numerical windows on a 40-pixel cascade, turns a window into another
// kind, recreates windows from stored records and the default layout, fills the channel submenus every
// live window shares, re-titles windows after the channel list changed, forwards a language change and
// hides or disables all live windows at once.
#include "uLiveSetup.h"
#include "uLiveWindowModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TComms;
class TGlobalVariables;
class TLiveWindow;

/// What the manager needs of the main window; empty members do nothing.
struct TLiveManagerHooks {
    QWidget* MainWindow = nullptr;
    /// Puts a window's menu items into the main toolbar (an empty list gives the main window's back).
    std::function<void(const QList<QAction*>&)> LinkNavigator;
    /// After a live window is gone: the main window relinks its toolbar to the active window.
    std::function<void()> LinkToolbarToActiveWindow;
    /// Latest value of a report-generator results column; none until the report generator exists.
    std::function<double(int column)> ReportColumn;
    /// Current value of maths channel 1..5.
    std::function<double(int channel)> MathsChannel;
};

class TZAVODataMenu : public QObject
{
    Q_OBJECT
public:
    TZAVODataMenu(TComms& comms, TGlobalVariables& globals, TLiveManagerHooks hooks, QObject* parent = nullptr);
    ~TZAVODataMenu() override;

    /// A new numerical window at the next cascade place; tag -1 is speed with the caption "Speed".
    TLiveWindow* NewLiveWindow(int channelTag, const QString& caption);
    /// NewLiveWindow(-1, "").
    TLiveWindow* NewDefaultWindow();
    /// A window of kind made from the record at index (the old window is the caller's to close).
    TLiveWindow* Convert(int index, TLiveKind kind);
    /// Recreates a window from a stored record and keeps a copy of the record; nullptr for kinds 4, 5 and
    /// unknown kinds.
    TLiveWindow* Restore(TZAVOLiveData record);
    /// The four windows of the default layout below the main window.
    void CreateDefaultLayout();
    /// Destroys every window, empties the list and restarts the cascade.
    void CloseAllWindows();
    /// Hides/shows (hide) or disables/enables every live window.
    void SuspendLiveWindows(bool suspend, bool hide);

    /// The channel item's tag and caption become the window's and its record's; the window resets.
    void SelectChannel(TLiveWindow& window, const QAction& item);
    /// Appends the optional standard channels the stream carries, replacing those this filler added before.
    void FillStandardChannelsMenu(QMenu& menu);
    void FillCANChannelsMenu(QMenu& menu);
    void FillCalculatedChannelsMenu(QMenu& menu);
    void FillMemoryStoresMenu(QMenu& menu);
    /// Matches a window on an extra channel to the current channel names.
    void RetitleChannelWindow(TLiveWindow& window);
    /// The next sample restarts the distance.
    void ResetDistance();
    /// The level-alert dialog on window's record with the live stream paused; true after OK.
    bool EditLevelAlerts(TLiveWindow& window, bool hideRange);
    /// Switches the program's texts to language (0..3) and re-titles every window.
    void LanguageChanged(int language);

    /// The record of window, or nullptr.
    [[nodiscard]] TZAVOLiveData* RecordOf(const TLiveWindow& window);
    [[nodiscard]] int IndexOf(const TLiveWindow& window) const;
    [[nodiscard]] const std::vector<TZAVOLiveData>& Records() const { return m_records; }
    [[nodiscard]] QList<TLiveWindow*> Windows() const { return m_windows; }
    /// Called by a window being destroyed: its record leaves the list.
    void WindowDestroyed(TLiveWindow& window);

    [[nodiscard]] TLiveSources Sources() const;
    [[nodiscard]] TComms& Comms() { return m_comms; }
    [[nodiscard]] TGlobalVariables& Globals() { return m_globals; }
    [[nodiscard]] const TLiveManagerHooks& Hooks() const { return m_hooks; }
    [[nodiscard]] TLiveSetup* LevelAlertDialog() const { return m_setup; }
    /// The screen area new windows are placed in (the main window's screen).
    [[nodiscard]] QRect WorkArea() const;
    [[nodiscard]] QRect MainFrame() const;
    /// frame moved where the user reaches it: its title bar on the screen and below the main strip. Every
    /// place stored or restored goes through it.
    [[nodiscard]] QRect InReach(const QRect& frame) const;
    /// Snaps a moving window to the others, the main window and the screen.
    void SnapLiveWindow(TLiveWindow& window);
    /// The window manager moved or framed window: the default layout is tiled again by the frames it drew.
    void WindowFramed(const TLiveWindow& window);

protected:
    bool event(QEvent* event) override;

private:
    TLiveWindow* create(TLiveKind kind);
    TLiveWindow* appendWindow(TLiveWindow* window, TZAVOLiveData record);
    /// The hidden windows, about to come back, go down together below the strip as it is now.
    void keepHiddenBelowStrip();

    TComms& m_comms;
    TGlobalVariables& m_globals;
    TLiveManagerHooks m_hooks;
    std::vector<TZAVOLiveData> m_records;
    QList<TLiveWindow*> m_windows;
    TCascade m_cascade;
    QPointer<TLiveSetup> m_setup;
    bool m_closingAll = false;
    // The default layout's windows until the window manager has framed them all.
    QList<QPointer<TLiveWindow>> m_defaultLayout;
};
