/*
 * Runs the set-up form of another logger family: it adds its own controls to the base form's pages
 * and keeps the session's model in step with them. The constructor builds the controls,
 * FramesPlaced hooks up the shared frames, and the first show queries the logger and receiver and
 * applies the display rules for the model and unit type. Log rate, IMU filter and
 * vehicle-separation mode limit one another, so a change to one passes through checks that may
 * reset another. Most edits change just the model, while a few clicks talk to the device at once.
 */
#include "uZAVOLSetup.h"

#include "TCANTxIdent_Frame.h"
#include "TConfigCAN_Frame.h"
#include "TGPS_Frame.h"
#include "TInternalAD_Frame.h"
#include "TTimeDate_Frame.h"
#include "TLogRate_Frame.h"
#include "TZVLLogging_Frame.h"
#include "uIntADCalResults.h"
#include "uInternalADSetup.h"
#include "uZVLLogOptions.h"
#include "uZVLOPConfig.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSettingsTransfer.h"
#include "loggersetup/uZAVOLSetupRules.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr quint8 LoggerModel = 1;
constexpr quint8 SlipSensorModel = 9;
constexpr quint8 SpeedSensorModel = 2;
constexpr int OutputBlocksRevision = 5;
// The units whose level output the form settles in the model each time it shows.
constexpr int LevelUnitTypes[] = {22, 24};
constexpr quint8 PassThroughStart = 0x06;
constexpr int BoardQueryWaitMs = 250;
constexpr int RTKMode = 3;

QString appTitle()
{
    return QCoreApplication::applicationName();
}

void inform(QWidget* parent, const QString& text)
{
    dialogs().message(parent, MessageKind::Information, appTitle(), text, QMessageBox::Ok);
}
} // namespace

// The base is constructed before m_info, so Context() can already be used to initialise it.
TZAVOLSetup_Form::TZAVOLSetup_Form(TSetupFormContext context, QWidget* parent)
    : TZAVOSetupBase_Form(std::move(context), parent), m_info(Context().Session.Info())
{
    setObjectName(QStringLiteral("TZAVOLSetup_Form"));
    SetGenerationTitle("IDS_ZVL_SETUP");
    OPConfig_Item()->setVisible(false);
    ZVLOPConfig_Item()->setVisible(true);
    buildGPSPage();
    buildVehicleSeparationTab();
    buildLoggingPage();
    buildChannelsPage();
    buildSlipInfo();
    fillFromModel();
    const TZAVOType& type = Context().Globals.ZAVOType;
    m_vsAvailable = VehicleSeparation::Available(type.GPSRevision, type.FirmwareVersion);
    m_vsGroup->setVisible(m_vsAvailable);
    // The session may outlive the form: the write-back asks it only while it exists.
    if (TSettingsTransfer* transfer = Context().Session.Transfer())
        transfer->VehicleSeparationWrite = [form = QPointer<TZAVOLSetup_Form>(this)] {
            return form ? form->TransferVehicleSeparation(0) : TLinkStatus{};
        };
    // The session may call this after the form is gone. The QPointer is null by then and the call
    // does nothing, where a captured this would dangle.
    Context().Session.ModulesFound = [form = QPointer<TZAVOLSetup_Form>(this)] {
        if (form)
            form->CheckIMUFirmware();
    };
    // Strictly above: revision 5 reads nothing here, 6 does. The result is dropped, so a failed
    // read does not stop the form from opening.
    if (type.FirmwareRevision > OutputBlocksRevision)
        (void)ReadOutputs();
}

bool TZAVOLSetup_Form::ReadOutputs()
{
    bool read = TZAVOSetupBase_Form::ReadOutputs();
    TSettingsTransfer* transfer = Context().Session.Transfer();
    const TZAVOType& type = Context().Globals.ZAVOType;
    if (transfer == nullptr || (type.Model != LoggerModel && type.Model != SpeedSensorModel))
        return read;
    // The transfer call stands to the left of && on purpose: it runs even when an earlier read has
    // failed. With the operands swapped, one failure would skip the remaining reads. The result is
    // true only if no step lost the link.
    read = !LinkLost(transfer->ReadAnalogueOutputs().Verdict) && read;
    if (type.FirmwareRevision >= TZVLOPConfig::LevelRevision)
        read = !LinkLost(transfer->ReadLevelOutputBlock().Verdict) && read;
    return read;
}

// Called from each showEvent, so the block is read from the logger again whenever the form
// reappears. The read has to come before the window is constructed, because the window works on
// the same model. Units other than types 22 and 24, and firmware below LevelRevision, leave at
// once.
void TZAVOLSetup_Form::settleLevelOutput()
{
    TSetupFormContext& c = Context();
    const TZAVOType& type = c.Globals.ZAVOType;
    TSettingsTransfer* transfer = c.Session.Transfer();
    if (transfer == nullptr || type.FirmwareRevision < TZVLOPConfig::LevelRevision ||
        std::find(std::begin(LevelUnitTypes), std::end(LevelUnitTypes), type.GPSRevision) == std::end(LevelUnitTypes))
        return;
    (void)transfer->ReadLevelOutputBlock();
    // The output window's creation settles the level source in the model; the window itself is not wanted.
    const TZVLOPConfig window(TOutputWindowContext{c.Session.Info(), c.Globals, *transfer, c.Layer, c.GPS,
                                                   c.Session.Context.Units, {}, InternalADNames()},
                              nullptr);
}

