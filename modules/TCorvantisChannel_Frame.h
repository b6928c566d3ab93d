#pragma once
// The frame inside every module channel dialog: name, units, scale and offset of the selected channel, its
// live value ten times a second, the zoomed readout, and Apply and Close. Apply and Close only set a flag;
// the next tick of the frame's timer acts on it, so a module write never runs while a live-value fetch
// waits for its answer (the timer is stopped for the whole tick).
#include "uModuleChannelSettings.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;
class TLiveDataReadout;
class TModuleChannel;
class TModuleExchange;
class TModuleGridOps;
class TZAVO_Info;

/// What the module dialogs work on.
struct TModuleDialogContext {
    TZAVO_Info& Info;
    TModuleExchange& Exchange;
    TModuleGridOps& Ops;
    std::uint8_t LoggerModel = 0;
    QString LoggerSerial; ///< the logger's serial as six digits
    bool WideScreen = false;
};

class TCorvantisChannel_Frame;

/// A module channel dialog: the frame plus the settings of its module kind.
class TModuleChannelDialog : public QDialog
{
    Q_OBJECT
public:
    TModuleChannelDialog(TModuleDialogContext& context, QWidget* parent = nullptr);
    ~TModuleChannelDialog() override;

    [[nodiscard]] TCorvantisChannel_Frame& Frame() const { return *CorvantisChannel_Frame1; }
    /// Puts the kind's settings into the parameter words of \a channel, the copy of the model's channel that
    /// is written; may change the scale. True when the frame must also write the two flow-rate channels.
    virtual bool StoreSettings(TModuleChannel& channel, float& scale);
    /// Whether the kind's settings can be written; a dialog that refuses tells the user why.
    virtual bool SettingsValid();
    /// Fills the frame from the model (name, units, scale, offset) and disables Apply.
    void FillChannelFrame();
    /// The selected channel's slot, index (from 0) and channel; the dialogs exist only while one is selected.
    [[nodiscard]] int Slot() const;
    [[nodiscard]] int Index() const;
    [[nodiscard]] TModuleChannel& Channel() const;
    [[nodiscard]] TModuleDialogContext& Context() const { return m_context; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Lays the frame and the kind's panel side by side.
    void SetKindPanel(QWidget* panel);

    TCorvantisChannel_Frame* CorvantisChannel_Frame1;

private:
    TModuleDialogContext& m_context;
};

class TCorvantisChannel_Frame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TickMs = 100;
    /// What the live value shows until the first reading comes.
    static constexpr char NoReadingYet[] = "0.000";

    TCorvantisChannel_Frame(TModuleChannelDialog& dialog, TModuleDialogContext& context);
    ~TCorvantisChannel_Frame() override;

    QLineEdit* Name_Edit;
    QLineEdit* Units_Edit;
    QLineEdit* Scale_Edit;
    QLineEdit* Offset_Edit;
    QLineEdit* LiveData_Edit;
    QCheckBox* ZoomLiveData_Btn;
    QStatusBar* StatusBar1;
    QLabel* Status_Label;
    QToolBar* ToolBar;
    QAction* Apply_Btn;
    QAction* Cancel_Btn;
    QTimer Timer1;

    /// Runs the timer afresh for a showing of the dialog (the vehicle CAN dialog lives on between uses), the
    /// live value cleared until the channel's own first reading.
    void Start();
    /// Stops the timer and closes the readout.
    void Stop();
    void Apply_BtnClick();
    void Cancel_BtnClick();
    /// The deferred write; true when every write succeeded.
    bool ApplyChannel();
    /// Whether the dialog may close (asks when changes were not written).
    bool ConfirmClose();
    void EnableSetup(bool enabled);
    void Timer1Timer();
    [[nodiscard]] TLiveDataReadout& Readout() const { return *m_readout; }
    /// Marks the edits' texts as written (Apply off) without a change handler.
    void SetChanged(bool changed);
    [[nodiscard]] QChar Separator() const { return m_separator; }

signals:
    /// The dialog's own settings changed: enables Apply.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZoomLiveData_BtnChange(bool checked);
    void showStatus(const char* key);
    void showLiveValue();

    TModuleChannelDialog& m_dialog;
    TModuleDialogContext& m_context;
    std::unique_ptr<TLiveDataReadout> m_readout;
    QChar m_separator;
    bool m_applyPending = false;
    bool m_closePending = false;
    bool m_closed = false;
};
