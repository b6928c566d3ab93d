/*
 * Lets the user edit one module channel's name, units, scale and offset while its live value is
 * shown. The dialog holds the frame, finds the selected channel and is asked by the frame for
 * further settings when changes are applied. Buttons do no link work themselves: they set
 * m_applyPending or m_closePending, and Timer1Timer() serves these between live readings, applying
 * before closing, so that exchanges do not overlap. The timer is started again only at the end of
 * each tick. After a close, Start() must be called before the frame works again.
 */
#include "TCorvantisChannel_Frame.h"

#include "uModuleGridOps.h"

#include "link/uLinkMessages.h"
#include "live/uLiveData.h"
#include "loggersetup/uLoggerSettings.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace ModuleChannelSettings;

// ---- the dialog around the frame ----

TModuleChannelDialog::TModuleChannelDialog(TModuleDialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    CorvantisChannel_Frame1 = new TCorvantisChannel_Frame(*this, context);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CorvantisChannel_Frame1);
}

TModuleChannelDialog::~TModuleChannelDialog() = default;

// Leaves both arguments alone. They are references so that settings can change what ApplyChannel()
// is about to write, and a result of true makes it write the flow-rate channels as well.
bool TModuleChannelDialog::StoreSettings(TModuleChannel& /*channel*/, float& /*scale*/)
{
    return false;
}

bool TModuleChannelDialog::SettingsValid()
{
    return true;
}

void TModuleChannelDialog::SetKindPanel(QWidget* panel)
{
    // The dialog's layout is horizontal, so the panel lands beside the frame.
    layout()->addWidget(panel);
}

// Falls back to module 1 when no channel is selected, as Index() falls back to channel 0.
int TModuleChannelDialog::Slot() const
{
    return m_context.Info.SelectedChannel ? m_context.Info.SelectedChannel->GetModule() : 1;
}

int TModuleChannelDialog::Index() const
{
    return m_context.Info.SelectedChannel ? m_context.Info.SelectedChannel->GetChannel() : 0;
}

// Makes sure there is a channel to refer to: a module without channels gets one, and an index past
// the end is held to the last. Index 3 in a module with 2 channels gives min(3, 1) = 1.
TModuleChannel& TModuleChannelDialog::Channel() const
{
    TCorvantisModule& module = m_context.Info.Module(Slot());
    if (module.Channels.empty())
        module.MakeChannels(1);
    const auto index = static_cast<std::size_t>(std::min(Index(), module.ChannelCount() - 1));
    return module.Channels[index];
}

void TModuleChannelDialog::FillChannelFrame()
{
    const TModuleChannel& channel = Channel();
    TCorvantisChannel_Frame& frame = *CorvantisChannel_Frame1;
    frame.Name_Edit->setText(channel.NameText());
    frame.Units_Edit->setText(channel.UnitsText());
    frame.Scale_Edit->setText(RegionalSettings::ShownNumber(channel.GetScale(), 5));
    frame.Offset_Edit->setText(RegionalSettings::ShownNumber(channel.GetOffset(), 5));
    // Has to come last: each setText() that alters a field fires textChanged, which enables Apply
    // as if the user had typed.
    frame.SetChanged(false);
}

void TModuleChannelDialog::reject()
{
    // Escape closes through the frame's timer like the Close item, so nothing closes during an exchange.
    CorvantisChannel_Frame1->Cancel_BtnClick();
}

void TModuleChannelDialog::closeEvent(QCloseEvent* event)
{
    // The window stays open for now. The timer ends the dialog later through done(), after
    // ConfirmClose() has had its say about unsaved edits.
    event->ignore();
    CorvantisChannel_Frame1->Cancel_BtnClick();
}

// ---- the frame ----