// Returns an empty list until buildChannelsPage has created the frame.
QStringList TZAVOLSetup_Form::InternalADNames() const
{
    if (m_internalAD == nullptr)
        return {};
    const std::array<QString, 4>& names = m_internalAD->Names();
    return QStringList(names.begin(), names.end());
}

TZAVOLSetup_Form::~TZAVOLSetup_Form() = default;

void TZAVOLSetup_Form::buildGPSPage()
{
    QVBoxLayout* page = PageLayout(Page::GPS);
    m_optimisationGroup = new QGroupBox(qtTrId("IDS_GPSOPTIMISATION"));
    m_optimisationGroup->setObjectName(QStringLiteral("GPSOptimisation_RadioGroup"));
    m_optimisationButtons = new QButtonGroup(this);
    auto* optimisationLayout = new QVBoxLayout(m_optimisationGroup);
    for (const char* key : {"IDS_OPT_NORMAL", "IDS_OPT_HIGHDYNAMICS", "IDS_OPT_LOWDYNAMICS"}) {
        auto* item = new QRadioButton(qtTrId(key));
        // The id is the number of buttons already in the group, taken before this one is added, so
        // the ids run 0, 1, 2 in the order of the keys.
        m_optimisationButtons->addButton(item, m_optimisationButtons->buttons().size());
        optimisationLayout->addWidget(item);
    }
    connect(m_optimisationButtons, &QButtonGroup::idClicked, this, &TZAVOLSetup_Form::optimisationChosen);
    m_optimisationGroup->hide();
    page->insertWidget(0, m_optimisationGroup);

    m_kalmanGroup = new QGroupBox(qtTrId("IDS_KALMANFILTER"));
    m_kalmanGroup->setObjectName(QStringLiteral("KalmanFilter_GroupBox"));
    auto* kalmanLayout = new QVBoxLayout(m_kalmanGroup);
    auto makeBar = [this, kalmanLayout](const char* name, const char* key) {
        kalmanLayout->addWidget(new QLabel(qtTrId(key)));
        auto* bar = new QSlider(Qt::Horizontal);
        bar->setObjectName(QLatin1String(name));
        bar->setRange(0, TSetupGPS::MaxFilterLevel);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setPageStep(1);
        // Both bars share one slot that does not learn which of them moved; it reads both. No
        // value may therefore be set on the first bar before the second exists, unless its signals
        // are blocked.
        connect(bar, &QSlider::valueChanged, this, &TZAVOLSetup_Form::kalmanMoved);
        kalmanLayout->addWidget(bar);
        return bar;
    };
    m_velocityBar = makeBar("Velocity_TrackBar", "IDS_SPEEDLEVEL");
    m_positionBar = makeBar("Position_TrackBar", "IDS_POSITIONLEVEL");
    m_useIMU = new QCheckBox(qtTrId("IDS_USEIMU"));
    m_useIMU->setObjectName(QStringLiteral("IMUKalmanFilterChkBx"));
    m_useIMU->hide();
    // clicked is emitted for the user's click and not for setChecked. Code that changes the tick
    // itself therefore has to call applyUseIMU, as CheckIMUFirmware does.
    connect(m_useIMU, &QCheckBox::clicked, this, &TZAVOLSetup_Form::useIMUClicked);
    kalmanLayout->addWidget(m_useIMU);
    page->insertWidget(1, m_kalmanGroup);
}

void TZAVOLSetup_Form::buildLoggingPage()
{
    QVBoxLayout* page = PageLayout(Page::Logging);
    m_vsGroup = new QGroupBox(qtTrId("IDS_VEHSEP_MODE"));
    m_vsGroup->setObjectName(QStringLiteral("VehicleSeparation_RadioGroup"));
    m_vsButtons = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(m_vsGroup);
    for (const char* key : {"IDS_VEHSEP_NORMAL", "IDS_VEHSEP_REMOTE", "IDS_VEHSEP_LOCAL", "IDS_VEHSEP_STATIC"}) {
        auto* item = new QRadioButton(qtTrId(key));
        m_vsButtons->addButton(item, m_vsButtons->buttons().size());
        layout->addWidget(item);
    }
    // The button id is cast straight to the mode, so the order of the keys above has to match the
    // values of VehicleSeparation::Mode. VehicleSeparationItem relies on the same match in the
    // other direction.
    connect(m_vsButtons, &QButtonGroup::idClicked, this,
            [this](int id) { SetVehicleSeparationMode(static_cast<VehicleSeparation::Mode>(id)); });
    m_vsGroup->hide();
    // Inserted before the last item of the page's layout, which stays last: with four items the
    // group takes index 3.
    page->insertWidget(page->count() - 1, m_vsGroup);
}

