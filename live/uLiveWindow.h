#pragma once
// What every live window does the same way: its menus (channels, display type, set-up), the messages of the
// live stream and of the report generator, the display step with update divider, moving test, running
// average and level alerts, activation into the main toolbar, snapping and writing every change into its
// record. Each kind shows the value in its own control.
#include "uLiveWindowModel.h"
#include "uZAVODataMenu.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLineEdit;
class QMenu;

class TLiveWindow : public QWidget
{
    Q_OBJECT
public:
    TLiveWindow(TZAVODataMenu& manager, TLiveKind kind);
    ~TLiveWindow() override;

    [[nodiscard]] TLiveKind Kind() const { return m_kind; }
    [[nodiscard]] int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    /// Shows channel \a tag from now on, written into the window's record too.
    void SetChannelTag(int tag);

    /// Takes the record's settings; restoring reads the digits without the 6-digit fallback in the record
    /// itself but applies the same fallback (a 0-digit display shows nothing).
    virtual void TakeSettings(const TZAVOLiveData& record);
    /// Loads beep flags and levels from the record (on show and after the level-alert dialog).
    virtual void LoadAlerts();
    /// The caption item: caption + " - " + the kind's name.
    void SetCaptionItem();
    [[nodiscard]] QString CaptionItemText() const;
    /// The kind's translated name.
    [[nodiscard]] static QString KindName(TLiveKind kind);

    [[nodiscard]] QMenu* PopupMenu() const { return m_popup; }
    /// The items shown in the main toolbar while this window is active.
    [[nodiscard]] QList<QAction*> NavigatorActions() const;
    /// An item of the menus by its object name (for example "OnlyWhenMoving_Item").
    [[nodiscard]] QAction* Item(const QString& name) const;
    /// An edit item's box ("UpdateRate_Edit", "SmoothLevel_Edit", ...).
    [[nodiscard]] QLineEdit* EditItem(const QString& name) const;

    [[nodiscard]] int SmoothLevel() const { return m_smoothLevel; }
    [[nodiscard]] int UpdateRate() const { return m_updateRate; }
    [[nodiscard]] bool OnlyWhenMoving() const { return m_onlyWhenMoving; }
    [[nodiscard]] const TAlertSettings& Alerts() const { return m_alerts; }
    /// The frame that shows an alert in the window while its caption is flashed; nullptr before the first.
    [[nodiscard]] QWidget* AlertFrame() const { return m_alertFrame; }
    [[nodiscard]] const TLiveDisplayStep& Step() const { return m_step; }

    /// The menus after a language change.
    void Retranslate();
    /// Makes this the active tool window and puts its menu in the main toolbar.
    void ActivateMenus();
    /// Writes the window's outer rectangle into its record, within the user's reach. Hidden or minimised it
    /// writes nothing; while the window manager places the window its place stays the stored one.
    void WriteRectangle();
    /// Shows the window in its normal size where its record says: the window manager's own placing of it is
    /// never stored, and once it is framed and on the screen the window is put back there, unless the user
    /// has moved it by then.
    void ShowAtStoredPlace();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // ---- what each kind does ----
    /// A live sample: the moving test, the tag's value, the display step.
    virtual void NewLiveData();
    /// A report-generator column update, for report-column tags.
    virtual void ExtraChannelData();
    /// Shows a smoothed value.
    virtual void ShowValue(double value) = 0;
    /// The link went silent.
    virtual void ClearDisplay() = 0;
    /// The channel changed (wParam 1: chosen from the menu).
    virtual void ChannelsChanged(qintptr wParam);
    /// The value style of the kind.
    [[nodiscard]] virtual TValueStyle Style() const = 0;
    /// Extra "Set-Up" items, added before "Level Alerts".
    virtual void AddSetupItems(QMenu&) {}
    /// Fills the kind's edit items when "Set-Up" opens.
    virtual void ShowSetupValues() {}
    /// The serial-status tags the kind lists.
    [[nodiscard]] virtual QList<int> SerialStatusTags() const { return {100, 101}; }
    /// "Level Alerts" shows the range and colours too (meter, level bar).
    [[nodiscard]] virtual bool AlertDialogShowsRange() const { return false; }
    /// After the level-alert dialog was accepted.
    virtual void AlertsEdited() { LoadAlerts(); }
    /// After the smoothing level changed from the menu.
    virtual void SmoothingChanged() {}
    /// Extra navigator items (the line graph's "Reset Axis").
    virtual void AddNavigatorItems(QList<QAction*>&) const {}
    /// Builds a whole menu of channel groups into menu (the "Data" menu; the line graph's "Add Channel").
    void BuildChannelMenu(QMenu& menu);
    /// An edit item accepting text on Enter; its box carries name.
    QLineEdit* AddEditItem(QMenu& menu, const QString& name, const char* key, int maxLength = 0);

    /// The display step of the shared behaviour with a value: divider, smoothing, show, alert, reload.
    void DisplayStep(double value);
    /// The beep-and-flash step on a value.
    void AlertStep(double value);
    [[nodiscard]] double SampleRate() const;
    [[nodiscard]] bool StandingStill() const;
    [[nodiscard]] TZAVOLiveData* Record() const;
    TZAVODataMenu& Manager() const { return *m_manager; }

    TLiveDisplayStep m_step;
    int m_smoothLevel = 0;
    int m_updateRate = 20;
    bool m_onlyWhenMoving = false;
    TAlertSettings m_alerts;

private:
    void buildMenus();
    void fillChannelGroup(QMenu& group, const QList<int>& tags);
    void channelItemTriggered(QAction* item, bool addChannel);
    void columnMoved(qintptr oldIndex, qintptr newIndex);
    void restorePosition(qintptr handle);
    void acceptSmoothLevel(const QString& text);
    void acceptUpdateRate(const QString& text);

protected:
    /// The line graph's "Add Channel" items land here.
    virtual void AddChannel(int tag, const QString& caption);

private:
    void showAlertFrame(double value);
    /// The window manager has placed the window shown: it goes where its record says.
    void settlePlace();
    /// Settles the place once the window has settled on the screen.
    void settleWhenPlaced();
    /// WriteRectangle; with keepStoredCorner the record keeps its corner and takes only the size.
    void writeRectangle(bool keepStoredCorner);

    QPointer<TZAVODataMenu> m_manager;
    QWidget* m_alertFrame = nullptr;
    TLiveKind m_kind;
    int m_tag = 0;
    QMenu* m_popup = nullptr;
    QAction* m_captionItem = nullptr;
    QMenu* m_dataMenu = nullptr;
    QMenu* m_addChannelMenu = nullptr;
    QMenu* m_displayTypeMenu = nullptr;
    QMenu* m_setupMenu = nullptr;
    QAction* m_resetDistance = nullptr;
    QAction* m_closeItem = nullptr;
    // Waiting for the window to settle on the screen, to put it at its stored place.
    bool m_settling = false;
};