TCorvantisChannel_Frame::TCorvantisChannel_Frame(TModuleChannelDialog& dialog, TModuleDialogContext& context)
    : QWidget(&dialog), m_dialog(dialog), m_context(context), m_readout(std::make_unique<TLiveDataReadout>()),
      m_separator(RegionalSettings::DecimalSeparator())
{
    Name_Edit = new QLineEdit(this);
    Name_Edit->setMaxLength(TModuleChannel::NameLength);
    Units_Edit = new QLineEdit(this);
    Units_Edit->setMaxLength(TModuleChannel::UnitsLength);
    Scale_Edit = new QLineEdit(this);
    Offset_Edit = new QLineEdit(this);
    LiveData_Edit = new QLineEdit(QLatin1String(NoReadingYet), this);
    LiveData_Edit->setReadOnly(true);
    ZoomLiveData_Btn = new QCheckBox(this);
    ZoomLiveData_Btn->setToolTip(Translations::tr("IDS_INTAD_MAGNIFY"));
    ToolBar = new QToolBar(this);
    Apply_Btn = ToolBar->addAction(Translations::tr("IDS_APPLY"));
    Cancel_Btn = ToolBar->addAction(Translations::tr("IDS_CLOSE"));
    StatusBar1 = new QStatusBar(this);
    Status_Label = new QLabel(StatusBar1);
    StatusBar1->addWidget(Status_Label, 1);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->hide();

    auto* form = new QFormLayout;
    form->addRow(Translations::tr("IDS_INTAD_NAME"), Name_Edit);
    form->addRow(Translations::tr("IDS_INTAD_UNITS"), Units_Edit);
    form->addRow(Translations::tr("IDS_INTAD_SCALE"), Scale_Edit);
    form->addRow(Translations::tr("IDS_INTAD_OFFSET"), Offset_Edit);
    auto* live = new QHBoxLayout;
    live->addWidget(LiveData_Edit, 1);
    live->addWidget(ZoomLiveData_Btn);
    form->addRow(Translations::tr("IDS_INTAD_LIVEDATA"), live);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(StatusBar1);

    // The filter sees a key before the field does, so it can replace or drop it; textChanged also
    // catches changes that did not come from typing.
    for (QLineEdit* edit : {Name_Edit, Units_Edit, Scale_Edit, Offset_Edit}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { SetChanged(true); });
    }
    connect(this, &TCorvantisChannel_Frame::changed, this, [this] { SetChanged(true); });
    connect(Apply_Btn, &QAction::triggered, this, &TCorvantisChannel_Frame::Apply_BtnClick);
    connect(Cancel_Btn, &QAction::triggered, this, &TCorvantisChannel_Frame::Cancel_BtnClick);
    connect(ZoomLiveData_Btn, &QCheckBox::toggled, this, &TCorvantisChannel_Frame::ZoomLiveData_BtnChange);
    // Any window of the readout that is still shown counts: the dialog taking the focus back must not
    // close the readout the user asked for.
    m_readout->SetActiveQuery([](const QWidget& window) { return window.isVisible(); });
    m_readout->Create();

    // Single shot, because a tick runs link exchanges of unknown length: the next interval is
    // counted from the end of one tick, so ticks cannot pile up.
    Timer1.setSingleShot(true);
    Timer1.setInterval(TickMs);
    connect(&Timer1, &QTimer::timeout, this, &TCorvantisChannel_Frame::Timer1Timer);
    Timer1.start();
}

TCorvantisChannel_Frame::~TCorvantisChannel_Frame() = default;

void TCorvantisChannel_Frame::Start()
{
    m_applyPending = false;
    m_closePending = false;
    // If this stayed set, the first tick would return at once without starting the timer again.
    m_closed = false;
    StatusBar1->hide();
    // The value last shown may be another channel's.
    LiveData_Edit->setText(QLatin1String(NoReadingYet));
    Timer1.start();
}

void TCorvantisChannel_Frame::Stop()
{
    // Requests still pending are not cleared here; Start() drops them.
    Timer1.stop();
    m_readout->Close();
}

// The enabled state of Apply is also the only record of unsaved edits, and ConfirmClose() reads it
// to decide whether to ask.
void TCorvantisChannel_Frame::SetChanged(bool changed)
{
    Apply_Btn->setEnabled(changed);
}

bool TCorvantisChannel_Frame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Only single printable characters are checked. Arrows, Backspace and shortcuts such as paste
    // go through to the field, so pasted text does not pass these key rules.
    if (!edit || text.size() != 1 || !text.at(0).isPrint())
        return QWidget::eventFilter(watched, event);
    const QChar key = text.at(0);
    if (edit == Name_Edit || edit == Units_Edit) {
        const QChar mapped = NameKey(key);
        if (mapped == key)
            return false;
        // The replacement is inserted by hand and the key swallowed, or the field would add the
        // typed character too. insert() replaces a selection and keeps to the maximum length, as
        // typing does.
        edit->insert(QString(mapped));
        return true;
    }
    // Scale and offset: a refused key is dropped.
    return !AcceptNumberKey(edit->text(), edit->cursorPosition(), key, m_separator);
}

void TCorvantisChannel_Frame::showStatus(const char* key)
{
    Status_Label->setText(Translations::tr(key));
    StatusBar1->show();
}

void TCorvantisChannel_Frame::Apply_BtnClick()
{
    // Only notes the request; the next tick does the writing.
    m_applyPending = true;
    showStatus("IDS_APPLYINGPLEASEWAIT");
}

void TCorvantisChannel_Frame::Cancel_BtnClick()
{
    m_closePending = true;
    showStatus("IDS_CLOSINGPLEASEWAIT");
}

void TCorvantisChannel_Frame::EnableSetup(bool enabled)
{
    // Disables the whole dialog, so that a panel added beside the frame cannot be edited during a
    // write either.
    m_dialog.setEnabled(enabled);
}

