// The graph's one-click performance tests: each item loads the report generator's default test of its kind,
// overrides its start and end, and scans the main run.
#include "uGraph.h"
#include "uGraphChart.h"
#include "uKSCustomTest.h"
#include "uKSCustomTestSetup.h"

#include "core/uGlobal_Variables.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QCoreApplication>

namespace
{
// Pairs captions with menu items by position. The shorter list ends the loop, and null items are
// skipped without shifting the others.
void applyCaptions(const QList<QAction*>& items, const std::vector<TGraphTestItem>& captions)
{
    for (size_t i = 0; i < captions.size() && i < size_t(items.size()); ++i)
        if (items[qsizetype(i)]) items[qsizetype(i)]->setText(captions[i].Caption);
}

// A folder given by the hooks takes precedence; an empty one means the program's own folder for
// saved tests.
QString savedTests(const QString& folder)
{
    return folder.isEmpty() ? ProgramFolders().path(ProgramFolders::Folder::SavedTests) : folder;
}

void unknownUnits(QWidget* parent, const char* where)
{
    dialogs().message(parent, MessageKind::Error, QString(),
                      QStringLiteral(" TGraphMenu.%1 - Unknown Velocity Units").arg(QLatin1String(where)),
                      QMessageBox::Ok);
}

// Opens the report generator through the main window's item when it is not there yet.
IReportGeneratorService* openReportGenerator(const TGraphHooks& hooks)
{
    // Both the hook and the service behind it may be absent, and a service can exist without its
    // window, hence the separate Exists() test.
    IReportGeneratorService* generator = hooks.ReportGenerator ? hooks.ReportGenerator() : nullptr;
    if (generator != nullptr && generator->Exists()) return generator;
    if (hooks.TriggerMainItem) hooks.TriggerMainItem(QStringLiteral("ppRepGen_Item"));
    // Lets events queued by the menu item run before the service is asked for again. If the
    // generator still does not exist, the caller gets null and gives up.
    QCoreApplication::processEvents();
    generator = hooks.ReportGenerator ? hooks.ReportGenerator() : nullptr;
    return generator != nullptr && generator->Exists() ? generator : nullptr;
}

// After the test is loaded: its conditions, the zero-to-zero test's start value, then the scan.
void run(IReportGeneratorService& generator, const TGraphTestRequest& request)
{
    // An absent set of conditions leaves the ones the loaded test brought with it.
    if (request.Set) generator.SetGraphTestConditions(request.Set->EndIsDistance, request.Set->EndValue,
                                                       request.Set->StartSpeed);
    // The zero-to-zero test is selected before its start speed is set, so that the value is
    // applied to that test and not to the one loaded earlier.
    if (request.SpeedAtLeast) {
        generator.ClickTestItem(TRepGenTestItem::ZeroToZeroTest);
        generator.SetStartSpeedAtLeast(*request.SpeedAtLeast);
    }
    generator.ScanFile();
}
} // namespace

// Comes first in each test command. It ends sector mode even when it then returns false, so a
// replay is stopped and the drift windows are closed whether or not a file is loaded.
bool TGraphMenu::CheckTestFileLoaded()
{
    stopSectorMode();
    QString name;
    if (m_globals.FileData.GetFileName(0, name) && !name.isEmpty()) return true;
    dialogs().message(MainWindow(), MessageKind::Information, QString(), Translations::tr("IDS_NOFILELOADED"),
                      QMessageBox::Ok);
    return false;
}

// Call it after applyCaptions: the custom test is the last item, and its caption must replace
// whatever was put there by position. When the settings cannot be read, the ones already held in
// memory are kept and shown.
void TGraphMenu::showCustomCaption(const QList<QAction*>& items, bool accel)
{
    TCustomTestSettings& kept = accel ? m_customAccel : m_customDecel;
    if (const auto settings = GetKSCustomAccelDecelSettings(savedTests(m_hooks.SavedTestsFolder), accel))
        kept = *settings;
    else
        dialogs().message(MainWindow(), MessageKind::Error, QString(),
                          QStringLiteral("GetKSCustomAccelDecelSettings: cannot create directory"), QMessageBox::Ok);
    if (!items.isEmpty() && items.last()) items.last()->setText(CustomTestCaption(kept, accel));
}