QTabWidget* TZAVOLSetup_Form::canTabs() const
{
    return Frames().CAN_PageControl;
}

void TZAVOLSetup_Form::placeCANTabs()
{
    QTabWidget* tabs = canTabs();
    TCANTxIdent_Frame* txIdent = Frames().CANTxIdent;
    if (tabs == nullptr || txIdent == nullptr)
        return;
    QWidget* txPage = txIdent->parentWidget();
    auto* xtdColumn = new QWidget(txPage);
    auto* xtdLayout = new QVBoxLayout(xtdColumn);
    for (int n = 0; n < static_cast<int>(m_xtd.size()); ++n) {
        auto* box = new QCheckBox(qtTrId("IDS_XTDID"));
        box->setObjectName(QStringLiteral("XTD%1_CheckBox").arg(n + 1));
        // The model counts identifiers from 0 and the frame from 1: the box XTD3_CheckBox has n =
        // 2, sets extended id 2 and has value 3 checked.
        connect(box, &QCheckBox::clicked, this, [this, n](bool checked) {
            m_info.SetupTabInfo.CAN.SetExtendedId(n, checked ? 1 : 0);
            // Switching the kind of identifier changes its largest value, 7FF hex for 11 bits and
            // 1FFFFFFF hex for 29 bits, so the number already entered must be checked again.
            if (TCANTxIdent_Frame* frame = Frames().CANTxIdent)
                frame->CheckMaxValue(n + 1);
        });
        m_xtd[static_cast<std::size_t>(n)] = box;
        xtdLayout->addWidget(box);
    }
    txPage->layout()->addWidget(xtdColumn);
    connect(txIdent, &TCANTxIdent_Frame::formatChanged, this, [this] {
        TxIdentFormatChanged(Frames().CANTxIdent->Format() == SetupFrameRules::TIdentFormat::Decimal);
    });
    tabs->addTab(m_vsTab, qtTrId("IDS_VEHSEP_TAB"));
    tabs->setTabVisible(tabs->indexOf(m_vsTab), false);
}

void TZAVOLSetup_Form::wireLoggingFrame()
{
    TZVLLogging_Frame* logging = Frames().ZVLLogging;
    if (logging == nullptr)
        return;
    std::vector<TLogRate_Frame::TItem> items;
    const QStringList rates = ZAVOLRules::LogRates();
    for (int i = 0; i < rates.size(); ++i)
        items.emplace_back(rates[i], i);
    logging->LogRate_Frame()->SetItems(items);
    // true marks a choice made by the user, which brings in the RTK query and the IMU check; calls
    // from this class's own code pass false.
    logging->LogRate_Frame()->Change = [this](int index) { LogRateChosen(index, true); };
    logging->SerialChange = [this](int item) { setSerialRate(item); };
    logging->OpenLogOptions = [this] { OpenLogOptions(); };
    logging->LoadSettings();
    showSerialRate();
}

void TZAVOLSetup_Form::showSerialRate()
{
    TZVLLogging_Frame* logging = Frames().ZVLLogging;
    if (logging == nullptr)
        return;
    // Older firmware has no "5 Hz": its stored serial code is one above the item.
    const int revision = Context().Globals.ZAVOType.FirmwareRevision;
    const QStringList rates = ZAVOLRules::SerialRates(revision);
    QStringList shown;
    for (const QAbstractButton* button : logging->SerialOP_Buttons()->buttons())
        shown << button->text();
    // The buttons are rebuilt only when their texts differ from this firmware's list, so an
    // ordinary refresh keeps the existing ones.
    if (shown != rates)
        logging->SetSerialItems(rates);
    const QSignalBlocker block(logging->SerialOP_Buttons());
    // On older firmware a stored code of 3 therefore checks item 2. If the group has no button for
    // the item, the present check mark stays.
    const int item = ZAVOLRules::SerialRateItem(m_info.SetupTabInfo.Log.SerialRate, revision);
    if (QAbstractButton* button = logging->SerialOP_Buttons()->button(item))
        button->setChecked(true);
}

void TZAVOLSetup_Form::ShowModelSettings()
{
    TZAVOSetupBase_Form::ShowModelSettings();
    showSerialRate();
    fillFromModel();
    showTermination();
    // A loaded module-bus use is written back at close: the picture must say which it is.
    const TZAVOType& type = Context().Globals.ZAVOType;
    if (TConfigCAN_Frame* can = Frames().ConfigCAN;
        can && ZAVOLRules::ShowRules(type.Model, type.GPSRevision).ModuleChannels)
        can->ShowModuleBusImage(m_info.SetupTabInfo.CAN.ModuleBus);
}

void TZAVOLSetup_Form::FramesPlaced()
{
    placeCANTabs();
    wireLoggingFrame();
    if (TGPS_Frame* gpsFrame = Frames().GPS)
        gpsFrame->RTKClick = [this] { ZVL_RTKClick(); };
    if (TConfigCAN_Frame* can = Frames().ConfigCAN)
        can->BusImageClicked = [this] { ModuleBusImageClick(); };
    // The constructor has already called this, but the extended-identifier boxes did not exist
    // then. placeCANTabs has made them by now, so this second call can tick them.
    fillFromModel();
}

