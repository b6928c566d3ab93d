#pragma once
// The GPS page's receiver commands: the differential-correction menus of the two receiver families, the
// Kalman filter menu (its items are the forms'), and free text sent to the receiver with its answer shown.
// The commands act at once through the link; nothing here changes the settings model.
#include <QWidget>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class TGPSCommands;
class TZAVOType;
struct TLinkStatus;

class TGPS_Frame : public QWidget
{
    Q_OBJECT
public:
    TGPS_Frame(TGPSCommands& gps, const TZAVOType& type, QWidget* parent = nullptr);

    /// Runs a receiver command; the set-up form sets it to wait around the command (form disabled,
    /// hourglass, progress with Abort). Unset: the command runs with the progress shown.
    std::function<void(const std::function<void()>& command)> Guard;
    /// "Select GPS Engine" on the unit with two receivers: true for the second receiver.
    std::function<bool()> AskSecondReceiver;
    /// When set, "RTK" runs this instead of the frame's rule (the third-generation form checks the rate).
    std::function<void()> RTKClick;

    // ---- the items' rules ----
    void DisableDGPS_ItemClick();
    void EnableWAAS_ItemClick();
    /// "Enable Local (BaseStation)" (tag 0) and the base-station submenu's items (tag 0 or 1).
    void EnableBaseStation_ItemClick(int tag);
    void ZVLDisableDGPSClick();
    void ZVLEnableWAASClick();
    /// "40cm DGPS" (tag 0, mode 2) and "RTK" (tag 1, mode 3) of the second family.
    void ZVLBaseStationClick(int tag);
    /// Sends the edit's text (nothing for an empty text); the answer is shown.
    void SendMessageClick();

    [[nodiscard]] QToolBar* Toolbar() const { return m_toolbar; }
    [[nodiscard]] QMenu* DGPS_Menu() const { return m_dgps; }
    [[nodiscard]] QMenu* ZVLDGPS_Menu() const { return m_zvlDgps; }
    [[nodiscard]] QMenu* Kalman_Menu() const { return m_kalman; }
    [[nodiscard]] QMenu* RW2_BaseStation() const { return m_rw2BaseStation; }
    [[nodiscard]] QMenu* ZVL_BaseStation() const { return m_zvlBaseStation; }
    [[nodiscard]] QAction* DisableDGPS_Item() const { return m_disable; }
    [[nodiscard]] QAction* EnableWAAS_Item() const { return m_enableWaas; }
    [[nodiscard]] QAction* EnableBaseStation_Item() const { return m_enableBaseStation; }
    [[nodiscard]] QAction* RW2_40cm() const { return m_rw40; }
    [[nodiscard]] QAction* RW2_20cm() const { return m_rw20; }
    [[nodiscard]] QAction* ZVLDisableDGPS() const { return m_zvlDisable; }
    [[nodiscard]] QAction* ZVLEnableWAAS() const { return m_zvlEnableWaas; }
    [[nodiscard]] QAction* ZVL_40cm() const { return m_zvl40; }
    [[nodiscard]] QAction* ZVL_RTK() const { return m_zvlRtk; }
    [[nodiscard]] QAction* EnableKalman_Item() const { return m_enableKalman; }
    [[nodiscard]] QAction* DisableKalman_Item() const { return m_disableKalman; }
    [[nodiscard]] QPushButton* BitBtn1() const { return m_send; }
    [[nodiscard]] QLineEdit* Message_Edit() const { return m_message; }
    /// Shows a menu's entry on the toolbar or hides it.
    static void SetMenuVisible(QMenu* menu, bool visible);

private:
    void buildMenus();
    QMenu* addMenu(const char* key, const char* name);
    void run(const std::function<void()>& command);
    /// One receiver command with its progress caption; false when it was aborted (or an Abort came before).
    bool step(const char* progressKey, const std::function<TLinkStatus()>& command);

    TGPSCommands& m_gps;
    const TZAVOType& m_type;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_dgps = nullptr;
    QMenu* m_zvlDgps = nullptr;
    QMenu* m_kalman = nullptr;
    QMenu* m_rw2BaseStation = nullptr;
    QMenu* m_zvlBaseStation = nullptr;
    QAction* m_disable = nullptr;
    QAction* m_enableWaas = nullptr;
    QAction* m_enableBaseStation = nullptr;
    QAction* m_rw40 = nullptr;
    QAction* m_rw20 = nullptr;
    QAction* m_zvlDisable = nullptr;
    QAction* m_zvlEnableWaas = nullptr;
    QAction* m_zvl40 = nullptr;
    QAction* m_zvlRtk = nullptr;
    QAction* m_enableKalman = nullptr;
    QAction* m_disableKalman = nullptr;
    QPushButton* m_send = nullptr;
    QLineEdit* m_message = nullptr;
};

/// "Enable" of a Kalman menu: when the receiver's revision text shows the DGPS engine ("DA00") the user is
/// warned first and may stop; then the receiver's filter is switched on with the progress shown.
void EnableReceiverKalman(QWidget& parent, TGPSCommands& gps, const QString& revisionText);
/// "Disable" of a Kalman menu.
void DisableReceiverKalman(QWidget& parent, TGPSCommands& gps);
