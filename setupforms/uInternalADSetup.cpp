/*
 * Edits the record of one internal A/D channel (name, units, scale and offset) in the logger's
 * memory and shows the channel's live value meanwhile. Load reads the record and starts a
 * single-shot timer; from then on Timer1Timer does the link work. Apply and Close only set flags,
 * which the next tick handles in the order write, close, poll before it starts the timer again. An
 * enabled Apply stands for unsaved edits, and CloseQuery relies on that.
 */
#include "setupforms/uInternalADSetup.h"

#include "link/uCommandLayer.h"
#include "link/uLinkMessages.h"
#include "link/uLoggerCommands.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int LiveWaits = 5;

QString decimalPoint()
{
    return QLocale().decimalPoint();
}

// What a scale or offset box lets through: digits, one decimal separator, one minus sign in front.
bool numberKeyAllowed(const QLineEdit& box, const QString& typed)
{
    if (typed.size() != 1)
        return true; // control keys, backspace and the like
    const QChar c = typed.at(0);
    if (c.isDigit() || c == QLatin1Char('\b'))
        return true;
    // With "1.5" in the box a second separator is refused; a minus passes only with the cursor at
    // the start, giving "-1.5".
    const QString text = box.text();
    if (typed == decimalPoint())
        return !text.contains(decimalPoint());
    if (c == QLatin1Char('-'))
        return !text.contains(QLatin1Char('-')) && box.cursorPosition() == 0;
    // The filter judges single keys, so a box can still end up holding a lone minus; WriteRecord
    // therefore parses the texts itself.
    return !c.isPrint();
}

} // namespace

TIntADSetup::TIntADSetup(TLoggerCommands& commands, TCommandLayer& layer, QWidget* parent)
    : QDialog(parent), m_commands(commands), m_layer(layer)
{
    setObjectName(QStringLiteral("TIntADSetup"));
    setWindowTitle(QStringLiteral("Ostrelle"));
    buildWidgets();
    m_readout.Create();
}

TIntADSetup::~TIntADSetup()
{
    m_readout.Close();
}

void TIntADSetup::buildWidgets()
{
    auto* toolbar = new QToolBar(this);
    m_apply = toolbar->addAction(Translations::tr("IDS_APPLY"));
    m_apply->setObjectName(QStringLiteral("Apply_Btn"));
    m_apply->setEnabled(false);
    m_cancel = toolbar->addAction(Translations::tr("IDS_CLOSE"));
    m_cancel->setObjectName(QStringLiteral("Cancel_Btn"));
    // Only a flag: the write waits for the next tick, so that it cannot fall in the middle of a
    // live request.
    connect(m_apply, &QAction::triggered, this, [this] { m_applyRequested = true; });
    connect(m_cancel, &QAction::triggered, this, &TIntADSetup::reject);

    auto makeEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->installEventFilter(this);
        // The live value box is not made here, since a poll changes its text and would enable
        // Apply.
        connect(edit, &QLineEdit::textChanged, this, &TIntADSetup::edited);
        return edit;
    };
    m_name = makeEdit("Name_Edit");
    m_name->setMaxLength(IntAD::NameLength);
    m_units = makeEdit("Units_Edit");
    m_units->setMaxLength(IntAD::UnitsLength);
    m_scale = makeEdit("Scale_Edit");
    m_offset = makeEdit("Offset_Edit");
    m_liveData = new QLineEdit(this);
    m_liveData->setObjectName(QStringLiteral("LiveData_Edit"));
    m_liveData->setReadOnly(true);

    m_zoom = new QCheckBox(this);
    m_zoom->setObjectName(QStringLiteral("ZoomLiveData_Btn"));
    m_zoom->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_zoom->setToolTip(Translations::tr("IDS_INTAD_MAGNIFY"));
    connect(m_zoom, &QCheckBox::toggled, this, &TIntADSetup::ZoomLiveData_BtnChange);

    m_statusBar = new QStatusBar(this);
    m_statusBar->addWidget(new QLabel(Translations::tr("IDS_INTAD_CLOSING"), m_statusBar));
    m_statusBar->hide();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // Timer1Timer restarts it at its end, so a slow reply delays the next tick instead of
    // overlapping it.
    m_timer->setSingleShot(true);
    m_timer->setInterval(PollMs);
    connect(m_timer, &QTimer::timeout, this, &TIntADSetup::Timer1Timer);

    auto* live = new QHBoxLayout;
    live->addWidget(m_liveData, 1);
    live->addWidget(m_zoom);
    auto* form = new QFormLayout;
    form->addRow(Translations::tr("IDS_INTAD_NAME"), m_name);
    form->addRow(Translations::tr("IDS_INTAD_UNITS"), m_units);
    form->addRow(Translations::tr("IDS_INTAD_SCALE"), m_scale);
    form->addRow(Translations::tr("IDS_INTAD_OFFSET"), m_offset);
    form->addRow(Translations::tr("IDS_INTAD_LIVEDATA"), live);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar);
    layout->addLayout(form);
    layout->addWidget(m_statusBar);
}