QPushButton* TZAVOLSetup_Form::Advanced_Btn() const
{
    return Frames().ZVLLogging != nullptr ? Frames().ZVLLogging->LogOptions_Btn() : nullptr;
}

void TZAVOLSetup_Form::buildChannelsPage()
{
    TSetupFormContext& c = Context();
    m_internalAD = new TInternalAD_Frame(c.Session.Info(), c.Layer, c.Commands);
    m_internalAD->LoadingChanged = [this] { UpdateChannelLoading(); };
    m_internalAD->SetCloseEnabled = [this](bool enabled) { Close_Btn()->setEnabled(enabled); };
    m_internalAD->OpenChannelSetup = [this](int channel) {
        TIntADSetup dialog(Context().Commands, Context().Layer, this);
        // The dialog lives only for this call, and a changed name is passed to the frame while
        // Execute is still running.
        dialog.NameChanged = [this](int changed, const QString& name) { m_internalAD->SetName(changed, name); };
        (void)dialog.Execute(channel);
    };
    Channels_PageControl()->addTab(m_internalAD, qtTrId("IDS_INTERNALAD_TAB"));
}

void TZAVOLSetup_Form::buildSlipInfo()
{
    m_groupBox3 = new QGroupBox(qtTrId("IDS_GPSINFO_GROUP"));
    m_groupBox3->setObjectName(QStringLiteral("SlipInfo_GroupBox"));
    auto* layout = new QVBoxLayout(m_groupBox3);
    for (const char* name : {"GPSRevision_Label2", "PerformColdStart_Label2", "HeadingOffset_Label", "Seperation_Label",
                             "SwapAntenna_Label", "Level_Label", "SlipSmooth_Label", "VelSmooth_Label", "Gyro_Label",
                             "PitchOffset_Label", "PitchSmooth_Label"}) {
        // Created without a parent. The layout is already installed on the group, so addWidget
        // makes the group its parent, which lets SlipLabel find it by name in the loop below.
        auto* label = new QLabel;
        label->setObjectName(QLatin1String(name));
        layout->addWidget(label);
    }
    // These three values are optional and stay hidden until showSlipInfo has something to put in
    // them.
    for (const char* hidden : {"Gyro_Label", "PitchOffset_Label", "PitchSmooth_Label"})
        SlipLabel(hidden)->hide();
    m_groupBox3->hide();
    Panel(Page::Info)->layout()->addWidget(m_groupBox3);
}

// Gives null for a name that buildSlipInfo did not create. The callers use the result without a
// test, so their names must match that list exactly.
QLabel* TZAVOLSetup_Form::SlipLabel(const char* name) const
{
    return m_groupBox3->findChild<QLabel*>(QLatin1String(name));
}

void TZAVOLSetup_Form::showSlipInfo()
{
    TLoggerCommands& commands = Context().Commands;
    const ZAVOLRules::TSlipInfo info = ZAVOLRules::ReadSlipInfo(
        [&commands](std::uint32_t address, int count) {
            const TLinkResult<QByteArray> read = commands.ReadMemory(TLoggerCommands::AddressBytes(address), count);
            return read.ok() ? read.Value : QByteArray();
        },
        Context().Globals.ZAVOType.FirmwareVersion);
    SlipLabel("HeadingOffset_Label")->setText(info.SlipOffset);
    SlipLabel("Seperation_Label")->setText(info.Separation);
    SlipLabel("SwapAntenna_Label")->setText(info.SwapAntenna);
    SlipLabel("VelSmooth_Label")->setText(info.VelSmooth);
    SlipLabel("SlipSmooth_Label")->setText(info.SlipSmooth);
    SlipLabel("Level_Label")->setText(info.Level);
    const std::pair<const char*, const std::optional<QString>*> optional[] = {
        {"PitchOffset_Label", &info.PitchOffset}, {"Gyro_Label", &info.Gyro}, {"PitchSmooth_Label", &info.PitchSmooth}};
    for (const auto& [name, text] : optional) {
        SlipLabel(name)->setVisible(text->has_value());
        SlipLabel(name)->setText(text->value_or(QString()));
    }
    if (QLabel* revision = InfoLabel("GPSRevision_Label"))
        SlipLabel("GPSRevision_Label2")->setText(revision->text());
    if (QLabel* coldStart = InfoLabel("PerformColdStart_Label")) {
        SlipLabel("PerformColdStart_Label2")->setText(coldStart->text());
        // Asks for the label's own hidden flag, since isVisible would also be false whenever a
        // parent is not on screen.
        SlipLabel("PerformColdStart_Label2")->setVisible(!coldStart->isHidden());
    }
    // The slip values replace the common receiver group.
    if (QLabel* revision = InfoLabel("GPSRevision_Label"))
        revision->parentWidget()->hide();
    m_groupBox3->show();
}

