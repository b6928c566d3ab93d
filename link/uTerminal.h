#pragma once
// The serial terminal: while open it owns the logger port's receive event and shows every received byte as
// text or hex (and, beside it, hex, decimal or binary, one byte a line), counts bytes, logs what it receives
// to a text file, and sends typed text with byte escapes, ready-made logger commands, receiver text and timed
// repeats. Its transmit list lives in "TERMINAL.TXT" in the data folder. The link service opens it, hands it
// the receive event and restores the link when it closes (closing()).
#include "uTerminalLogic.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TASCII;
class TCOMPort;
class TComms;
class TGPSCommands;

/// What the terminal needs of the rest of the program; empty members do nothing.
struct TTerminalHooks {
    /// The CRC polynomial of the protocol.
    int Polynomial = 0x1021;
    /// The logger's unit-type code (58: two receivers, asked which one takes receiver text).
    std::function<int()> UnitType;
    /// Asks which receiver takes receiver text: 1 or 2; 0 cancels. Empty: the first.
    std::function<int()> ChooseReceiver;
    /// Connect item: opens or closes the chosen port (the user is told when none is chosen).
    std::function<void()> ToggleConnection;
    /// Puts the terminal's menu into the main window's navigator (empty list: takes it out).
    std::function<void(const QList<QAction*>&)> LinkNavigator;
    /// The transmit box starts with "zavo debug screen" in development builds.
    bool DevelopmentBuild = false;
    /// Where "TERMINAL.TXT" lives.
    QString DataFolder;
};

class TTerminalForm : public QWidget
{
    Q_OBJECT
public:
    TTerminalForm(TCOMPort& port, TComms& comms, TGPSCommands& gps, TTerminalHooks hooks,
                  QWidget* parent = nullptr);
    ~TTerminalForm() override;

    /// The receive handler: takes every queued byte (nothing while a logger conversation runs).
    void ReceiveText();
    /// Sends the transmit box's text as its meaning says.
    void Send_TransmitClick();
    /// Receiver pass-through of bytes (line end included) from the terminal.
    void SendGPSText(const QByteArray& text);
    /// The port opened or closed: the Connect item's caption.
    void ShowConnection(bool open);
    /// Places the window below \a mainWindow across the work area of its screen.
    void PlaceBelow(const QWidget& mainWindow);

    // ---- what the views hold (the text as received, before display) ----
    [[nodiscard]] QString ReceiveViewText() const { return m_receive.text(); }
    [[nodiscard]] QString SideViewText() const { return m_side.text(); }
    [[nodiscard]] QString TransmitHistory() const { return m_history.text(); }
    [[nodiscard]] const Terminal::Counters& Counts() const { return m_counters; }
    [[nodiscard]] QStringList TransmitList() const;
    [[nodiscard]] bool Logging() const { return m_log.isOpen(); }
    [[nodiscard]] bool DebugMode() const { return m_debug; }
    [[nodiscard]] int TransmitCount() const { return m_transmitCount; }
    /// The last serial-output frame sent from here switched the logger's live stream off.
    [[nodiscard]] bool LoggerOutputOff() const { return m_loggerOutputOff; }
    [[nodiscard]] int TimerInterval() const { return m_timer.interval(); }
    [[nodiscard]] bool TimerActive() const { return m_timer.isActive(); }
    [[nodiscard]] TASCII* Chart() const;
    /// The actions of the terminal's menu: Connect, Clear Screen, Log serial data, Ascii Chart, Close.
    [[nodiscard]] QList<QAction*> MenuActions() const;
    /// Shows every pending view update now (otherwise they are shown at the next turn of the event loop).
    void RefreshViews();

signals:
    /// The window is closing: the link gets its receive event back.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    QWidget* buildReceivePanel();
    QWidget* buildCounterPanel();
    QWidget* buildTransmitPanel();
    void buildMenu();
    void Clear_ItemClick();
    void Log_ItemClick();
    void startLog();
    void stopLog();
    void AsciiChart_ItemClick();
    void Button1Click();
    void SpecialChar_EditChange();
    void RadioGroup1Click();
    void SaveTxText_BtnClick();
    void Clear_TransmitClick();
    void TrackBar1Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void Timer1Timer();
    void stopTimedSending();
    void appendReceived(const QString& text);
    void showCounters();
    void setLamp(bool lit);
    void scheduleRefresh();
    void loadTransmitList();
    void saveTransmitList();
    [[nodiscard]] Terminal::LineEnd lineEnd() const;

    TCOMPort& m_port;
    TComms& m_comms;
    TGPSCommands& m_gps;
    TTerminalHooks m_hooks;
    Terminal::Counters m_counters;
    Terminal::DebugDecoder m_debugDecoder;
    Terminal::BoundedText m_receive;
    Terminal::BoundedText m_side;
    Terminal::BoundedText m_history;
    Terminal::DisplayLines m_receiveLines;
    Terminal::DisplayLines m_sideLines;
    Terminal::DisplayLines m_historyLines;
    Terminal::LogFile m_log;
    QTimer m_timer;   // Timer1: timed sending
    QTimer m_refresh; // shows what arrived once the event loop turns
    QTimer m_quiet;   // shows what arrived once the line goes quiet
    QElapsedTimer m_lastRefresh;
    bool m_debug = false;
    bool m_lampLit = false;
    bool m_loggerOutputOff = false;
    int m_repeatCount = 0;
    int m_transmitCount = 0;
    QPointer<TASCII> m_chart;

    QPlainTextEdit* m_memo1 = nullptr;
    QPlainTextEdit* m_charMemo = nullptr;
    QPlainTextEdit* m_transmitMemo = nullptr;
    QButtonGroup* m_output = nullptr;
    QButtonGroup* m_sideFormat = nullptr;
    QButtonGroup* m_crlf = nullptr;
    QLabel* m_led = nullptr;
    QLabel* m_charLabel = nullptr;
    QLabel* m_specialCharLabel = nullptr;
    QSpinBox* m_specialCharEdit = nullptr;
    QCheckBox* m_counterCheck = nullptr;
    QComboBox* m_transmitEdit = nullptr;
    QCheckBox* m_checkBox1 = nullptr;
    QCheckBox* m_checkBox2 = nullptr;
    QSpinBox* m_repeatEdit = nullptr;
    QSlider* m_trackBar = nullptr;
    QLabel* m_delayLabel = nullptr;
    QAction* m_connectItem = nullptr;
    QAction* m_clearItem = nullptr;
    QAction* m_logItem = nullptr;
    QAction* m_asciiItem = nullptr;
    QAction* m_closeItem = nullptr;
};
