/*
 * Sets the unit's CAN bus operation, baud rate and termination, and rescans or deletes its module
 * settings. Choices go into m_info.SetupTabInfo.CAN first; the termination, and for one unit type
 * the baud rate, are then written to the unit through m_transfer if there is one. LoadSettings
 * runs the other way, from the model to the widgets. Deleting works on the unit itself in a fixed
 * order: memory check, delete, unticking the module slots, clearing the masks, rescan. Calculator,
 * rescan and memory offer are callbacks tested before use, and failures of the link reach the user
 * through ShowLinkMessages.
 */
#include "TConfigCAN_Frame.h"

#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerMemory.h"
#include "loggersetup/uSettingsTransfer.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace
{
// The position is the baud code: it becomes the item's tag and is stored in the model as it is.
constexpr std::array<const char*, 5> BaudRateKeys{"IDS_1MBIT", "IDS_500KBIT", "IDS_250KBIT", "IDS_125KBIT",
                                                  "IDS_OTHER"};
constexpr std::uint8_t InertialUnitType = '<';

// The models whose memory must be empty before the module settings are deleted; for the others
// memoryEmptyBeforeDelete asks the unit nothing.
bool memoryCheckedModel(std::uint8_t model)
{
    return model == 0 || model == 3 || model == 4;
}
} // namespace

// Commands, layer and info are used long after construction and must outlive the frame; transfer
// may be null. The layout has to be set before buildBusGroups, which fetches it through layout(),
// and LoadSettings comes last because it needs the finished widgets.
TConfigCAN_Frame::TConfigCAN_Frame(TLoggerCommands& commands, TCommandLayer& layer, TZAVO_Info& info,
                                   const TLoggerKind& kind, TSettingsTransfer* transfer, QWidget* parent)
    : QWidget(parent), m_commands(commands), m_layer(layer), m_info(info), m_kind(kind), m_transfer(transfer)
{
    setObjectName(QStringLiteral("ConfigCAN_Frame1"));
    auto* layout = new QVBoxLayout(this);
    buildToolbar();
    layout->addWidget(m_toolbar);
    buildBusGroups();
    layout->addStretch(1);
    LoadSettings();
}

void TConfigCAN_Frame::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_baudMenu = new QMenu(Translations::tr("IDS_BAUDRATE"), this);
    m_baudMenu->setObjectName(QStringLiteral("TBSubmenuItem1"));
    // BaudRateItem finds an item by its position in this group, so the items must be added in the
    // order of their tags.
    m_baudGroup = new QActionGroup(this);
    for (std::size_t tag = 0; tag < BaudRateKeys.size(); ++tag) {
        QAction* item = m_baudMenu->addAction(Translations::tr(BaudRateKeys[tag]));
        item->setCheckable(true);
        item->setData(int(tag));
        m_baudGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] { BaudRateItemClick(int(tag)); });
    }
    connect(m_baudMenu, &QMenu::aboutToShow, this, &TConfigCAN_Frame::TBSubmenuItem1Click);
    m_toolbar->addAction(m_baudMenu->menuAction());
    m_rescan = m_toolbar->addAction(Translations::tr("IDS_RESCAN"));
    m_rescan->setObjectName(QStringLiteral("Rescan_Item"));
    connect(m_rescan, &QAction::triggered, this, &TConfigCAN_Frame::Rescan_ItemClick);
    m_delete = m_toolbar->addAction(Translations::tr("IDS_DELETESETTINGS"));
    m_delete->setObjectName(QStringLiteral("DeleteCAN_Item"));
    // The result is dropped because DeleteCAN_ItemClick has already shown its link failures
    // itself.
    connect(m_delete, &QAction::triggered, this, [this] { (void)DeleteCAN_ItemClick(); });

    auto* terminationMenu = new QMenu(Translations::tr("IDS_CANTERMINATION"), this);
    m_canTerminated = terminationMenu->addAction(Translations::tr("IDS_CANPORT"));
    m_canTerminated->setObjectName(QStringLiteral("CorvantisCANTerminated_CheckBox"));
    m_vciTerminated = terminationMenu->addAction(Translations::tr("IDS_RS232PORT"));
    m_vciTerminated->setObjectName(QStringLiteral("VCICANTerminated_CheckBox"));
    for (QAction* item : {m_canTerminated, m_vciTerminated}) {
        item->setCheckable(true);
        // triggered comes from a user's click but not from setChecked, so LoadSettings can tick
        // these items without writing to the unit.
        connect(item, &QAction::triggered, this, &TConfigCAN_Frame::TerminationClick);
    }
    m_terminationMenuItem = terminationMenu->menuAction();
    m_terminationMenuItem->setVisible(false);
    m_toolbar->addAction(m_terminationMenuItem);
}