QAbstractButton* TZAVOLSetup_Form::OptimisationItem(int item) const
{
    return m_optimisationButtons->button(item);
}

// n counts from 1: 1 returns m_xtd[0], while 0 or a number past the last box returns null.
QCheckBox* TZAVOLSetup_Form::XTDCheckBox(int n) const
{
    return n >= 1 && n <= static_cast<int>(m_xtd.size()) ? m_xtd[static_cast<std::size_t>(n - 1)] : nullptr;
}

QAbstractButton* TZAVOLSetup_Form::VehicleSeparationItem(VehicleSeparation::Mode mode) const
{
    return m_vsButtons->button(static_cast<int>(mode));
}

int TZAVOLSetup_Form::LogRateIndex() const
{
    return m_info.SetupTabInfo.Log.LogRate;
}

void TZAVOLSetup_Form::fillFromModel()
{
    const TSetupTabInfo& tab = Context().Session.Info().SetupTabInfo;
    // Without the blockers, setting the first bar would run kalmanMoved, which reads both bars and
    // would overwrite the stored position level with the one still showing.
    const QSignalBlocker b1(m_velocityBar);
    const QSignalBlocker b2(m_positionBar);
    m_velocityBar->setValue(tab.GPS.VelocityFilter);
    m_positionBar->setValue(tab.GPS.PositionFilter);
    // setChecked does not emit idClicked, so optimisationChosen is not run and no blocker is
    // needed.
    if (QAbstractButton* item = OptimisationItem(ZAVOLRules::OptimisationItem(tab.GPS.Optimisation)))
        item->setChecked(true);
    for (int n = 0; n < static_cast<int>(m_xtd.size()); ++n) {
        QCheckBox* box = m_xtd[static_cast<std::size_t>(n)];
        // The boxes are created by placeCANTabs, and the constructor calls this method before
        // that.
        if (box == nullptr)
            continue;
        const QSignalBlocker block(box);
        box->setChecked(tab.CAN.GetExtendedId(n) != 0);
    }
    m_capacityShown = Context().Session.Info().ModuleChannelCapacity;
    // LogRateChosen returns to this rate when it refuses 100 Hz, so it must follow the model
    // whenever a new one is shown.
    m_lastLogRateIndex = tab.Log.LogRate;
}

void TZAVOLSetup_Form::showEvent(QShowEvent* event)
{
    const bool first = !m_shownOnce;
    // Set before the base handler and the link traffic of firstShow, so that a nested show event
    // is not taken for the first one again.
    m_shownOnce = true;
    TZAVOSetupBase_Form::showEvent(event);
    if (first)
        firstShow();
    showTermination();
    settleLevelOutput();
}

void TZAVOLSetup_Form::showTermination()
{
    const TZAVOType& type = Context().Globals.ZAVOType;
    TConfigCAN_Frame* can = Frames().ConfigCAN;
    // Units without the termination rule leave here, and so keep their battery label too; the
    // label is hidden below only together with showing the menu.
    if (can == nullptr || !ZAVOLRules::ShowRules(type.Model, type.GPSRevision).Termination)
        return;
    const TSetupCAN& settings = m_info.SetupTabInfo.CAN;
    can->CANTermination_Menu()->setVisible(true);
    can->CorvantisCANTerminated_CheckBox()->setChecked(settings.Termination[0] != 0);
    can->VCICANTerminated_CheckBox()->setChecked(settings.Termination[1] != 0);
    if (QLabel* battery = InfoLabel("IntBatt_Label"))
        battery->hide();
}

void TZAVOLSetup_Form::firstShow()
{
    const TZAVOType& type = Context().Globals.ZAVOType;
    const ZAVOLRules::TShowRules rules = ZAVOLRules::ShowRules(type.Model, type.GPSRevision);
    // The separation mode is read before the board query, because queryBoard can lead to
    // checkIMULogRate, which decides by m_vsMode whether the filter or the log rate gives way.
    if (m_vsAvailable)
        readVehicleSeparation();
    if (rules.BoardQuery)
        queryBoard();
    if (rules.SlipInfo)
        showSlipInfo();
    if (rules.RW2BaseStation)
        if (TGPS_Frame* gpsFrame = Frames().GPS) {
            gpsFrame->EnableBaseStation_Item()->setVisible(false);
            TGPS_Frame::SetMenuVisible(gpsFrame->RW2_BaseStation(), true);
        }
    if (rules.ModuleChannels) {
        // The grid has to exist before the values are read into it, and the loading bar is updated
        // once both steps are done.
        m_internalAD->BuildInternalADGrid();
        m_internalAD->ReadInternalADInfo();
        UpdateChannelLoading();
        if (TConfigCAN_Frame* can = Frames().ConfigCAN)
            can->ShowModuleBusImage(m_info.SetupTabInfo.CAN.ModuleBus);
    }
    applyShowRules(rules);
}

