/*
 * Shows and edits the receiver and logging settings of one family of loggers and keeps the widgets
 * in step with the session's TZAVO_Info. The constructor builds the controls, FramesPlaced fits
 * the shared frames to the unit type, and the first show fills in stored choices and may read more
 * from the logger. From then on the slots write edits into SetupTabInfo; the optimisation choice
 * also goes to the receiver at once, while the smoothing block goes back to the logger when the
 * form closes. Code that shows stored values blocks the widgets' signals, because the slots cannot
 * tell a fill from an edit.
 */
#include "uZAVOKASetup.h"

#include "loggersetup/uZAVOKASlipInfo.h"

#include "TCANTxIdent_Frame.h"
#include "TGPS_Frame.h"
#include "TLogRate_Frame.h"
#include "TLogging_Frame.h"
#include "uZAVOVeskSetup.h"

#include "core/uGlobal_Variables.h"
#include "link/uCommandLayer.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uGenerationFormRules.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSetupInitialisers.h"
#include "loggersetup/uSetupTranscript.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace GenerationFormRules;

namespace
{
constexpr int TekoModel = 8;
constexpr int SmoothingFirmwareRevision = 30; // above it the receiver keeps smoothing levels
constexpr int SpinMaximum = 999;              // room to type a level the rule then limits
// Zero-based index into the smoothing block. The tag of a box is added to it, so tag 0 ends at
// Smoothing[2] and tag 1 at Smoothing[3].
constexpr int LateralByte = 2;                // smoothing bytes 3 and 4
constexpr int MaxKalmanLevel = 4;
constexpr int NoMemoryPagesUnit = '2'; // 50

// firstShow stops for engine kinds that fail this test, so only kinds 2, 4, 5 and 6 can get the
// RW2 base-station menu and the smoothing boxes there.
bool jReceiver(int engineKind)
{
    return engineKind == 2 || engineKind == 4 || engineKind == 5 || engineKind == 6;
}

// Units with identifiers 6 and 7 and a Kalman menu on engine kind 6.
bool sevenIdentifierUnit(int unitType)
{
    // Unit types are written as characters here and as numbers elsewhere: '$' is 36, ')' is 41 and
    // ':' is 58.
    return unitType == '$' || unitType == ')' || unitType == ':';
}

// The tests run from broad to narrow: an RW unit hides the menu whatever its engine, then engine
// kinds 1, 2, 4 and 5 hide it, and on kind 6 just ')' and ':' keep it. A kind not named here, such
// as 3, falls through to false and shows the menu. For units that are not RW, kind 6 with '$'
// gives true and kind 6 with ')' gives false.
bool kalmanMenuHidden(int engineKind, int unitType)
{
    if (IsRWUnitType(unitType))
        return true;
    if (engineKind == 1 || engineKind == 2 || engineKind == 4 || engineKind == 5)
        return true;
    return engineKind == 6 && unitType != ')' && unitType != ':';
}

void tell(QWidget* parent, MessageKind kind, const QString& text)
{
    dialogs().message(parent, kind, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}
} // namespace

// The context is handed to the base in the initialiser list, so the body and the builders must
// reach it through Context() and not through the parameter, which may already have been moved
// from.
TZAVOKASetup_Form::TZAVOKASetup_Form(TSetupFormContext context, QWidget* parent)
    : TZAVOSetupBase_Form(std::move(context), parent)
{
    setObjectName(QStringLiteral("TZAVOKASetup_Form"));
    SetGenerationTitle("IDS_KASETUP");
    buildLoggingControls();
    buildGPSControls();
}

// The unit type is stored in the field GPSRevision. The cast lets this const method call Context()
// on a non-const object; it only reads.
int TZAVOKASetup_Form::unitType() const
{
    return const_cast<TZAVOKASetup_Form*>(this)->Context().Globals.ZAVOType.GPSRevision;
}

void TZAVOKASetup_Form::buildLoggingControls()
{
    m_serialGroup = new QGroupBox(Translations::tr("IDS_SERIALOUTPUT"));
    m_serialGroup->setObjectName(QStringLiteral("ZVRWRN_SerialOP_GroupBox"));
    auto* row = new QHBoxLayout(m_serialGroup);
    row->addWidget(new QLabel(Translations::tr("IDS_SERIALRATEHERTZ"), m_serialGroup));
    m_serialRate = new QComboBox(m_serialGroup);
    m_serialRate->setObjectName(QStringLiteral("ZVRWRNSerialRate_ComboBox"));
    // This must come before lineEdit() is used, because a combo box that is not editable returns
    // null there.
    m_serialRate->setEditable(true);
    m_serialRate->lineEdit()->installEventFilter(this);
    row->addWidget(m_serialRate);
    m_serialWarning = new QLabel(Translations::tr("IDS_SERIALRATEWARNING"), m_serialGroup);
    m_serialWarning->setObjectName(QStringLiteral("ZVRWRNSerialRateWarning_Label"));
    m_serialWarning->setStyleSheet(QStringLiteral("color: red"));
    m_serialWarning->setVisible(false);
    row->addWidget(m_serialWarning);
    row->addStretch(1);
    PageLayout(Page::Logging)->insertWidget(1, m_serialGroup);
    // LogRateChange tests this same flag with isHidden, so a unit without the serial group skips
    // the serial-rate check.
    m_serialGroup->setVisible(SerialRateGroupVisible(unitType()));
    const QSignalBlocker blocker(m_serialRate);
    for (const TRateItem& item : SerialRateItems(unitType()))
        m_serialRate->addItem(item.first, item.second);
    // findData returns -1 for a stored code that this unit's list does not contain; the box then
    // has no current row and the model keeps its code.
    m_serialRate->setCurrentIndex(m_serialRate->findData(int(Context().Session.Info().SetupTabInfo.Log.SerialRate)));
    // Connected after the list is filled, since the slot writes the current row's code into the
    // model.
    connect(m_serialRate, &QComboBox::currentIndexChanged, this, &TZAVOKASetup_Form::ZVRWRNSerialRate_ComboBoxChange);
}

void TZAVOKASetup_Form::buildGPSControls()
{
    QVBoxLayout* page = PageLayout(Page::GPS);
    m_optimisationGroup = new QGroupBox(Translations::tr("IDS_GPSOPTIMISATION"));
    m_optimisationGroup->setObjectName(QStringLiteral("GPSOptimisation_RadioGroup"));
    auto* items = new QVBoxLayout(m_optimisationGroup);
    m_optimisation = new QButtonGroup(m_optimisationGroup);
    // The ids follow the order of the keys, 0 to 2, and are the values stored in the model and
    // passed to OptimisationCommand. Changing the order of the keys would change what a stored
    // setting means.
    int id = 0;
    for (const char* key : {"IDS_NORMAL", "IDS_HIGHDYNAMICS", "IDS_LOWDYNAMICS"}) {
        auto* button = new QRadioButton(Translations::tr(key), m_optimisationGroup);
        m_optimisation->addButton(button, id++);
        items->addWidget(button);
    }
    // idClicked comes from a click and not from setChecked, so checking a button in code sends no
    // command.
    connect(m_optimisation, &QButtonGroup::idClicked, this, &TZAVOKASetup_Form::GPSOptimisation_RadioGroupClick);

    m_smoothGroup = new QGroupBox(Translations::tr("IDS_SMOOTH"));
    m_smoothGroup->setObjectName(QStringLiteral("AccelSmoothGroupBox"));
    auto* smooth = new QFormLayout(m_smoothGroup);
    auto spin = [this, smooth](const char* name, const char* key, int tag) {
        auto* box = new QSpinBox(m_smoothGroup);
        box->setObjectName(QLatin1String(name));
        box->setRange(-SpinMaximum, SpinMaximum);
        smooth->addRow(Translations::tr(key), box);
        connect(box, &QSpinBox::valueChanged, this, [this, tag] { AccSmoothChange(tag); });
        return box;
    };
    m_lateral = spin("LatAccSmooth", "IDS_LATACC", 0);
    m_longitudinal = spin("LongAccSmooth", "IDS_LONGACC", 1);
    // The hidden state carries meaning beyond the display: CloseQuery writes the smoothing block
    // back only when firstShow has shown this group.
    m_smoothGroup->setVisible(false);

    m_kalmanGroup = new QGroupBox(Translations::tr("IDS_KALMANFILTER"));
    m_kalmanGroup->setObjectName(QStringLiteral("KalmanFilter_GroupBox"));
    auto* kalman = new QFormLayout(m_kalmanGroup);
    auto bar = [this, kalman](const char* name, const char* key, int tag) {
        auto* slider = new QSlider(Qt::Horizontal, m_kalmanGroup);
        slider->setObjectName(QLatin1String(name));
        slider->setRange(0, MaxKalmanLevel);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setPageStep(1);
        kalman->addRow(Translations::tr(key), slider);
        connect(slider, &QSlider::valueChanged, this, [this, tag](int level) { KalmanLevelChange(tag, level); });
        return slider;
    };
    m_velocity = bar("Velocity_TrackBar", "IDS_SPEEDLEVEL", 0);
    m_position = bar("Position_TrackBar", "IDS_POSITIONLEVEL", 1);
    m_kalmanGroup->setVisible(false);

    auto* row = new QHBoxLayout;
    row->addWidget(m_optimisationGroup);
    row->addWidget(m_smoothGroup);
    row->addWidget(m_kalmanGroup);
    row->addStretch(1);
    page->insertLayout(1, row);
}

void TZAVOKASetup_Form::FramesPlaced()
{
    const TZAVOType& type = Context().Globals.ZAVOType;
    const int unit = type.GPSRevision;
    TZAVO_Info& info = Context().Session.Info();
    if (TLogging_Frame* logging = Frames().Logging) {
        TLogRate_Frame* rate = logging->LogRate_Frame();
        rate->SetItems(LogRateItems(unit));
        rate->ShowCode(info.SetupTabInfo.Log.LogRate);
        // Set after the stored rate has been shown, so that the first ShowCode cannot reach this
        // handler.
        rate->Change = [this](int index) { LogRateChange(index); };
        // The translated text contains the number 20, and every occurrence is replaced by the
        // unit's own limit: with a WarningRate of 50 the label says 50. A translation that lacks
        // "20" is shown unchanged.
        rate->LogRateWarning_Label()->setText(Translations::tr("IDS_LOGRATEWARNING")
                                                  .replace(QLatin1String("20"), QString::number(WarningRate(unit))));
    }
    if (TGPS_Frame* gps = Frames().GPS) {
        TGPS_Frame::SetMenuVisible(gps->Kalman_Menu(), !kalmanMenuHidden(type.GPSEngine, unit));
        TGPSCommands& receiver = Context().GPS;
        connect(gps->EnableKalman_Item(), &QAction::triggered, this, [this, gps, &receiver] {
            // The revision label is read when the menu item is triggered, not when it is
            // connected, so the receiver command gets the text shown at that moment.
            gps->Guard([this, &receiver] {
                EnableReceiverKalman(*this, receiver, InfoLabel("GPSRevision_Label")->text());
            });
        });
        connect(gps->DisableKalman_Item(), &QAction::triggered, this,
                [this, gps, &receiver] { gps->Guard([this, &receiver] { DisableReceiverKalman(*this, receiver); }); });
    }
    if (TCANTxIdent_Frame* idents = Frames().CANTxIdent; idents != nullptr && IsRWUnitType(unit)) {
        // On these units the boxes mark extended (29-bit) identifiers.
        for (int i = 0; i < TCANTxIdent_Frame::IdentCount; ++i)
            idents->CANTxIdent_CheckBox(i)->setText(Translations::tr("IDS_XTDID"));
    }
    WireIdentifierTab(*this, sevenIdentifierUnit(unit) ? TCANTxIdent_Frame::IdentCount : 5);
    // RW units get these sliders instead of the frame's Kalman menu, which kalmanMenuHidden hides
    // for them.
    m_kalmanGroup->setVisible(IsRWUnitType(unit));
    if (unit == NoMemoryPagesUnit) {
        // This unit logs nothing itself: its channels and logging are not the user's to set.
        PageItem(Page::Channels)->setVisible(false);
        PageItem(Page::Logging)->setVisible(false);
        // The page open until now may be one of those just hidden, so the form moves to one that
        // stays.
        ShowPage(Page::Info);
    }
    // Tested independently of the unit type above, so both blocks can apply to one logger; hiding
    // a page twice does no harm.
    if (type.Model == TekoModel) {
        // This variant takes no settings from the program: only its information is shown.
        for (const Page page : {Page::Channels, Page::Logging, Page::CAN, Page::GPS})
            PageItem(page)->setVisible(false);
        OPConfig_Item()->setVisible(false);
        ShowPage(Page::Info);
    }
}

void TZAVOKASetup_Form::showEvent(QShowEvent* event)
{
    TZAVOSetupBase_Form::showEvent(event);
    if (m_shownOnce)
        return;
    // Set before the call, so that a further show event arriving while firstShow waits on the link
    // cannot start it a second time.
    m_shownOnce = true;
    firstShow();
}

void TZAVOKASetup_Form::showGPSChoices()
{
    const TSetupGPS& gps = Context().Session.Info().SetupTabInfo.GPS;
    // Showing the stored choice sends nothing to the receiver.
    const QSignalBlocker optimisation(m_optimisation), velocity(m_velocity), position(m_position);
    // A stored byte above 2 is shown as the first choice: 2 checks the third button, 7 checks the
    // first. The model keeps the 7 until the user clicks.
    if (QAbstractButton* button = m_optimisation->button(gps.Optimisation <= 2 ? gps.Optimisation : 0))
        button->setChecked(true);
    // With signals blocked KalmanLevelChange does not run, so the channel capacity stays as loaded
    // and no warning appears. A slider limits what it is given to its range, so a stored 6 is
    // shown as 4 while the model still holds 6.
    m_velocity->setValue(gps.VelocityFilter);
    m_position->setValue(gps.PositionFilter);
}

void TZAVOKASetup_Form::ShowModelSettings()
{
    TZAVOSetupBase_Form::ShowModelSettings();
    showGPSChoices();
    // Without the blocker, showing the stored rate would run the slot, which writes to the model
    // and switches the warning.
    const QSignalBlocker blocker(m_serialRate);
    m_serialRate->setCurrentIndex(m_serialRate->findData(int(Context().Session.Info().SetupTabInfo.Log.SerialRate)));
}

void TZAVOKASetup_Form::firstShow()
{
    const TZAVOType& type = Context().Globals.ZAVOType;
    // Must come before showSlipInfo, which copies the text of the checked optimisation button into
    // one of its labels.
    showGPSChoices();
    m_smoothGroup->setVisible(false);
    if (ZAVOKARules::ShowsSlipInfo(type.GPSRevision))
        showSlipInfo();
    if (!jReceiver(type.GPSEngine))
        return;
    if (TGPS_Frame* frame = Frames().GPS) {
        frame->EnableBaseStation_Item()->setVisible(false);
        frame->RW2_BaseStation()->menuAction()->setVisible(true);
    }
    // The comparison is strict: revision 30 gets no smoothing boxes, 31 does.
    if (type.FirmwareRevision > SmoothingFirmwareRevision && !IsRWUnitType(type.GPSRevision)) {
        m_smoothGroup->setVisible(true);
        (void)TransferGPSSmoothing(true);
    }
}

int TZAVOKASetup_Form::LogRateIndex() const
{
    return const_cast<TZAVOKASetup_Form*>(this)->Context().Session.Info().SetupTabInfo.Log.LogRate;
}

void TZAVOKASetup_Form::LogRateChange(int index)
{
    if (TLogging_Frame* logging = Frames().Logging)
        logging->LogRate_Frame()->LogRate_ComboBoxChange(index);
    UpdateChannelLoading();
    // The serial rate itself has not changed, but its warning depends on both rates and has to be
    // worked out again.
    if (!m_serialGroup->isHidden())
        ZVRWRNSerialRate_ComboBoxChange(m_serialRate->currentIndex());
}

void TZAVOKASetup_Form::ZVRWRNSerialRate_ComboBoxChange(int index)
{
    TLogging_Frame* logging = Frames().Logging;
    if (logging == nullptr)
        return;
    // The texts are compared and not the codes, because the user can type a rate into the box.
    // When the rule gives no verdict, both the warning and the stored code stay as they were.
    const std::optional<bool> warn = SerialRateWarning(logging->LogRate_ComboBox()->currentText(),
                                                       m_serialRate->currentText());
    if (!warn)
        return;
    m_serialWarning->setVisible(*warn);
    // An index of -1 means that no row is current, so there is no code to store; the warning has
    // been updated all the same.
    if (index >= 0)
        Context().Session.Info().SetupTabInfo.Log.SetSerialRate(
            static_cast<std::uint8_t>(m_serialRate->itemData(index).toInt()));
}

void TZAVOKASetup_Form::AccSmoothChange(int tag)
{
    QSpinBox* box = tag == 0 ? m_lateral : m_longitudinal;
    const std::optional<int> level = SmoothingLevel(box->text());
    if (!level)
        return;
    // The rule may return another number than the one entered. It is put back with signals
    // blocked, because setValue would otherwise enter this slot again.
    if (*level != box->value()) {
        const QSignalBlocker blocker(box);
        box->setValue(*level);
    }
    Context().Session.Info().SetupTabInfo.GPS.Smoothing[LateralByte + tag] = static_cast<std::uint8_t>(*level);
}

void TZAVOKASetup_Form::KalmanLevelChange(int tag, int level)
{
    TZAVO_Info& info = Context().Session.Info();
    TSetupGPS& gps = info.SetupTabInfo.GPS;
    if (tag == 0)
        gps.SetVelocityFilter(static_cast<std::uint8_t>(level));
    else
        gps.SetPositionFilter(static_cast<std::uint8_t>(level));
    // The capacity depends on both filter levels, so it is worked out only after the moved one has
    // been stored.
    const TCapacity capacity = SecondGenerationCapacity(unitType(), gps.VelocityFilter, gps.PositionFilter);
    // Must be taken before the setter below replaces the old capacity, or the two would no longer
    // differ.
    const bool changed = capacity.Capacity != info.ModuleChannelCapacity;
    info.SetModuleChannelCapacity(static_cast<std::uint8_t>(capacity.Capacity));
    info.SetStandardChannelCount(static_cast<std::uint8_t>(capacity.StandardCount));
    // The standard count has been stored in either case; just the loading bar and the warning
    // depend on a changed capacity.
    if (!changed)
        return;
    UpdateChannelLoading();
    // The warning names the new capacity, but no channel is removed here.
    if (capacity.Capacity < info.ModuleChannelCount)
        tell(this, MessageKind::Warning,
             Translations::tr("IDS_TOOMUCHCAN") + QLatin1Char(' ') + QString::number(capacity.Capacity) +
                 QLatin1Char(' ') + Translations::tr("IDS_TOOMUCHCAN1"));
}

void TZAVOKASetup_Form::GPSOptimisation_RadioGroupClick(int item)
{
    if (item < 0 || item > 2)
        return;
    const TZAVOType& type = Context().Globals.ZAVOType;
    // The same command object is used twice: its text is sent, and OptimisationFailed later judges
    // the answer against it.
    const TOptimisationCommand command = OptimisationCommand(type.GPSEngine, type.GPSRevision, item);
    QByteArray answer;
    {
        // The inner scope ends the wait before an error box can open.
        const TSetupFormWait wait(*this, Translations::tr("IDS_SETTINGGPSOPTIMISATION"));
        answer = Context().GPS.SendTerminalText(command.Text, false);
    }
    if (OptimisationFailed(answer, command))
        tell(this, MessageKind::Error, Translations::tr("IDS_GPSOPTIMISATIONFAIL"));
    // The user's choice stands whatever the receiver said.
    Context().Session.Info().SetupTabInfo.GPS.SetOptimisation(static_cast<std::uint8_t>(item));
}

// Serves both directions. Reading fills the model first and then the two boxes, and fails silently
// with false. Writing sends the model's block, which AccSmoothChange has kept up to date, and
// tells the user when it fails.
bool TZAVOKASetup_Form::TransferGPSSmoothing(bool read)
{
    TSetupGPS& gps = Context().Session.Info().SetupTabInfo.GPS;
    if (TTranscript* transcript = Context().Layer.Transcript())
        SetupTranscript::WriteStep(*transcript, QStringLiteral("Get GPS Smooth Levels"));
    const QByteArray address = TLoggerCommands::AddressBytes(SmoothingAddress);
    if (read) {
        const TLinkResult<QByteArray> reply = Context().Commands.ReadMemory(address, SmoothingLength);
        // A reply of the wrong length counts as a failure, and the model is still untouched at
        // this point.
        if (!reply.Status.ok() || reply.Value.size() != SmoothingLength)
            return false;
        for (int i = 0; i < SmoothingLength; ++i)
            gps.Smoothing[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(reply.Value.at(i));
        // The blockers keep AccSmoothChange from passing the bytes just read through its limiting
        // rule and storing the result.
        const QSignalBlocker lateral(m_lateral), longitudinal(m_longitudinal);
        m_lateral->setValue(gps.Smoothing[LateralByte]);
        m_longitudinal->setValue(gps.Smoothing[LateralByte + 1]);
        return true;
    }
    // The whole block is sent, so the bytes that have no box on this form go back along with the
    // two levels.
    const QByteArray data(reinterpret_cast<const char*>(gps.Smoothing.data()), SmoothingLength);
    if (Context().Commands.WriteMemory(address, data).ok())
        return true;
    tell(this, MessageKind::Error, Translations::tr("IDS_SETSMOOTHFAIL"));
    return false;
}

// The order matters: an invalid serial rate refuses the close before the base does its part, and
// the smoothing is written only once the base has agreed. A failed smoothing write shows its
// message but does not keep the form open.
bool TZAVOKASetup_Form::CloseQuery()
{
    // isHidden reports the label's own flag, so the warning counts even while another page is in
    // front; isVisible would be false then.
    if (!m_serialWarning->isHidden()) {
        tell(this, MessageKind::Information, Translations::tr("IDS_SERIALRATEINVALID"));
        // The form stays open after a refusal, so the button has to be usable for the next
        // attempt.
        Close_Btn()->setEnabled(true);
        return false;
    }
    if (!TZAVOSetupBase_Form::CloseQuery())
        return false;
    if (!m_smoothGroup->isHidden())
        (void)TransferGPSSmoothing(false);
    return true;
}

bool TZAVOKASetup_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == m_serialRate->lineEdit()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
        if (!digit && key->key() != Qt::Key_Backspace)
            return true; // discarded
    }
    return TZAVOSetupBase_Form::eventFilter(watched, event);
}
