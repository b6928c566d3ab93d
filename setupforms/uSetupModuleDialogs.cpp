/*
 * Gives each set-up form its own holder of module dialogs and connects the form's button hooks to
 * it. ModuleDialogsOf looks for the holder among the form's direct children and makes it on first
 * use, so the dialogs of one form share a single link exchange. The channel hook runs its dialog,
 * refreshes the slot's grid, reports the outcome and recounts the channel loading; the bit-rate
 * hook only opens its dialog.
 */
#include "uSetupModuleDialogs.h"

#include "uCANBaudRateCalc.h"

#include "core/uGlobal_Variables.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSetup.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/uModuleSetupWindows.h"
#include "modules/uModuleTransaction.h"
#include "platform/Dialogs.h"

#include <QObject>
#include <QPointer>

namespace
{
/// Owned by the form, so the dialogs go when the form goes.
class TFormModuleDialogs : public QObject
{
public:
    static constexpr char Name[] = "ModuleDialogs";

    explicit TFormModuleDialogs(TZAVOSetupBase_Form& form)
        : QObject(&form),
          m_exchange(form.Context().Layer, form.Context().Session.Info()),
          m_windows(context(form), &form)
    {
        setObjectName(QLatin1String(Name));
        m_windows.BitTimingCalculator = [&form](std::uint8_t kind, std::uint8_t byte1, std::uint8_t byte2,
                                                QWidget* parent) -> std::optional<std::array<std::uint8_t, 2>> {
            TCANBaudRateCalc calculator(parent, form.Context().Globals.Options.LargeButtons);
            calculator.UnitType = kind;
            calculator.Register0 = byte1;
            calculator.Register1 = byte2;
            calculator.exec();
            // The optional is never empty here: the registers are returned whatever exec()
            // answered.
            return std::array<std::uint8_t, 2>{calculator.Register0, calculator.Register1};
        };
        m_windows.BitRateText = [](std::uint8_t kind, std::uint8_t byte1, std::uint8_t byte2) {
            return TCANBaudRateCalc::CurrentBitRateText(kind, byte1, byte2);
        };
    }
    TModuleSetupWindows& Windows() { return m_windows; }

private:
    TModuleDialogContext context(TZAVOSetupBase_Form& form)
    {
        TGlobalVariables& globals = form.Context().Globals;
        bool ok = false;
        // A numeric serial is padded with zeros to six digits, so "1234" becomes "001234"; longer
        // numbers are not cut. Text that is not a number, the empty text included, fails the
        // conversion and is passed on as it stands.
        const uint serial = globals.ZAVOType.SerialNumber.trimmed().toUInt(&ok);
        return TModuleDialogContext{form.Context().Session.Info(),
                                    m_exchange,
                                    form.GridOps(),
                                    globals.ZAVOType.Model,
                                    ok ? QStringLiteral("%1").arg(serial, 6, 10, QLatin1Char('0'))
                                       : globals.ZAVOType.SerialNumber,
                                    globals.Options.WideScreen};
    }

    // Must stay declared before m_windows: members are built in declaration order, and context()
    // hands this exchange to the windows while they are being built.
    TModuleExchange m_exchange;
    TModuleSetupWindows m_windows;
};

// Link trouble is reported first, then one box for each warning and one for each information text.
void tell(const TGridOutcome& outcome, QWidget* parent)
{
    ShowLinkMessages(outcome.Status, parent);
    for (const QString& text : outcome.Warnings)
        (void)dialogs().message(parent, MessageKind::Warning, QString(), text, QMessageBox::Ok);
    for (const QString& text : outcome.Information)
        (void)dialogs().message(parent, MessageKind::Information, QString(), text, QMessageBox::Ok);
}
} // namespace

TModuleSetupWindows& ModuleDialogsOf(TZAVOSetupBase_Form& form)
{
    // Found by name: the holder has no meta-object of its own for findChild to tell it by.
    auto* dialogs = dynamic_cast<TFormModuleDialogs*>(
        form.findChild<QObject*>(QLatin1String(TFormModuleDialogs::Name), Qt::FindDirectChildrenOnly));
    if (!dialogs)
        dialogs = new TFormModuleDialogs(form);
    return dialogs->Windows();
}

void InstallModuleDialogs(TSetupWindowHooks& hooks)
{
    hooks.OpenModuleChannelSetup = [](TZAVOSetupBase_Form& form, int slot, int index) {
        // The dialog runs its own event loop, in which the form can be deleted. The pointer then
        // turns null, and neither the grid nor the form may be touched.
        const QPointer<TZAVOSetupBase_Form> alive = &form;
        const TGridOutcome outcome = ModuleDialogsOf(form).OpenModuleChannelSetup(slot, index);
        if (alive.isNull())
            return; // the form closed while the dialog was open
        if (TModuleChannelGrid* grid = form.ModuleGrid(slot))
            grid->Refresh();
        tell(outcome, &form);
        form.UpdateChannelLoading();
    };
    hooks.OpenVehicleBaudRate = [](TZAVOSetupBase_Form& form, int slot) {
        ModuleDialogsOf(form).OpenVehicleBaudRate(slot);
    };
}
