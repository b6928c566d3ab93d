#pragma once
// Set-up of one internal A/D channel of a third-generation logger: its name, units, scale and offset, with
// the channel's live value polled while the window is open. The buttons only raise requests; the poll timer
// carries them out between its exchanges, so no two exchanges with the logger ever overlap.
#include "loggersetup/uInternalADRecord.h"
#include "live/uLiveData.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;
class TCommandLayer;
class TLoggerCommands;

class TIntADSetup : public QDialog
{
    Q_OBJECT
public:
    /// Poll period of the live value.
    static constexpr int PollMs = 20;

    TIntADSetup(TLoggerCommands& commands, TCommandLayer& layer, QWidget* parent = nullptr);
    ~TIntADSetup() override;

    /// Called after a record was written: the channel and its new name (the set-up form's grid and its list
    /// of the internal A/D names).
    std::function<void(int channel, const QString& name)> NameChanged;

    /// Reads channel's record (0-3) and shows the window modally; false, with nothing shown, when the read
    /// gave nothing.
    bool Execute(int channel);
    /// The first half of Execute: reads the record into the edits and starts polling; false when the read
    /// gave nothing (tests show the window themselves).
    bool Load(int channel);

    /// The zoomed readout (tests answer its active-window question).
    [[nodiscard]] TLiveDataReadout& Readout() { return m_readout; }

public slots:
    /// The close box, Escape and "Close" only ask to close: the poll timer decides between its exchanges.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void Timer1Timer();
    bool CloseQuery();
    void WriteRecord();
    void pollLiveValue();
    void ZoomLiveData_BtnChange(bool checked);
    void edited();

    TLoggerCommands& m_commands;
    TCommandLayer& m_layer;
    int m_channel = 0;
    bool m_applyRequested = false;
    bool m_closeRequested = false;
    bool m_polling = false; // between Load() and the end: closing waits for the poll timer
    bool m_closing = false; // the close query allowed it: the next reject() really closes
    TLiveDataReadout m_readout;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_units = nullptr;
    QLineEdit* m_scale = nullptr;
    QLineEdit* m_offset = nullptr;
    QLineEdit* m_liveData = nullptr;
    QCheckBox* m_zoom = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QAction* m_apply = nullptr;
    QAction* m_cancel = nullptr;
    QTimer* m_timer = nullptr;
};
