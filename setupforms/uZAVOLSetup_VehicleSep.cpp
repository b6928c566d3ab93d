// The vehicle-separation part of the third-generation set-up form: the mode radio group, the tab with the
// six identifiers, their reading and writing, and what a mode does to the rates and the receiver.
#include "uZAVOLSetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uGPSCommands.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSetupFrameRules.h"
#include "loggersetup/uZAVOLSetupRules.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace VehicleSeparation;

namespace
{
constexpr int VehicleSepRTKMode = 3;
constexpr int ExtraFirst = 4; // identifiers 5 and 6 (index 4 and 5)

// Edits show hexadecimal when the flag is false, which is the form's initial state.
SetupFrameRules::TIdentFormat identFormat(bool decimal)
{
    return decimal ? SetupFrameRules::TIdentFormat::Decimal : SetupFrameRules::TIdentFormat::Hexadecimal;
}

// An empty style sheet removes the red override, so the edit falls back to the colour it inherits.
void setTextColour(QLineEdit* edit, bool bad)
{
    edit->setStyleSheet(bad ? QStringLiteral("color: red") : QString());
}
} // namespace

// Creates six identical rows, the first four in the main grid and the last two in a separate
// widget that can be hidden as a block. The tab has no parent here, so it belongs to no page
// control until it is placed.
void TZAVOLSetup_Form::buildVehicleSeparationTab()
{
    m_vsTab = new QWidget;
    m_vsTab->setObjectName(QStringLiteral("VehicleSeparation_TabSheet"));
    auto* layout = new QVBoxLayout(m_vsTab);
    auto* main = new QWidget;
    auto* mainGrid = new QGridLayout(main);
    m_vsExtra = new QWidget;
    m_vsExtra->setObjectName(QStringLiteral("VehicleSep_ExtraID"));
    auto* extraGrid = new QGridLayout(m_vsExtra);
    const TSettings defaults = Defaults();
    for (int n = 0; n < Idents; ++n) {
        QGridLayout* grid = n < ExtraFirst ? mainGrid : extraGrid;
        // Each grid counts its rows from 0: n = 3 is row 3 of the main grid, n = 4 is row 0 of the
        // extra grid.
        const int row = n < ExtraFirst ? n : n - ExtraFirst;
        auto* sent = new QCheckBox(qtTrId("IDS_CANTXIDENT") + QLatin1Char(' ') + QString::number(n + 1));
        sent->setObjectName(QStringLiteral("VehicleSeparationIdent%1_CheckBox").arg(n + 1));
        auto* edit = new QLineEdit(IdentText(defaults.Ident[static_cast<std::size_t>(n)].Value, false).mid(5));
        edit->setObjectName(QStringLiteral("VehicleSeparationIdent%1_Edit").arg(n + 1));
        auto* xtd = new QCheckBox(qtTrId("IDS_XTDID"));
        xtd->setObjectName(QStringLiteral("VehicleSeparationIdent%1_Xtd").arg(n + 1));
        // The handler takes the zero-based index, whereas the public accessors count from 1. Both
        // signals come from user action only; setText and setChecked do not emit them, so filling
        // the form never re-enters the handler.
        connect(edit, &QLineEdit::editingFinished, this, [this, n] { vsIdentEdited(n); });
        connect(xtd, &QCheckBox::clicked, this, [this, n] { vsIdentEdited(n); });
        grid->addWidget(sent, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(xtd, row, 2);
        m_vsSent[static_cast<std::size_t>(n)] = sent;
        m_vsEdits[static_cast<std::size_t>(n)] = edit;
        m_vsXtd[static_cast<std::size_t>(n)] = xtd;
        sent->setChecked(true);
    }
    m_vsExtra->hide();
    layout->addWidget(main);
    layout->addWidget(m_vsExtra);
    layout->addStretch(1);
    // The frames' page control takes it once the frames are placed.
    m_vsTab->hide();
}

QLineEdit* TZAVOLSetup_Form::VehicleSeparationIdentEdit(int n) const
{
    return n >= 1 && n <= Idents ? m_vsEdits[static_cast<std::size_t>(n - 1)] : nullptr;
}

QCheckBox* TZAVOLSetup_Form::VehicleSeparationIdentCheckBox(int n) const
{
    return n >= 1 && n <= Idents ? m_vsSent[static_cast<std::size_t>(n - 1)] : nullptr;
}

QCheckBox* TZAVOLSetup_Form::VehicleSeparationIdentXtd(int n) const
{
    return n >= 1 && n <= Idents ? m_vsXtd[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool TZAVOLSetup_Form::extraIdentsShown() const
{
    // isHidden reports the block's own flag. isVisible would also be false whenever the tab itself
    // is not on screen, and the extra identifiers would then drop out of reads and writes.
    return !m_vsExtra->isHidden();
}

void TZAVOLSetup_Form::vsIdentEdited(int n)
{
    QLineEdit* edit = m_vsEdits[static_cast<std::size_t>(n)];
    const std::optional<SetupFrameRules::TTxIdentEdit> edited =
        SetupFrameRules::TxIdentEdited(edit->text(), identFormat(m_vsDecimal), m_vsXtd[static_cast<std::size_t>(n)]->isChecked());
    // Rewritten only when the text differs, because setText moves the cursor and clears the undo
    // history. Without a result the typed text stays.
    if (edited && edited->Shown != edit->text())
        edit->setText(edited->Shown);
}

void TZAVOLSetup_Form::TxIdentFormatChanged(bool decimal)
{
    // A repeated call with the same format must not convert again: hexadecimal 10 becomes decimal
    // 16, and a second pass would take that 16 as hexadecimal and give 22.
    if (m_vsGroup->isHidden() || decimal == m_vsDecimal)
        return;
    m_vsDecimal = decimal;
    for (int n = 0; n < Idents; ++n) {
        if (n >= ExtraFirst && !extraIdentsShown())
            continue;
        QLineEdit* edit = m_vsEdits[static_cast<std::size_t>(n)];
        // The source format is the opposite of the new one, which holds because equal formats
        // returned above.
        const std::optional<QString> converted =
            SetupFrameRules::ConvertTxIdent(edit->text(), identFormat(!decimal), identFormat(decimal));
        if (converted)
            edit->setText(*converted);
        // Text that cannot be converted stays in place and turns red; a later successful
        // conversion clears the colour.
        setTextColour(edit, !converted.has_value());
    }
}

void TZAVOLSetup_Form::readVehicleSeparation()
{
    // Settled before the read, since the block's visibility decides whether the extra identifiers
    // are requested. With no answer the block stays as it was.
    if (const std::optional<bool> extra = ExtraIdentsAvailable(Context().Session.Info()))
        m_vsExtra->setVisible(*extra);
    m_vsRead = TTransfer(Context().Commands).Read(extraIdentsShown());
    for (int n = 0; n < Idents; ++n) {
        const TIdent& ident = m_vsRead.Ident[static_cast<std::size_t>(n)];
        m_vsEdits[static_cast<std::size_t>(n)]->setText(IdentText(ident.Value, m_vsDecimal));
        m_vsXtd[static_cast<std::size_t>(n)]->setChecked(ident.Extended);
        m_vsSent[static_cast<std::size_t>(n)]->setChecked(m_vsRead.Sent[static_cast<std::size_t>(n)]);
    }
    // Keeps the button group silent while the radio button is set, so the change is handled once,
    // by the explicit call below.
    const QSignalBlocker block(m_vsButtons);
    VehicleSeparationItem(m_vsRead.SelectedMode)->setChecked(true);
    // On a read only the form's own constraints apply: the receiver is told only on a user's choice.
    if (m_vsRead.SelectedMode != m_vsMode)
        SetVehicleSeparationMode(m_vsRead.SelectedMode, false);
}

TSettings TZAVOLSetup_Form::vehicleSeparationFromForm() const
{
    // Starting from the last read keeps whatever the form does not overwrite.
    TSettings settings = m_vsRead;
    settings.SelectedMode = m_vsMode;
    for (int n = 0; n < Idents; ++n) {
        const std::optional<std::uint64_t> value = ParseIdentText(m_vsEdits[static_cast<std::size_t>(n)]->text(), m_vsDecimal);
        TIdent& ident = settings.Ident[static_cast<std::size_t>(n)];
        // Unreadable text keeps the identifier as read rather than writing garbage.
        if (value)
            ident.Value = static_cast<std::uint32_t>(*value & ~ExtendedBit);
        // The extended flag comes from the box alone; its bit is masked out of the typed value
        // above.
        ident.Extended = m_vsXtd[static_cast<std::size_t>(n)]->isChecked();
        settings.Sent[static_cast<std::size_t>(n)] = m_vsSent[static_cast<std::size_t>(n)]->isChecked();
    }
    return settings;
}

TLinkStatus TZAVOLSetup_Form::TransferVehicleSeparation(int direction)
{
    // A hidden radio group means no transfer in either direction, and the caller gets a default
    // status.
    if (m_vsGroup->isHidden())
        return {};
    if (direction == 1) {
        readVehicleSeparation();
        return {};
    }
    return TTransfer(Context().Commands).Write(vehicleSeparationFromForm(), extraIdentsShown());
}

// Normal only releases the rate groups and hides the tab; the rates stay as they are. Other modes
// force 20 Hz, lock the rate groups and, if asked, set up the receiver.
void TZAVOLSetup_Form::SetVehicleSeparationMode(Mode mode, bool sendReceiverCommands)
{
    m_vsMode = mode;
    QTabWidget* tabs = canTabs();
    const auto showTab = [tabs, this](bool visible) {
        // The index is looked up at each call and is -1 while the page control does not hold the
        // tab.
        if (tabs != nullptr && tabs->indexOf(m_vsTab) >= 0)
            tabs->setTabVisible(tabs->indexOf(m_vsTab), visible);
    };
    if (mode == Mode::Normal) {
        setRateGroupsEnabled(true);
        showTab(false);
        return;
    }
    setLogRate(ZAVOLRules::TwentyHzIndex);
    LogRateChosen(ZAVOLRules::TwentyHzIndex, false);
    setSerialRate(ZAVOLRules::TwentyHzSerialItem(Context().Globals.ZAVOType.FirmwareRevision));
    setRateGroupsEnabled(false);
    imuOffForVehicleSeparation();
    showTab(false);
    bool done = true;
    bool aborted = false;
    if (sendReceiverCommands) {
        TSetupFormWait wait(*this, qtTrId("IDS_DISABLINGDGPS"));
        done = Context().GPS.DisableSBAS(false).ok();
        // The RTK mode is sent only if SBAS was disabled and the wait was not broken off;
        // otherwise the sequence counts as not done.
        if (done && wait.Step(qtTrId("IDS_ENABLINGBASESTATION")))
            done = Context().GPS.SetRTKMode(VehicleSepRTKMode).ok();
        else
            done = false;
        aborted = Progress().AbortRequested();
    }
    // Only these two modes show the identifiers, and they do so even when the receiver commands
    // failed.
    if (mode == Mode::Local || mode == Mode::StaticPoint)
        showTab(true);
    // A user's abort brings no message. Nor does a read, because done stays true when no commands
    // are sent.
    if (!done && !aborted)
        dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(),
                          qtTrId("IDS_VEHSEP_NORTK") + QStringLiteral("\r\n") + qtTrId("IDS_VEHSEP_NORTK2"),
                          QMessageBox::Ok);
}