// Refreshes the captions from the current units. Unknown units give a message and leave the fixed
// items' texts alone, but the custom item is still updated.
void TGraphMenu::KSAccelMenu_Click(const QList<QAction*>& items)
{
    const TUnitsOfMeasurement& units = m_globals.UnitsOfMeasurement;
    if (const auto captions = AccelTestItems(units.VelocityUnit, units.DistanceUnit))
        applyCaptions(items, *captions);
    else
        unknownUnits(MainWindow(), "KSAccelMenu_Click");
    showCustomCaption(items, true);
}

// Works as the acceleration menu does, except that its captions depend on the velocity unit alone.
void TGraphMenu::KSDecelMenu_Click(const QList<QAction*>& items)
{
    if (const auto captions = DecelTestItems(m_globals.UnitsOfMeasurement.VelocityUnit))
        applyCaptions(items, *captions);
    else
        unknownUnits(MainWindow(), "KSDecelMenu_Click");
    showCustomCaption(items, false);
}

void TGraphMenu::KSAccelTest(int tag)
{
    if (!CheckTestFileLoaded()) return;
    IReportGeneratorService* generator = openReportGenerator(m_hooks);
    if (generator == nullptr) return;
    // The default test is loaded before the request is applied, because run() only overrides parts
    // of it.
    generator->ClickTestItem(TRepGenTestItem::AccelTest);
    generator->FocusIfVisible();
    const TUnitsOfMeasurement& units = m_globals.UnitsOfMeasurement;
    std::optional<TGraphTestRequest> request = AccelTestRequest(tag, units.VelocityUnit, units.DistanceUnit);
    if (!request) {
        unknownUnits(MainWindow(), "KSAccelTest");
        // An empty request overrides nothing, so with unknown units the default acceleration test
        // is still scanned after the message.
        request = TGraphTestRequest{};
    }
    run(*generator, *request);
}

void TGraphMenu::KSDecelTest(int tag)
{
    if (!CheckTestFileLoaded()) return;
    IReportGeneratorService* generator = openReportGenerator(m_hooks);
    if (generator == nullptr) return;
    generator->ClickTestItem(TRepGenTestItem::BrakeTest);
    generator->FocusIfVisible();
    // Needs no fallback for unknown units, since the request is built from the tag alone.
    run(*generator, DecelTestRequest(tag));
}

void TGraphMenu::KSCustomTest_Click(int tag)
{
    if (!CheckTestFileLoaded()) return;
    // Tag 0 is the acceleration test; every other tag is treated as deceleration.
    const bool accel = tag == 0;
    TKSCustomTestSetup dialog(m_chart.get());
    dialog.Initialise(tag, accel ? m_customAccel : m_customDecel);
    // Cancelling the dialog leaves both the settings in memory and the saved ones unchanged.
    if (execDialog(dialog) != QDialog::Accepted) return;
    (accel ? m_customAccel : m_customDecel) = dialog.Settings();
    // The settings are already in memory at this point, so a failed save is reported and the test
    // still runs with them.
    if (!SetKSCustomAccelDecelSettings(savedTests(m_hooks.SavedTestsFolder), accel, dialog.Settings()))
        dialogs().message(MainWindow(), MessageKind::Error, QString(),
                          QStringLiteral("SetKSCustomAccelDecelSettings: cannot create directory"), QMessageBox::Ok);
    IReportGeneratorService* generator = openReportGenerator(m_hooks);
    if (generator == nullptr) return;
    const TGraphTestRequest request = CustomTestRequest(dialog.Settings(), accel);
    // The request chooses which test to load, and its conditions come afterwards so that loading
    // cannot replace them.
    generator->ClickTestItem(request.Test);
    if (request.Set)
        generator->SetGraphTestConditions(request.Set->EndIsDistance, request.Set->EndValue, request.Set->StartSpeed);
    generator->FocusIfVisible();
    generator->ScanFile();
}