void TZAVOLSetup_Form::applyShowRules(const ZAVOLRules::TShowRules& rules)
{
    if (rules.CaptionKey != nullptr)
        SetGenerationTitle(rules.CaptionKey);
    if (rules.BaudRateMenu)
        showBaudRateMenu();
    // This rule changes the model and not just the display: the bus byte becomes 255, one of the
    // two values that ModuleBusImageClick switches between.
    if (rules.ModuleBusRS232)
        m_info.SetupTabInfo.CAN.SetModuleBus(255);
    if (!rules.ChannelsAndLogging) {
        PageItem(Page::Channels)->setVisible(false);
        PageItem(Page::Logging)->setVisible(false);
    }
    // A tab is found through its page, which here is the frame's parent; looking up the frame
    // itself would give -1.
    if (QTabWidget* tabs = canTabs(); tabs != nullptr && !rules.ConfigTab && Frames().ConfigCAN != nullptr)
        tabs->setTabVisible(tabs->indexOf(Frames().ConfigCAN->parentWidget()), false);
    if (!rules.TimeDate)
        TimeDate_Frame()->hide();
    if (!rules.Synchronise)
        Synchronise_Item()->setVisible(false);
    if (!rules.PowerSupply)
        InfoLabel("ZAVOPowerSupply_Label")->hide();
    if (!rules.InternalBattery)
        InfoLabel("IntBatt_Label")->hide();
    if (rules.OpenInfo)
        ShowPage(Page::Info);
}

void TZAVOLSetup_Form::showBaudRateMenu()
{
    TCANTxIdent_Frame* txIdent = Frames().CANTxIdent;
    TConfigCAN_Frame* can = Frames().ConfigCAN;
    if (txIdent == nullptr)
        return;
    txIdent->BaudRate_Item()->setVisible(true);
    if (can == nullptr)
        return;
    // Copies the check marks so that both menus show the same rate. The bound is inclusive, so the
    // entry for other rates is copied as well, and a code without a menu item is skipped.
    for (int code = 0; code <= CANBusSettings::OtherBaudRate; ++code)
        if (QAction* from = can->BaudRateItem(code))
            txIdent->BaudItem(code)->setChecked(from->isChecked());
}

void TZAVOLSetup_Form::queryBoard()
{
    TSetupFormContext& c = Context();
    const QString answer = QString::fromLatin1(c.GPS.SendTerminalText(QStringLiteral("print,/par/rcv/ver/board"), false));
    const ZAVOLRules::TBoardAnswer board = ZAVOLRules::ParseBoardAnswer(answer);
    GPSBoardText = board.BoardText;
    OlderGPSBoard = board.Older;
    // Boards of the second family use a different DGPS menu, so one is hidden and the other shown
    // in its stead.
    if (TGPS_Frame* gpsFrame = Frames().GPS; gpsFrame != nullptr && board.SecondFamily) {
        TGPS_Frame::SetMenuVisible(gpsFrame->DGPS_Menu(), false);
        TGPS_Frame::SetMenuVisible(gpsFrame->ZVLDGPS_Menu(), true);
    }
    if (c.Globals.ZAVOType.GPSRevision == VehicleSeparation::InertialUnitType) {
        // Has to be set before useIMUClicked below, because the log-rate check passes this flag to
        // its rule.
        IMUOptionAvailable = true;
        m_useIMU->show();
        m_useIMU->setChecked(c.Session.Info().SetupTabInfo.GPS.IMUKalman1 != 0);
        // setChecked does not emit clicked, so a filter stored as on needs this call to check its
        // firmware, grey out the bars and check the log rate.
        if (m_useIMU->isChecked())
            useIMUClicked();
    }
}

// The button index is translated into the stored byte, the reverse of what fillFromModel does with
// OptimisationItem. Just the model changes; this slot sends nothing to the receiver.
void TZAVOLSetup_Form::optimisationChosen(int item)
{
    Context().Session.Info().SetupTabInfo.GPS.SetOptimisation(ZAVOLRules::OptimisationByte(item));
}

void TZAVOLSetup_Form::kalmanMoved()
{
    TZAVO_Info& info = Context().Session.Info();
    info.SetupTabInfo.GPS.SetVelocityFilter(static_cast<std::uint8_t>(m_velocityBar->value()));
    info.SetupTabInfo.GPS.SetPositionFilter(static_cast<std::uint8_t>(m_positionBar->value()));
    // Both levels count, so the capacity is worked out from the two bars together. If it stays the
    // same, the method ends without touching the loading bar or showing a warning.
    const int capacity = ZAVOLRules::ModuleCapacity(m_velocityBar->value(), m_positionBar->value());
    if (capacity == info.ModuleChannelCapacity)
        return;
    info.SetModuleChannelCapacity(static_cast<std::uint8_t>(capacity));
    UpdateChannelLoading();
    // The test is strict: with 10 channels set up, a drop in capacity from 12 to 10 passes
    // quietly, while a drop to 8 warns and names 8. The channels themselves are kept.
    if (capacity < info.ModuleChannelCount)
        dialogs().message(this, MessageKind::Warning, appTitle(),
                          qtTrId("IDS_TOOMUCHCAN") + QLatin1Char(' ') + QString::number(capacity) + QLatin1Char(' ') +
                              qtTrId("IDS_TOOMUCHCAN1"),
                          QMessageBox::Ok);
}