// Checks the input, writes the channel and then, if asked for, the flow-rate channels. True means
// everything was written.
bool TCorvantisChannel_Frame::ApplyChannel()
{
    const std::optional<double> scale = RegionalSettings::ReadNumber(Scale_Edit->text());
    const std::optional<double> offset = RegionalSettings::ReadNumber(Offset_Edit->text());
    if (!scale || !offset) {
        // One message names one bad field: if both numbers are unreadable, the scale is shown
        // first.
        const QString bad = scale ? Offset_Edit->text() : Scale_Edit->text();
        (void)dialogs().message(&m_dialog, MessageKind::Error, QString(),
                                Translations::tr("IDS_NOTFLOAT").arg(bad), QMessageBox::Ok);
        return false;
    }
    if (!m_dialog.SettingsValid())
        return false;
    EnableSetup(false);
    auto scaleValue = static_cast<float>(*scale);
    // The dialog's settings go to the module from a copy: the model takes them from the module's answer, so a
    // refused write leaves it holding what the module holds.
    TModuleChannel wanted = m_dialog.Channel();
    // Must run before the write, since it may change both the copy and the scale that are sent.
    const bool flowRates = m_dialog.StoreSettings(wanted, scaleValue);
    TLinkStatus status = m_context.Ops.WriteModuleChannel(Name_Edit->text(), Units_Edit->text(), scaleValue,
                                                          float(*offset), &wanted);
    // The flow-rate channels are written only after the channel itself was accepted; status then
    // holds the result of whichever write came last.
    if (status.ok() && flowRates)
        status = WriteFlowRateChannels(m_context.Info, m_context.Ops, Units_Edit->text());
    // Done for either outcome and ahead of the early return, or a failed write would leave the
    // dialog disabled.
    EnableSetup(true);
    ShowLinkMessages(status, &m_dialog);
    if (!status.ok())
        return false;
    QCoreApplication::processEvents();
    // Reached only after full success. The earlier returns leave Apply as it was, so the edits can
    // be sent again.
    SetChanged(false);
    StatusBar1->hide();
    return true;
}

// Asks only when there are unsaved edits, and OK gives them up. On refusal the readout stays open.
bool TCorvantisChannel_Frame::ConfirmClose()
{
    if (Apply_Btn->isEnabled() &&
        dialogs().message(&m_dialog, MessageKind::Warning, QString(), Translations::tr("IDS_WARNINGDATACHANGED"),
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    m_readout->Close();
    StatusBar1->hide();
    return true;
}

void TCorvantisChannel_Frame::Timer1Timer()
{
    Timer1.stop();
    QCoreApplication::processEvents();
    // Tested after the events have run; returning here leaves the timer stopped.
    if (m_closed)
        return;
    if (m_applyPending) {
        // Cleared before the work and not after it, so that a request made while events run inside
        // ApplyChannel() is kept for a later tick.
        m_applyPending = false;
        (void)ApplyChannel();
        // The writes ended the module's live values: start them again whatever the outcome.
        ShowLinkMessages(m_context.Exchange.StartLiveValue(m_dialog.Slot(), m_dialog.Index()), &m_dialog);
    }
    // When Apply and Close are both clicked before a tick, both are served in it. A successful
    // apply has disabled Apply by now, so the close asks nothing; after a failed one the user is
    // asked about the unsaved edits.
    if (m_closePending) {
        m_closePending = false;
        if (ConfirmClose()) {
            // Set before done(), and the return skips restarting the timer, so no live value is
            // fetched for a closed dialog.
            m_closed = true;
            m_dialog.done(QDialog::Accepted);
            return;
        }
        // The user chose to stay, so the closing message goes and live readings carry on.
        StatusBar1->hide();
    }
    showLiveValue();
    Timer1.start();
}

void TCorvantisChannel_Frame::showLiveValue()
{
    const auto [even, odd] = m_context.Exchange.FetchLiveValues(m_dialog.Slot(), m_dialog.Index());
    // An exchange brings the values of a pair of channels, and the lowest bit of the index picks
    // one: index 2 takes even, index 3 takes odd (3 & 1 = 1).
    const double value = (m_dialog.Index() & 1) ? odd : even;
    LiveData_Edit->setText(RegionalSettings::ShownNumber(value, 5));
    // Unchecking the box fires toggled, so ZoomLiveData_BtnChange() closes the readout once it no
    // longer accepts readings.
    if (ZoomLiveData_Btn->isChecked() && !m_readout->NewReading(value))
        ZoomLiveData_Btn->setChecked(false);
}

// Runs on each toggle of the box, whether by a click or by setChecked() in code.
void TCorvantisChannel_Frame::ZoomLiveData_BtnChange(bool checked)
{
    if (checked) {
        m_readout->Create();
        m_readout->Show();
        if (!m_readout->IsShown())
            ZoomLiveData_Btn->setChecked(false);
    } else {
        m_readout->Close();
    }
    ZoomLiveData_Btn->setToolTip(checked ? QString() : Translations::tr("IDS_INTAD_MAGNIFY"));
}
