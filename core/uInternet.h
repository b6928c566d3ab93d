#pragma once
// The telemetry connection dialog: none, server (listens on a port) or client (connects to an address and
// port), and how many live samples are left out between two records sent. The checks and the settings live
// in InternetSettings, without widgets; TInternetForm is the window on top. Opening the dialog ends a running
// link, and tells how many malformed or foreign records that link had dropped; OK stores the choice under
// "\Options\Internet" and starts the link through the logger link service.
#include "uGlobal_Variables.h"

#include <QDialog>
#include <QString>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ILoggerLinkService;
class TMain;
struct TMainServices;

/// What the dialog's boxes hold, as typed.
struct TInternetEntry {
    int ConnectionType = TInternetDetails::None; ///< 0 none, 1 server, 2 client
    QString Address;
    QString ServerPort;
    QString ClientPort;
    QString SkipCount;
};

/// The outcome of checking an entry: the values to apply, or the translation key of the message that
/// refuses it and the object name of the box at fault.
struct TInternetCheck {
    bool Ok = false;
    const char* ErrorKey = nullptr;
    QString Field;
    int Port = 0;      ///< the chosen type's port; 0 for none
    int SkipCount = 0; ///< 0..100
};

namespace InternetSettings
{
constexpr int MaxSkipCount = 100;
constexpr int MaxPort = 65535;

/// Checks entry: the skip count must be a whole number 0..100; a server needs a port 1..65535 in the server
/// box, a client an address and a port 1..65535 in the client box. Blanks around numbers are ignored.
[[nodiscard]] TInternetCheck Check(const TInternetEntry& entry);
/// The skip count one spin step (+1 or -1) away from text, kept within 0..100; text that is not a whole
/// number counts as 0.
[[nodiscard]] int Spin(const QString& text, int step);
/// Puts a checked entry into details: address, skip count, a fresh countdown, type, and the chosen type's
/// port (none keeps the port).
void Apply(const TInternetEntry& entry, const TInternetCheck& checked, TInternetDetails& details);
/// Writes "Type", "Address", "Port" and "Skip Count" under "\Options\Internet".
void Write(const TInternetDetails& details);
} // namespace InternetSettings

class TInternetForm : public QDialog
{
    Q_OBJECT
public:
    /// Ends a running link (link may be nullptr) and shows the settings of globals; internetItem, when given,
    /// is checked while a server or client is chosen.
    TInternetForm(TGlobalVariables& globals, ILoggerLinkService* link, QAction* internetItem,
                  QWidget* parent);

    /// The boxes as they are now.
    [[nodiscard]] TInternetEntry Entry() const;

    void RadioGroup1Click();
    void Advanced_BtnClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    /// OK: leaves the advanced panel, or checks, stores, starts the link and closes; a refused entry is told
    /// and changes nothing.
    void BitBtn1Click();

    /// Only OK closes the dialog.
    void reject() override {}

private:
    TGlobalVariables& m_globals;
    ILoggerLinkService* m_link;
    QAction* m_internetItem;
    QWidget* m_panel1 = nullptr;
    QWidget* m_serverPanel = nullptr;
    QWidget* m_clientPanel = nullptr;
    QWidget* m_advancedPanel = nullptr;
    QButtonGroup* m_radioGroup = nullptr;
    QLineEdit* m_serverPort = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_clientPort = nullptr;
    QLineEdit* m_skipCount = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_advanced = nullptr;
    QLabel* m_state = nullptr; ///< what the link ended by opening the dialog had dropped
};

/// The Internet Connection item: with the real-time source and outside edition 4, shows the dialog modally,
/// owned by main, and frees it afterwards.
void OpenInternetForm(TMain& main);
/// Gives the Internet Connection item its opener.
void InstallInternetForm(TMain& main, TMainServices& services);
