/*
 * Shows the settings of a graph display in combo boxes and radio buttons and writes them back on
 * request. ReadSettings points the bus at a slot and fills the controls through show;
 * ApplySettings collects them again through Shown and sends them over the same bus, so a read has
 * to come first to set the slot. Apply_Btn tracks unsaved edits: user changes enable it, a
 * successful read or write disables it. A second small frame forwards its button click to a
 * callback.
 */
#include "TFileManager.h"

#include "modules/uModuleTransaction.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace MFD;

// The exchange is built on *m_bus, so m_bus must stay declared before m_exchange. Slot 1 is a
// starting value that ReadSettings replaces.
TFileManager::TFileManager(TModuleExchange& exchange, QWidget* parent)
    : QWidget(parent), m_bus(std::make_unique<TModuleDisplayBus>(exchange, 1)),
      m_exchange(std::make_unique<TDisplayExchange>(*m_bus))
{
    setObjectName(QStringLiteral("FileManager"));
    auto* form = new QFormLayout(this);
    const auto combo = [](const QString& name, const QStringList& items) {
        auto* box = new QComboBox;
        box->setObjectName(name);
        box->addItems(items);
        return box;
    };
    // The position of an item is the value that goes into TGraphSettings, so reordering a list
    // changes what is written to the display.
    TimeBase_ComboBox = combo(QStringLiteral("TimeBase_ComboBox"), {"6", "12", "24", "120"});
    Velocity_ComboBox = combo(QStringLiteral("Velocity_ComboBox"), {"0 - 10", "0 - 50", "0 - 100", "0 - 200", ""});
    Mode_ComboBox = combo(QStringLiteral("Mode_ComboBox"), {Translations::tr("IDS_FM_GRAPHDISABLED"), Translations::tr("IDS_FM_GRAPHENABLED")});
    Units_ComboBox = combo(QStringLiteral("Units_ComboBox"), {Translations::tr("IDS_KMH"), Translations::tr("IDS_MPH")});
    LeftHand = new QRadioButton(Translations::tr("IDS_FM_LEFTHAND"));
    RightHand = new QRadioButton(Translations::tr("IDS_FM_RIGHTHAND"));
    auto* direction = new QHBoxLayout;
    direction->addWidget(LeftHand);
    direction->addWidget(RightHand);
    form->addRow(Translations::tr("IDS_FM_DIRECTION"), direction);
    form->addRow(Translations::tr("IDS_FM_TIMEBASE"), TimeBase_ComboBox);
    form->addRow(Translations::tr("IDS_FM_VELOCITYRANGE"), Velocity_ComboBox);
    form->addRow(Translations::tr("IDS_FM_MODE"), Mode_ComboBox);
    form->addRow(Translations::tr("IDS_UNITS"), Units_ComboBox);
    Apply_Btn = new QPushButton(Translations::tr("IDS_APPLY"));
    Apply_Btn->setObjectName(QStringLiteral("Button1"));
    Apply_Btn->setEnabled(false);
    form->addRow(Apply_Btn);
    LeftHand->setChecked(true);
    // Connected after the lists are filled, since adding the first item already changes the
    // current index and would enable Apply.
    for (QComboBox* box : {TimeBase_ComboBox, Velocity_ComboBox, Mode_ComboBox, Units_ComboBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Apply_Btn->setEnabled(true); });
    // clicked is not emitted by setChecked, so show can set the direction without enabling Apply.
    for (QRadioButton* radio : {LeftHand, RightHand})
        connect(radio, &QRadioButton::clicked, this, [this] { Apply_Btn->setEnabled(true); });
    connect(Apply_Btn, &QPushButton::clicked, this, [this] { (void)ApplySettings(); });
}

TFileManager::~TFileManager() = default;

void TFileManager::tellFailure(const char* key)
{
    // The reason is read from the bus, so this belongs right after the failed exchange.
    const QString text = Translations::tr(key) + QStringLiteral("\r\n") + m_bus->FailureReason();
    (void)dialogs().message(this, MessageKind::Error, QString(), text, QMessageBox::Ok);
}

void TFileManager::show(const TGraphSettings& settings)
{
    // Unlike the radio buttons, the combo boxes signal changes made by code too; unblocked, they
    // would enable Apply as if the user had edited something.
    const QSignalBlocker b1(TimeBase_ComboBox), b2(Velocity_ComboBox), b3(Mode_ComboBox), b4(Units_ComboBox);
    (settings.Index[0] == 1 ? RightHand : LeftHand)->setChecked(true);
    TimeBase_ComboBox->setCurrentIndex(settings.Index[1]);
    Velocity_ComboBox->setCurrentIndex(settings.Index[2]);
    Mode_ComboBox->setCurrentIndex(settings.Index[3]);
    Units_ComboBox->setCurrentIndex(settings.Index[4]);
}

TGraphSettings TFileManager::Shown() const
{
    TGraphSettings s;
    // The order must match show: direction, time base, velocity, mode, units. Right hand, "24", "0
    // - 100", graph enabled and km/h give {1, 2, 2, 1, 0}.
    s.Index = {RightHand->isChecked() ? 1 : 0, TimeBase_ComboBox->currentIndex(), Velocity_ComboBox->currentIndex(),
               Mode_ComboBox->currentIndex(), Units_ComboBox->currentIndex()};
    return s;
}

bool TFileManager::ReadSettings(int slot, const bool* abort)
{
    m_bus->SetSlot(slot);
    TGraphDisplay display(*m_exchange);
    const std::optional<TGraphSettings> settings = display.ReadSettings(m_seed, abort);
    if (!settings) {
        // A null abort means the caller offers no way to abort, so the failure is told. After an
        // abort the user already knows why the read ended.
        if (abort == nullptr || !*abort)
            tellFailure("IDS_GRAPHDISPLAYREADERR");
        return false;
    }
    show(*settings);
    Apply_Btn->setEnabled(false);
    return true;
}

bool TFileManager::ApplySettings()
{
    TGraphDisplay display(*m_exchange);
    if (!display.Apply(Shown())) {
        // Apply stays enabled after a failure, so the user can try again with the same settings.
        tellFailure("IDS_GRAPHDISPLAYWRITEERR");
        return false;
    }
    Apply_Btn->setEnabled(false);
    return true;
}

TMFD_SetupBtn_Frame::TMFD_SetupBtn_Frame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MFD_SetupBtn_Frame"));
    auto* layout = new QVBoxLayout(this);
    SetupMFD_Btn = new QPushButton(Translations::tr("IDS_FM_SETUPMFD"));
    SetupMFD_Btn->setObjectName(QStringLiteral("SetupMFD_Btn"));
    layout->addWidget(SetupMFD_Btn);
    layout->addStretch();
    connect(SetupMFD_Btn, &QPushButton::clicked, this, [this] {
        // Tested at the click, so the callback may be set after construction; calling an empty
        // std::function would throw.
        if (SetupMFD)
            SetupMFD();
    });
}
