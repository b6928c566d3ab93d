#pragma once
// A ready-made "COM port" submenu for any serial port a window owns (the bench multimeter of the production
// calibration, say), with the chosen device remembered under the component's own name, and an optional
// language submenu. The logger's own port has its own menu (TLoggerLinkService); this one serves the rest.
//
// Settings, in the program's "\Options" section: "Language" (1 English, 2 French, 3 German, 4 Italian) and
// one value named after the component (its object name, "CVCOMPort1" for example) holding the device path.
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class SerialPort;

class TCVCOMPort : public QObject
{
    Q_OBJECT
public:
    /// name: the component's name, under which its port is stored.
    explicit TCVCOMPort(const QString& name, QObject* parent = nullptr);
    ~TCVCOMPort() override;

    /// The menu the port submenu goes into; none when nullptr.
    QPointer<QMenu> COM_Menu;
    /// The menu the language submenu goes into; none when nullptr.
    QPointer<QMenu> Language_Menu;
    /// The port this component selects, opens and closes (not owned).
    QPointer<SerialPort> COMM1;
    /// Current language 1..4.
    std::uint8_t Language = 1;
    /// Open the stored port when the menu is made.
    bool AutoOpen = true;
    /// Called after the user picked another language.
    std::function<void()> OnLanguageChanged;

    /// Reads the language and the stored port, makes the submenus and, with AutoOpen, opens the port (a
    /// port that does not open is forgotten for this run).
    void CreateCOMMenu();
    /// Closes the port and removes the submenus.
    void DestroyCOMMenu();

    /// The port submenu and the language submenu while they exist.
    [[nodiscard]] QMenu* PortMenu() const { return m_portMenu; }
    [[nodiscard]] QMenu* LanguageMenu() const { return m_languageMenu; }
    /// Rebuilds the port list (done each time the submenu opens).
    void RefreshPortMenu();
    /// A port item was clicked: the port is closed and opened on that device (after 150 ms when it is the
    /// same device) and stored; false, with the port's error shown, when it does not open.
    bool SelectPort(const QString& devicePath);
    /// A language item was clicked.
    void SelectLanguage(int language);

    /// Submenu captions by language 1..4.
    [[nodiscard]] static QString PortMenuCaption(int language);
    [[nodiscard]] static QString LanguageMenuCaption(int language);

private:
    void markLanguage();

    QPointer<QMenu> m_portMenu;
    QPointer<QMenu> m_languageMenu;
};