// Runs when the user ticks the box and again when the session reports its modules. An optional
// with a value means outdated firmware and carries the version for the message; without one the
// tick stays.
void TZAVOLSetup_Form::CheckIMUFirmware()
{
    if (!m_useIMU->isChecked())
        return;
    const std::optional<double> firmware = ZAVOLRules::OutdatedIMUFirmware(Context().Session.Info());
    if (!firmware)
        return;
    m_useIMU->setChecked(false);
    // The untick must reach the model too, or the write-back would switch the filter on after all.
    applyUseIMU();
    inform(this, qtTrId("IDS_IMUFIRMWARE") + QString::number(*firmware, 'f', 2));
}

void TZAVOLSetup_Form::applyUseIMU()
{
    const bool ticked = m_useIMU->isChecked();
    // Disables the bars and their labels while the filter is on. The box itself is left out, or
    // the user could not untick it again.
    for (QWidget* child : m_kalmanGroup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_useIMU)
            child->setEnabled(!ticked);
    Context().Session.Info().SetupTabInfo.GPS.SetIMUKalman1(ticked ? 1 : 0);
}

// The order matters: the firmware check may remove the tick, applyUseIMU then stores whatever
// state is left, and the log-rate check sees the final state.
void TZAVOLSetup_Form::useIMUClicked()
{
    CheckIMUFirmware();
    applyUseIMU();
    checkIMULogRate();
}

void TZAVOLSetup_Form::checkIMULogRate()
{
    if (!ZAVOLRules::IMUNeedsHundredHz(IMUOptionAvailable, m_useIMU->isChecked(), LogRateIndex()))
        return;
    // A vehicle-separation mode keeps 20 Hz: it is the filter that gives way, or every reading of what
    // was written would reset the rate again.
    if (m_vsMode != VehicleSeparation::Mode::Normal) {
        imuOffForVehicleSeparation();
        return;
    }
    inform(this, qtTrId("IDS_IMULOGRATE"));
    // This puts the rate into the model and the list; the next call runs the frame's own rule and
    // updates m_lastLogRateIndex.
    setLogRate(ZAVOLRules::HundredHzIndex);
    // false skips the RTK query and the IMU check. With true, LogRateChosen would call this method
    // again.
    LogRateChosen(ZAVOLRules::HundredHzIndex, false);
}

void TZAVOLSetup_Form::imuOffForVehicleSeparation()
{
    // Tests its conditions itself, so a call with the filter off or in Normal mode changes nothing
    // and shows no message.
    if (!IMUOptionAvailable || !m_useIMU->isChecked() || m_vsMode == VehicleSeparation::Mode::Normal)
        return;
    m_useIMU->setChecked(false);
    applyUseIMU();
    inform(this, qtTrId("IDS_IMU_VEHSEP"));
}

void TZAVOLSetup_Form::LogRateChosen(int index, bool fromList)
{
    // The receiver is asked only when the user picks 100 Hz and the board is not an older one;
    // other choices go straight on to be stored.
    if (fromList && index == ZAVOLRules::HundredHzIndex && !OlderGPSBoard) {
        QString port;
        QString position;
        {
            const TSetupFormWait wait(*this, qtTrId("IDS_CHECKINGRTKMODE"));
            // The second question is sent only if the first was answered, names "jps" and the user
            // has not aborted. Otherwise position stays empty and the rule judges with that. The
            // inner scope ends the wait before a message can open.
            if (SendGPSBoardQuery(QStringLiteral("print,/par/dev/ser/b/imode"), port) &&
                port.contains(QLatin1String("jps")) && !Progress().AbortRequested())
                (void)SendGPSBoardQuery(QStringLiteral("print,/par/pos/mode/cur"), position);
        }
        if (ZAVOLRules::ReceiverInRTK(port, position)) {
            inform(this, qtTrId("IDS_RTK_NO100HZ") + QStringLiteral("\r\n") + qtTrId("IDS_RTK_NO100HZ2"));
            // The list already shows the refused rate, so the previous one is put back into both
            // the list and the model. Returning here leaves m_lastLogRateIndex unchanged.
            setLogRate(m_lastLogRateIndex);
            return;
        }
    }
    if (TZVLLogging_Frame* logging = Frames().ZVLLogging)
        logging->LogRate_Frame()->LogRate_ComboBoxChange(index);
    // An index of -1, meaning no row, is stored as 0; cast directly it would become 255.
    m_info.SetupTabInfo.Log.SetLogRate(static_cast<std::uint8_t>(std::max(index, 0)));
    m_lastLogRateIndex = index;
    // The new rate is stored by now. If the IMU rule then objects in Normal mode, checkIMULogRate
    // sets 100 Hz and enters this method once more with fromList false, which ends the chain.
    if (fromList)
        checkIMULogRate();
    UpdateChannelLoading();
}