bool TIntADSetup::Load(int channel)
{
    if (channel < 0 || channel >= IntAD::Channels)
        return false;
    const TLinkResult<QByteArray> read =
        m_commands.ReadMemory(TLoggerCommands::AddressBytes(IntADRecordAddress(channel)), IntAD::RecordSize);
    // The dialog is not yet on screen when Execute loads, so messages go to its parent.
    ShowLinkMessages(read.Status, parentWidget());
    const std::optional<TIntADRecord> record = read.ok() ? DecodeIntADRecord(read.Value) : std::nullopt;
    if (!record)
        return false;
    m_scale->setText(IntADNumberText(record->Scale));
    m_offset->setText(IntADNumberText(record->Offset));
    m_name->setText(record->Name);
    m_units->setText(record->Units);
    m_channel = channel;
    // Filling the boxes ran edited, so Apply has to be switched off after the last setText.
    m_apply->setEnabled(false);
    // From here on reject waits for a tick instead of closing at once.
    m_polling = true;
    m_timer->start();
    return true;
}

bool TIntADSetup::Execute(int channel)
{
    if (!Load(channel))
        return false;
    // The dialog's result is dropped: true means that the record was loaded and the window shown,
    // whatever the user did in it.
    exec();
    return true;
}

void TIntADSetup::edited()
{
    m_apply->setEnabled(true);
}

void TIntADSetup::reject()
{
    // Closes directly when nothing was loaded, as no tick would come, and on the second call,
    // which Timer1Timer makes once closing is agreed. Otherwise the request waits for the next
    // tick.
    if (m_closing || !m_polling) {
        m_readout.Close();
        QDialog::reject();
        return;
    }
    m_closeRequested = true;
    m_statusBar->show();
}

void TIntADSetup::Timer1Timer()
{
    (void)Waiting::delay(0);
    // Writing comes before closing: with both flags set, a successful write disables Apply and
    // CloseQuery lets the window go without a question.
    if (m_applyRequested) {
        m_applyRequested = false;
        WriteRecord();
        m_statusBar->hide();
    }
    if (m_closeRequested) {
        m_closeRequested = false;
        if (CloseQuery()) {
            // Set first, or reject would only raise the close request again.
            m_closing = true;
            reject();
            return;
        }
        // The user chose to stay, so the closing notice goes and polling carries on.
        m_statusBar->hide();
    }
    pollLiveValue();
    (void)Waiting::delay(0);
    // A path that skipped this restart with the window still open would leave the Apply and Close
    // flags unread.
    if (!m_closing)
        m_timer->start();
}

bool TIntADSetup::CloseQuery()
{
    // A failed write leaves Apply enabled, so those edits are asked about as well.
    if (!m_apply->isEnabled())
        return true;
    return dialogs().message(this, MessageKind::Warning, QString(), Translations::tr("IDS_WARNINGDATACHANGED"),
                             QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void TIntADSetup::WriteRecord()
{
    // A scale or offset that is no number is refused before anything is disabled or sent.
    const std::optional<float> scale = ParseIntADNumber(m_scale->text());
    const std::optional<float> offset = ParseIntADNumber(m_offset->text());
    if (!scale || !offset) {
        const QString bad = !scale ? m_scale->text() : m_offset->text();
        (void)dialogs().message(this, MessageKind::Error, QString(),
                                Translations::tr("IDS_INTAD_NOTANUMBER").arg(bad), QMessageBox::Ok);
        return;
    }
    // Keeps the boxes from changing during the write; an edit made then would go unnoticed once
    // success disables Apply.
    setEnabled(false);
    TIntADRecord record;
    record.Scale = *scale;
    record.Offset = *offset;
    record.Name = m_name->text();
    record.Units = m_units->text();
    const QByteArray bytes = EncodeIntADRecord(record);
    const TLinkStatus written =
        m_commands.WriteMemory(TLoggerCommands::AddressBytes(IntADRecordAddress(m_channel)), bytes);
    if (written.ok()) {
        m_apply->setEnabled(false);
        // The listener gets the name decoded from the sent bytes, thus as the record holds it
        // rather than as typed.
        if (NameChanged)
            NameChanged(m_channel, DecodeIntADRecord(bytes)->Name);
    } else {
        ShowLinkMessages(written, this);
    }
    setEnabled(true);
}

void TIntADSetup::pollLiveValue()
{
    const TCommandResult reply = m_layer.SendRequest(IntAD::LiveCommand, IntAD::LiveFrameLength, QByteArrayView(),
                                                     false, true, LiveWaits, IntAD::LiveReplyLength);
    const std::optional<float> value = reply.ok() ? DecodeIntADLiveValue(reply.Value, m_channel) : std::nullopt;
    if (!value)
        return; // a failed poll says nothing; the next one follows
    m_liveData->setText(IntADLiveText(value));
    // Unchecking emits toggled, and ZoomLiveData_BtnChange then closes the readout.
    if (m_zoom->isChecked() && m_readout.Window() && !m_readout.NewReading(double(*value)))
        m_zoom->setChecked(false);
}

void TIntADSetup::ZoomLiveData_BtnChange(bool checked)
{
    if (checked) {
        if (!m_readout.Window()) {
            // Unchecking re-enters this method with false, which restores the tool tip before the
            // return.
            m_zoom->setChecked(false);
            return;
        }
        m_readout.Show();
        m_zoom->setToolTip(QString());
    } else {
        m_readout.Close();
        m_zoom->setToolTip(Translations::tr("IDS_INTAD_MAGNIFY"));
    }
}

bool TIntADSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if ((watched == m_name || watched == m_units) && key->text() == QLatin1String(" ")) {
        // A space becomes an underscore at the cursor; returning true keeps the space itself out.
        static_cast<QLineEdit*>(watched)->insert(QStringLiteral("_"));
        return true;
    }
    if ((watched == m_scale || watched == m_offset) && !numberKeyAllowed(*static_cast<QLineEdit*>(watched), key->text()))
        return true;
    return QDialog::eventFilter(watched, event);
}
