/*
 * Lets the user edit the largest turn radius and the smoothing count in a single modeless dialog.
 * OpenRadiusOfTurn() creates or raises the dialog, whose boxes start with the values in the global
 * variables. OK passes the texts through RadiusOfTurnRules::Check(), and only accepted values
 * reach the globals and then the settings. A changed smoothing count also resets the live state
 * and may bring up a message about reloading.
 */
#include "uRadiusOfTurn.h"

#include "uGlobal_Variables.h"
#include "uMain.h"
#include "uNumericalEdit.h"
#include "uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{
const QString RadiusOfTurnSection = QStringLiteral("\\Options\\Radius of Turn");
// Becomes null by itself when the closed dialog is deleted, so the next opening builds a new one.
QPointer<TRadiusOfTurn> RadiusOfTurnDialog;

bool slotZeroHasFile(const TGlobalVariables& globals)
{
    QString name;
    return globals.FileData.GetFileName(0, name) && !name.isEmpty();
}
} // namespace

namespace RadiusOfTurnRules
{
// Smoothing is checked first, so when both boxes are wrong its message is the one reported. With
// ',' as separator, "12,5" and "3" give 12.5 and 3.
TRadiusOfTurnCheck Check(const QString& radius, const QString& smooth, QChar decimalSeparator)
{
    TRadiusOfTurnCheck check;
    bool ok = false;
    check.SmoothBy = smooth.trimmed().toInt(&ok);
    if (!ok || check.SmoothBy < 1) {
        check.ErrorKey = "IDS_SMOOTH_LEVEL_WARNING";
        return check;
    }
    QString r = radius.trimmed();
    r.replace(decimalSeparator, QLatin1Char('.'));
    check.MaxRadius = QLocale::c().toDouble(r, &ok);
    // The parser can return infinity or NaN without failing, and NaN would also pass the
    // comparison with 0.
    if (!ok || !std::isfinite(check.MaxRadius) || check.MaxRadius <= 0) {
        check.ErrorKey = "IDS_RADIUS_WARNING";
        return check;
    }
    check.Ok = true;
    return check;
}

void Write(double maxRadius, int smoothBy)
{
    // The final true creates the section when it does not exist yet; without it the write would be
    // dropped.
    RegistryRoutines.FloatValue(RadiusOfTurnSection, QStringLiteral("Max Turn Radius"), maxRadius, RegistryWrite, true);
    RegistryRoutines.IntegerValue(RadiusOfTurnSection, QStringLiteral("Smooth By"), smoothBy, RegistryWrite, true);
}
} // namespace RadiusOfTurnRules

TRadiusOfTurn* RadiusOfTurn()
{
    return RadiusOfTurnDialog.data();
}

TRadiusOfTurn::TRadiusOfTurn(TGlobalVariables& globals, std::function<void()> resetLiveState, QWidget* parent)
    : QDialog(parent), m_globals(globals), m_resetLiveState(std::move(resetLiveState))
{
    setObjectName(QStringLiteral("RadiusOfTurn"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Translations::tr("IDS_RADIUSOFTURN"));
    // Matches the empty reject() override: closing goes through the two buttons.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* radius = new TNumericalEdit(this);
    radius->SetAllowNegative(false);
    radius->setObjectName(QStringLiteral("MaxRadius_Edit"));
    radius->setText(RegionalSettings::ShownNumber(globals.MaxTurnRadius, 2));
    auto* smooth = new TNumericalEdit(this);
    smooth->SetAllowDecimalSeparator(false);
    smooth->SetAllowNegative(false);
    smooth->setObjectName(QStringLiteral("Smooth_Edit"));
    smooth->setText(QString::number(globals.SmoothBy));
    m_maxRadius = radius;
    m_smooth = smooth;
    auto* form = new QFormLayout;
    form->addRow(Translations::tr("IDS_ENTERMAXRADIUS"), m_maxRadius);
    form->addRow(Translations::tr("IDS_ENTERSMOOTHLEVEL"), m_smooth);
    auto* ok = new QPushButton(Translations::tr("IDS_OKBUTTON"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Translations::tr("IDS_CANCEL"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok, &QPushButton::clicked, this, &TRadiusOfTurn::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &TRadiusOfTurn::BitBtn2Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// Nothing is changed until both boxes pass the check; a refused entry leaves the globals, the
// settings and the dialog as they were.
void TRadiusOfTurn::BitBtn1Click()
{
    const TRadiusOfTurnCheck check =
        RadiusOfTurnRules::Check(m_maxRadius->text(), m_smooth->text(), QLocale().decimalPoint().at(0));
    if (!check.Ok) {
        dialogs().message(this, MessageKind::Warning, windowTitle(), Translations::tr(check.ErrorKey),
                          QMessageBox::Ok);
        return;
    }
    m_globals.MaxTurnRadius = check.MaxRadius;
    // Compared before SmoothBy is overwritten, because the reset and the reload message below both
    // depend on it.
    const bool newSmoothing = check.SmoothBy != m_globals.SmoothBy;
    if (newSmoothing) {
        // Runs while the globals still hold the old SmoothBy but already the new radius. The
        // callback is empty when there is no logger link.
        if (m_resetLiveState)
            m_resetLiveState();
        m_globals.SmoothBy = check.SmoothBy;
    }
    // Both values are kept, so a new radius alone is not lost at the next start.
    RadiusOfTurnRules::Write(m_globals.MaxTurnRadius, m_globals.SmoothBy);
    // The message appears only if the smoothing changed and file slot 0 has a name; a new radius
    // alone brings none.
    if (newSmoothing && slotZeroHasFile(m_globals))
        dialogs().message(this, MessageKind::Information, windowTitle(), Translations::tr("IDS_RELOAD_FILE"),
                          QMessageBox::Ok);
    accept();
}

// Does nothing until the global variables exist. A dialog already open is raised with its typed
// text intact.
void OpenRadiusOfTurn(TMain& main)
{
    if (GlobalVariables == nullptr)
        return;
    if (RadiusOfTurnDialog.isNull()) {
        ILoggerLinkService* link = main.Services().LoggerLink;
        std::function<void()> reset;
        // The dialog keeps this raw pointer, so the service must outlive it.
        if (link != nullptr)
            reset = [link] { link->ResetRadiusOfTurn(); };
        RadiusOfTurnDialog = new TRadiusOfTurn(*GlobalVariables, std::move(reset), &main);
        RadiusOfTurnDialog->setWindowFlag(Qt::Window);
    }
    RadiusOfTurnDialog->show();
    RadiusOfTurnDialog->raise();
}