void TConfigCAN_Frame::buildBusGroups()
{
    auto* row = new QHBoxLayout;
    m_busGroup = new QGroupBox(Translations::tr("IDS_CANBUSOPERATION"), this);
    m_busGroup->setObjectName(QStringLiteral("CANBusOperation_RadioGroup"));
    auto* busLayout = new QVBoxLayout(m_busGroup);
    m_bus = new QButtonGroup(m_busGroup);
    const std::array<const char*, 2> items{"IDS_CANBUS_INTERNALITEM", "IDS_CANBUS_EXTERNALITEM"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(Translations::tr(items[i]), m_busGroup);
        // The ids 0 and 1 are what idClicked hands to CANBusOperation_RadioGroupClick and what
        // LoadSettings looks up through BusOperationIndex.
        m_bus->addButton(button, int(i));
        busLayout->addWidget(button);
    }
    connect(m_bus, &QButtonGroup::idClicked, this, &TConfigCAN_Frame::CANBusOperation_RadioGroupClick);
    row->addWidget(m_busGroup);
    m_explain = new QToolButton(this);
    m_explain->setObjectName(QStringLiteral("BitBtn1"));
    m_explain->setText(QStringLiteral("?"));
    connect(m_explain, &QToolButton::clicked, this, &TConfigCAN_Frame::BitBtn1Click);
    row->addWidget(m_explain, 0, Qt::AlignTop);
    m_corvantisBus = new QGroupBox(Translations::tr("IDS_CORVANTISBUS"), this);
    m_corvantisBus->setObjectName(QStringLiteral("CorvantisBus_GroupBox"));
    m_corvantisBus->setToolTip(Translations::tr("IDS_CLICKTOCHANGE"));
    auto* pictures = new QHBoxLayout(m_corvantisBus);
    // The order matters: the first label made becomes m_canImage, because that pointer is still
    // null, and the second becomes m_rs232Image.
    for (const char* name : {"CorvantisCAN_Image", "CorvantisRS232_Image"}) {
        auto* picture = new QLabel(QString::fromLatin1(name).contains(QLatin1String("CAN")) ? QStringLiteral("CAN")
                                                                                             : QStringLiteral("RS232"),
                                   m_corvantisBus);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        // A QLabel has no clicked signal, so its mouse events are caught in eventFilter.
        picture->installEventFilter(this);
        pictures->addWidget(picture);
        (m_canImage == nullptr ? m_canImage : m_rs232Image) = picture;
    }
    row->addWidget(m_corvantisBus);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// Returns null for a tag outside the group, which is how BaudRateItemClick ignores an unknown one.
QAction* TConfigCAN_Frame::BaudRateItem(int tag) const
{
    const QList<QAction*> items = m_baudGroup->actions();
    return tag >= 0 && tag < items.size() ? items[tag] : nullptr;
}

CANBusSettings::TBitTiming TConfigCAN_Frame::currentTiming() const
{
    const TSetupCAN& can = m_info.SetupTabInfo.CAN;
    return {can.GetBitTiming(0), can.GetBitTiming(1)};
}

void TConfigCAN_Frame::LoadSettings()
{
    const TSetupCAN& can = m_info.SetupTabInfo.CAN;
    const QSignalBlocker blockBus(m_bus);
    // When no button has the index found, the choice shown before stays.
    if (QAbstractButton* button = m_bus->button(BusOperationIndex(can.BusMode)))
        button->setChecked(true);
    BaudRateItem(BaudRateItemIndex(can.BaudRate))->setChecked(true);
    m_canTerminated->setChecked(can.Termination[0] != 0);
    m_vciTerminated->setChecked(can.Termination[1] != 0);
}

void TConfigCAN_Frame::CANBusOperation_RadioGroupClick(int item)
{
    // An item without a bus mode leaves the stored mode as it is.
    if (const std::optional<std::uint8_t> mode = CANBusSettings::BusModeOfItem(item))
        m_info.SetupTabInfo.CAN.SetBusMode(*mode);
}

void TConfigCAN_Frame::BitBtn1Click()
{
    const QString unit = m_layer.UnitLabel();
    // The translated texts carry the word "ZAVO" as a placeholder, replaced here by the label of
    // the unit in use.
    const auto inUnit = [&unit](const char* key) {
        return Translations::tr(key).replace(QLatin1String("ZAVO"), unit);
    };
    const QString text = m_busGroup->title() + QStringLiteral("\r\n\r\n") + m_bus->button(0)->text() +
                         QStringLiteral("\r\n") + inUnit("IDS_CANBUS_INTERNAL") + QStringLiteral("\r\n\r\n") +
                         m_bus->button(1)->text() + QStringLiteral("\r\n") + inUnit("IDS_CANBUS_EXTERNAL");
    dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

void TConfigCAN_Frame::BaudRateItemClick(int tag)
{
    QAction* item = BaudRateItem(tag);
    if (!item)
        return;
    item->setChecked(true);
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    can.SetBaudRate(std::uint8_t(tag));
    // Either the rate has a fixed register pair, or the calculator starts from the stored pair and
    // returns a new one. With neither, the new code is stored and the registers stay as they were.
    if (const std::optional<CANBusSettings::TBitTiming> pair = CANBusSettings::FixedBitTiming(m_kind, tag)) {
        can.SetBitTiming(0, pair->Register0);
        can.SetBitTiming(1, pair->Register1);
    } else if (RunBitTimingCalculator) {
        const TCalculated chosen = RunBitTimingCalculator(m_kind.UnitType, currentTiming());
        can.SetBitTiming(0, chosen.Registers.Register0);
        can.SetBitTiming(1, chosen.Registers.Register1);
        item->setText(Translations::tr("IDS_OTHER") + QStringLiteral(" - ") + chosen.Rate + QStringLiteral(" KBit"));
    }
    // Comes after the registers are set, so the model is complete when the transfer starts. For
    // other unit types the choice stays in m_info at this point.
    if (m_kind.UnitType == InertialUnitType && m_transfer)
        ShowLinkMessages(m_transfer->TransferCANBaudRate(TSettingsTransfer::Direction::Write), this);
}

void TConfigCAN_Frame::TBSubmenuItem1Click()
{
    QAction* other = BaudRateItem(CANBusSettings::OtherBaudRate);
    // The rate is shown only while "Other" is chosen; with another rate ticked the stored
    // registers do not belong to it, so the plain caption returns.
    if (!other->isChecked() || !BitRateText) {
        other->setText(Translations::tr("IDS_OTHER"));
        return;
    }
    other->setText(Translations::tr("IDS_OTHER") + QStringLiteral(" - ") +
                   BitRateText(m_kind.UnitType, currentTiming()) + QStringLiteral(" KBit"));
}

void TConfigCAN_Frame::Rescan_ItemClick()
{
    // Locked for the length of the scan so that no second rescan or delete can be started from the
    // toolbar. It is enabled again at the end whatever the state before, which DeleteCAN_ItemClick
    // also runs into.
    m_toolbar->setEnabled(false);
    if (RescanModules)
        RescanModules();
    m_toolbar->setEnabled(true);
}

// Exactly one of the two pictures is shown: CAN for 0, RS232 for any other value.
void TConfigCAN_Frame::ShowModuleBusImage(std::uint8_t moduleBus)
{
    m_canImage->setVisible(moduleBus == 0);
    m_rs232Image->setVisible(moduleBus != 0);
}

bool TConfigCAN_Frame::eventFilter(QObject* watched, QEvent* event)
{
    // The release counts as the click. Without a BusImageClicked handler the event goes on to the
    // label as usual.
    if ((watched == m_canImage || watched == m_rs232Image) && event->type() == QEvent::MouseButtonRelease &&
        BusImageClicked) {
        BusImageClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TConfigCAN_Frame::TerminationClick()
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    // Both entries are taken from the menu whichever item was clicked, and stored before the
    // transfer so that model and menu agree when it starts.
    can.Termination[0] = m_canTerminated->isChecked() ? 1 : 0;
    can.Termination[1] = m_vciTerminated->isChecked() ? 1 : 0;
    if (m_transfer)
        ShowLinkMessages(m_transfer->TransferCANTermination(TSettingsTransfer::Direction::Write), this);
}

// True means the delete may go on. Models outside the check, and a transfer that reports the RAM
// as cleared, pass without asking the unit.
bool TConfigCAN_Frame::memoryEmptyBeforeDelete()
{
    // Deleting the list relabels whatever the memory holds, so logged data goes first (as the write-back does).
    if (!memoryCheckedModel(m_kind.Model) || (m_transfer && m_transfer->RamCleared))
        return true;
    TLoggerMemory memory(m_commands, m_layer);
    std::optional<std::uint32_t> logged = memory.LoggedBytes();
    // The offer is made only for a known count above 0. Once it is accepted the count is read
    // again, so the decision rests on what the unit now reports and not on the offer's answer.
    if (logged && *logged != 0 && ClearMemoryOffer && ClearMemoryOffer())
        logged = memory.LoggedBytes();
    if (!logged) {
        TLinkStatus failed;
        failed.fail(LinkVerdict::NoResponse, TLinkMessage::error("IDS_MEMLOGGED_ERROR"));
        ShowLinkMessages(failed, this);
    }
    // Only a count that was read and is 0 allows the delete. A count of 512 with the offer
    // declined gives false, and so does a count that could not be read.
    return logged == std::optional<std::uint32_t>(0);
}

void TConfigCAN_Frame::restoreToolbar()
{
    Progress().Hide();
    m_toolbar->setVisible(true);
    m_toolbar->setEnabled(true);
}

bool TConfigCAN_Frame::DeleteCAN_ItemClick()
{
    if (!memoryEmptyBeforeDelete())
        return false;
    m_toolbar->setEnabled(false);
    m_toolbar->setVisible(false);
    // The bar's range is the length of the log list, and the callback below reports bytes, so
    // position and range share one unit.
    Progress().Show(Translations::tr("IDS_DELETECAN"), QString(), ChannelMasks::LogListLength);
    int done = 0;
    // Each call brings the bytes of one step, not the total, so they are added up: two steps of 64
    // put the bar at 64 and then 128.
    const TLinkStatus deleted = CANBusSettings::DeleteModuleSettings(m_commands, [&done](int bytes) {
        done += bytes;
        Progress().SetPosition(done);
    });
    // A failed delete ends here with the toolbar back in use: the modules-changed flag, the slots
    // and the masks are left alone and no rescan runs.
    if (!deleted.ok()) {
        restoreToolbar();
        ShowLinkMessages(deleted, this);
        return false;
    }
    Progress().Hide();
    m_info.SetModulesChanged(false);
    m_toolbar->setVisible(true);
    // Slots count from 1. Unticked are those that hold a module or stand only in the log list;
    // empty slots and display kinds are passed over.
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot) {
        const TCorvantisModule& module = m_info.Module(slot);
        if ((module.Kind != 0 || module.LogListOnly) && !CANBusSettings::IsDisplayKind(module.Kind) &&
            UnCheckModuleLog)
            UnCheckModuleLog(slot);
    }
    // A failure here is shown but does not stop the rescan, since the settings on the unit are
    // already deleted and the view has to follow. The method then returns false although the
    // delete itself succeeded.
    const TLinkStatus masks = CANBusSettings::ClearModuleMasks(m_commands, m_info);
    ShowLinkMessages(masks, this);
    Rescan_ItemClick();
    m_toolbar->setEnabled(true);
    return masks.ok();
}