// Sets the model and the list without running the frame's rule or updating m_lastLogRateIndex.
// LogRateChosen depends on that when it restores the old rate.
void TZAVOLSetup_Form::setLogRate(int index)
{
    m_info.SetupTabInfo.Log.SetLogRate(static_cast<std::uint8_t>(std::max(index, 0)));
    if (TZVLLogging_Frame* logging = Frames().ZVLLogging)
        logging->LogRate_Frame()->ShowCode(index);
}

void TZAVOLSetup_Form::setSerialRate(int item)
{
    // The reverse of the translation in showSerialRate: on older firmware item 2 is stored as code
    // 3.
    m_info.SetupTabInfo.Log.SetSerialRate(ZAVOLRules::SerialRateCode(item, Context().Globals.ZAVOType.FirmwareRevision));
    if (TZVLLogging_Frame* logging = Frames().ZVLLogging) {
        const QSignalBlocker block(logging->SerialOP_Buttons());
        if (QAbstractButton* button = logging->SerialOP_Buttons()->button(item))
            button->setChecked(true);
    }
}

void TZAVOLSetup_Form::setRateGroupsEnabled(bool enabled)
{
    TZVLLogging_Frame* logging = Frames().ZVLLogging;
    if (logging == nullptr)
        return;
    logging->LogRate_Frame()->LogRate_GroupBox()->setEnabled(enabled);
    logging->LogRate_Frame()->LogRateWarning_Label()->setVisible(enabled);
    logging->SerialOP_GroupBox()->setEnabled(enabled);
}

bool TZAVOLSetup_Form::SendGPSBoardQuery(const QString& text, QString& answer)
{
    TCommandLayer& layer = Context().Layer;
    // An empty frame means the text could not be packed; nothing is sent then, and the caller's
    // answer stays as it was.
    const QByteArray frame = TCommandLayer::BuildPassThroughFrame(PassThroughStart, text.toLatin1(), layer.Polynomial());
    if (frame.isEmpty())
        return false;
    layer.WriteFrame(frame);
    // There is no waiting for a complete reply: whatever has arrived after 250 ms is taken as the
    // answer. It is handed to the caller even when it lacks "RE" and the method returns false.
    layer.Delay(BoardQueryWaitMs);
    answer = QString::fromLatin1(layer.ReadAllInput());
    return answer.contains(QLatin1String("RE"));
}

void TZAVOLSetup_Form::ZVL_RTKClick()
{
    // The log rate is checked before anything is sent, so a refusal leaves the receiver as it was.
    if (!ZAVOLRules::RTKAllowed(LogRateIndex())) {
        inform(this, qtTrId("IDS_RTK_NEEDS50HZ") + QStringLiteral("\r\n") + qtTrId("IDS_RTK_NEEDS50HZ2"));
        return;
    }
    // Guarded like the other receiver items: no second conversation can start while these wait.
    TLinkStatus status;
    {
        TSetupFormWait wait(*this, qtTrId("IDS_DISABLINGDGPS"));
        status = Context().GPS.DisableSBAS(false);
        // The RTK mode is set only if SBAS was disabled successfully and the wait agrees to the
        // next step. Otherwise status keeps the result of the first command, and that is what is
        // shown once the wait is over.
        if (status.ok() && wait.Step(qtTrId("IDS_ENABLINGBASESTATION")))
            status = Context().GPS.SetRTKMode(RTKMode);
    }
    ShowLinkMessages(status, this);
}

void TZAVOLSetup_Form::ModuleBusImageClick()
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    // Switches between two values: 0 becomes 255, and any other byte, 255 included, becomes 0.
    can.SetModuleBus(can.ModuleBus == 0 ? 255 : 0);
    if (TConfigCAN_Frame* frame = Frames().ConfigCAN)
        frame->ShowModuleBusImage(can.ModuleBus);
    TSettingsTransfer* transfer = Context().Session.Transfer();
    // For other unit types, or without a transfer object, the click changes just the model and the
    // picture; the inertial unit is sent the setting at once.
    if (transfer == nullptr || Context().Globals.ZAVOType.GPSRevision != VehicleSeparation::InertialUnitType)
        return;
    TLinkStatus status;
    {
        const TSetupFormWait wait(*this, qtTrId("IDS_CORVANTISBUS"));
        status = transfer->TransferBusSetting(TSettingsTransfer::Direction::Write);
    }
    // The logger now holds this bus: switching back must be sent too.
    if (status.ok() && status.Messages.isEmpty())
        can.ModuleBusRead = can.ModuleBus;
    ShowLinkMessages(status, this);
}

void TZAVOLSetup_Form::OpenLogOptions()
{
    TZAVO_Info& info = Context().Session.Info();
    TZVLLogOptions window(info, m_internalAD->Names(), TZVLLogOptions::DisplayUnits(Context().Globals), this);
    hide();
    // Blocks until the window is closed. The show that follows raises showEvent again, so the
    // termination boxes are refreshed and the level output is settled once more, but firstShow is
    // not repeated.
    window.exec();
    show();
}
