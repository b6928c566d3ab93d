// The report generator's menu: loading a run into it, the run items, the five default-test buttons with
// their sub-items, the start/finish and split items, the maths channels and closing.
#include "uRepGen.h"

#include "reports/uBuiltInTests.h"
#include "reports/uResultsSpan.h"
#include "reports/uTestIcons.h"

#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uSplitFiles.h"
#include "core/uSplitNames.h"
#include "core/uToolbarDropDown.h"
#include "link/uComms.h"
#include "live/uLiveAlerter.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidgetAction>

namespace
{
QString name(const char* text)
{
    return QString::fromLatin1(text);
}

// How the Disk Logging window shows that the PC log being written cannot be opened.
constexpr int DiskLoggingFlashes = 20;
// Twenty flashes at one every 50 ms keep the signal going for about one second.
constexpr int DiskLoggingFlashMs = 50;

// Indexed by button number less one, so button 3 is Circuit_Test. The same 1-based number is cast
// to TBuiltInTest in DefaultTestClick, so a change of order here moves a name to another test.
constexpr std::array<const char*, DefaultTestButtons::Count> TestItemNames{"Brake_Test", "BrakeTrigger_Test",
                                                                           "Circuit_Test", "Accel_Test",
                                                                           "ZeroZero_Test"};
} // namespace

// The menu owns the new action. The object name is what MenuItem searches for, and the text key is
// kept as a property so that retranslate can look the text up again after a change of language.
QAction* TRepGen::item(QMenu* menu, const QString& objectName, const char* textKey)
{
    auto* action = new QAction(Translations::tr(textKey), menu);
    action->setObjectName(objectName);
    action->setProperty("textKey", QByteArray(textKey));
    menu->addAction(action);
    return action;
}

// Looks through the top level first, then through everything the menu owns, which takes in the
// sub-menu items because each sub-menu is a child of m_menu. Gives null before buildMenu has run
// or when no item has the name.
QAction* TRepGen::MenuItem(const QString& objectName) const
{
    if (m_menu == nullptr)
        return nullptr;
    for (QAction* action : m_menu->actions())
        if (action->objectName() == objectName)
            return action;
    return m_menu->findChild<QAction*>(objectName);
}

// Adds the items in the order they appear. Items that open a sub-menu use that menu's own action,
// which item() does not create, so their object name and textKey are set by hand; without the key
// retranslate would pass over them.
void TRepGen::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(name("Navigator_Menu"));
    connect(item(m_menu, name("LoadRun_Item"), "IDS_RG_LOADRUN"), &QAction::triggered, this, &TRepGen::loadRunClick);
    connect(item(m_menu, name("BatchRun_Item"), "IDS_RG_BATCHRUN"), &QAction::triggered, this, &TRepGen::BatchRunClick);
    connect(item(m_menu, name("SaveResults_Item"), "IDS_RG_SAVERESULTS"), &QAction::triggered, this,
            [this] { (void)m_grid->SaveResults(); });
    connect(item(m_menu, name("PickTest2_Item"), "IDS_RG_PICKTEST"), &QAction::triggered, this, &TRepGen::PickTestClick);
    connect(item(m_menu, name("TestSetup_Item"), "IDS_RG_TESTSETUP"), &QAction::triggered, this, &TRepGen::TestSetupClick);
    connect(item(m_menu, name("rtStart_Item"), "IDS_STARTF2"), &QAction::triggered, this, [this] { StartClick(0); });

    m_startMenu = new QMenu(m_menu);
    QAction* start = m_startMenu->menuAction();
    start->setObjectName(name("Start_Item"));
    start->setText(Translations::tr("IDS_SCANFILEF2"));
    start->setProperty("textKey", QByteArray("IDS_SCANFILEF2"));
    m_menu->addAction(start);
    connect(start, &QAction::triggered, this, [this] { StartClick(0); });
    SetDropDownCommand(*start);
    // Tag is the number handed to StartClick. Start_Item2 carries 0, the same as the Start button
    // itself and rtStart_Item, so all three start alike.
    const struct {
        const char* Name;
        const char* Key;
        int Tag;
    } starts[] = {{"Start_Item2", "IDS_SCANFILEF2", 0},
                  {"TBItem5", "IDS_RG_REPLAY1", 1},
                  {"TBItem4", "IDS_RG_REPLAY2", 2},
                  {"TBItem2", "IDS_RG_REPLAY5", 5},
                  {"MaxReplay_Item", "IDS_RG_MAXREPLAY", 250}};
    for (const auto& s : starts) {
        QAction* action = item(m_startMenu, name(s.Name), s.Key);
        action->setData(s.Tag);
        // Copied out of the loop entry because the lambda outlives the local table; a captured
        // reference to s would dangle by the time of the click.
        const int tag = s.Tag;
        connect(action, &QAction::triggered, this, [this, tag] { StartClick(tag); });
    }

    auto* batchMenu = new QMenu(m_menu);
    QAction* batch = batchMenu->menuAction();
    batch->setObjectName(name("BatchTest_Menu"));
    batch->setText(Translations::tr("IDS_RG_BATCHTEST"));
    batch->setProperty("textKey", QByteArray("IDS_RG_BATCHTEST"));
    m_menu->addAction(batch);
    connect(batch, &QAction::triggered, this, &TRepGen::RunBatchTestClick);
    SetDropDownCommand(*batch);
    connect(item(batchMenu, name("BatchTest_Item"), "IDS_RG_BATCHTEST"), &QAction::triggered, this,
            &TRepGen::RunBatchTestClick);
    connect(item(batchMenu, name("BatchTestSetUp_Item"), "IDS_RG_BATCHSETUP"), &QAction::triggered, this,
            &TRepGen::BatchTestSetupClick);
    // Pausing is passed on as an F3 key instead of a direct call, so the item and the key share
    // one path.
    connect(item(m_menu, name("Stop_Item"), "IDS_RG_PAUSE"), &QAction::triggered, this,
            [this] { postKey(Qt::Key_F3, 1); });
    connect(item(m_menu, name("Reset_Item"), "IDS_RG_RESET"), &QAction::triggered, this, &TRepGen::Reset);

    for (int n = 1; n <= DefaultTestButtons::Count; ++n)
        m_menu->addAction(buildTestMenu(n, TestItemNames[size_t(n - 1)])->menuAction());

    m_menu->addAction(buildSplitsMenu()->menuAction());
    connect(item(m_menu, name("MathsChannel_Item"), "IDS_RG_MATHS"), &QAction::triggered, this,
            &TRepGen::mathsChannelClick);
    connect(item(m_menu, name("Print_Item"), "IDS_RG_PRINT"), &QAction::triggered, this,
            [this] { (void)m_grid->PrintResults(); });
    connect(item(m_menu, name("HideRows_Item"), "IDS_RG_HIDEROWS"), &QAction::triggered, this,
            [this] { m_grid->HideUntickedRows(); });
    connect(item(m_menu, name("UnHideRows_Item"), "IDS_RG_UNHIDEROWS"), &QAction::triggered, this,
            [this] { m_grid->UnhideAllRows(); });
    connect(item(m_menu, name("Close_Item"), "IDS_RG_CLOSE"), &QAction::triggered, this, &TRepGen::closeClick);
}

// Builds the drop-down of default-test button n, counted from 1. The lambdas capture n by value,
// so each button keeps its own number.
QMenu* TRepGen::buildTestMenu(int n, const char* objectName)
{
    auto* menu = new QMenu(m_menu);
    // Stored before showButton is called below, since showButton finds the button through this
    // array and would return without drawing anything.
    m_testMenus[size_t(n - 1)] = menu;
    QAction* button = menu->menuAction();
    button->setObjectName(name(objectName));
    button->setData(n);
    connect(button, &QAction::triggered, this, [this, n] { DefaultTestClick(n); });
    SetDropDownCommand(*button);
    // Has to be the first action added, because showButton updates whatever stands at position 0.
    // It gets no textKey: its text is the button's caption, which comes from the stored button
    // record and not from a translation key.
    QAction* first = new QAction(menu);
    first->setObjectName(name(objectName) + QStringLiteral("_Run"));
    connect(first, &QAction::triggered, this, [this, n] { DefaultTestClick(n); });
    menu->addAction(first);
    QAction* assign = item(menu, name(objectName) + QStringLiteral("_Assign"), "IDS_RG_ASSIGNTEST");
    // Decided once, by whether the hook is set when the menu is built. AssignCurrentTest tests the
    // hook again at the click.
    assign->setEnabled(bool(m_hooks.SaveTestAs));
    connect(assign, &QAction::triggered, this, [this, n] { AssignCurrentTest(n); });
    connect(item(menu, name(objectName) + QStringLiteral("_Icon"), "IDS_RG_ASSIGNICON"), &QAction::triggered, this,
            [this, n] { AssignIconClick(n); });
    connect(item(menu, name(objectName) + QStringLiteral("_Default"), "IDS_RG_RETURNDEFAULT"), &QAction::triggered,
            this, [this, n] { ReturnToDefault(n); });
    // Copies caption and icon from the button each time the menu opens, so the first entry matches
    // even if the button was changed by another route than showButton.
    connect(menu, &QMenu::aboutToShow, this, [menu, first, button] {
        (void)menu;
        first->setText(button->text());
        first->setIcon(button->icon());
    });
    showButton(n, DefaultTestButtons::Read(n));
    return menu;
}

// Puts a button record on both places that show it: the button itself and the first entry of its
// drop-down. The other entries keep their fixed texts.
void TRepGen::showButton(int n, const TDefaultTestButton& button)
{
    QAction* action = DefaultTestItem(n);
    if (action == nullptr)
        return;
    action->setText(button.Caption);
    action->setIcon(TestIcons::Icon(button.Icon));
    // value(0) gives null for a menu without actions, where indexing would be out of range.
    if (QAction* first = m_testMenus[size_t(n - 1)]->actions().value(0)) {
        first->setText(button.Caption);
        first->setIcon(action->icon());
    }
}

// Null for a number outside 1 to Count and for a button whose menu is not built yet, so callers
// can pass a number unchecked and test the result.
QAction* TRepGen::DefaultTestItem(int n) const
{
    return n >= 1 && n <= DefaultTestButtons::Count && m_testMenus[size_t(n - 1)] != nullptr
               ? m_testMenus[size_t(n - 1)]->menuAction()
               : nullptr;
}

// Loads the test behind button n. An empty file name means that no file is assigned and the
// built-in test is meant; an assigned file must exist, or an error is shown. The units message at
// the end is posted after every one of these outcomes, the error included.
void TRepGen::DefaultTestClick(int n)
{
    // The range is tested first, so a wrong number returns without asking the user about unsaved
    // changes.
    if (n < 1 || n > DefaultTestButtons::Count || !AskSaveModifiedTest())
        return;
    const QString file = DefaultTestButtons::FileName(n);
    const auto test = TBuiltInTest(n);
    // With the hook set, the built-in test is loaded by its file name; the branch below, which
    // applies the test straight to the model, runs only without it.
    if (file.isEmpty() && m_hooks.LoadBuiltInTest) {
        (void)m_hooks.LoadBuiltInTest(DefaultTestButtons::BuiltInFileName(n));
    } else if (file.isEmpty()) {
        // A copy taken before ApplyBuiltInTest rewrites the columns. TestColumnsLoaded needs the
        // old definitions to tell whether the results on show still fit.
        const std::array<TColumnData, TGridInfo::ColumnCount> before = m_model->Grid().Columns;
        ApplyBuiltInTest(*m_model, test, autoSaveBase());
        TestColumnsLoaded(before);
        SetTestTitle(test == TBuiltInTest::Circuit ? Translations::tr("IDS_CIRCUITTEST") : BuiltInTestName(test));
    } else if (!QFileInfo::exists(file)) {
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          Translations::tr("IDS_FILENOTFOUND") + QStringLiteral(" - ") + file, QMessageBox::Ok);
    } else if (m_hooks.LoadTestFile) {
        (void)m_hooks.LoadTestFile(file);
    }
    (void)postAppMessage(this, WM_UNITSCHANGED, 0, 0);
}

// Call after a new test has replaced the columns, with the columns as they were before. Results
// measured under other definitions are cleared; if every column still has the same definition,
// they stay.
void TRepGen::TestColumnsLoaded(const std::array<TColumnData, TGridInfo::ColumnCount>& before)
{
    const TGridInfo& grid = m_model->Grid();
    // Results begin below the comment rows, at row CommentRows + 1. With two comment rows a Length
    // of 3 therefore means no results and nothing to clear, while 4 means one row. During a run or
    // with the batch on, the rows are left alone.
    if (m_run.Running || m_model->Conditions().Batch.On ||
        grid.Length <= m_model->Conditions().CommentRows + 1)
        return;
    // The first column that differs is enough, since ClearResults empties the results as a whole.
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        if (!grid.Columns[size_t(c)].SameDefinition(before[size_t(c)])) {
            m_grid->ClearResults();
            return;
        }
}

void TRepGen::AssignCurrentTest(int n)
{
    if (!m_hooks.SaveTestAs)
        return;
    const QString file = m_hooks.SaveTestAs();
    // An empty name means that no file came back from saving, so the button keeps its present
    // assignment.
    if (file.isEmpty())
        return;
    // Assign stores the file and returns the caption. The button is then redrawn from what was
    // stored, and the same caption becomes the test title.
    const QString caption = DefaultTestButtons::Assign(n, file);
    showButton(n, DefaultTestButtons::Read(n));
    SetTestTitle(caption);
}

void TRepGen::AssignIcon(int n, int icon)
{
    DefaultTestButtons::AssignIcon(n, icon);
    showButton(n, DefaultTestButtons::Read(n));
}

void TRepGen::ReturnToDefault(int n)
{
    showButton(n, DefaultTestButtons::ReturnToDefault(n));
}

// Sets a start speed and one end condition; endValue is a distance or a speed depending on
// endIsDistance. The end by acceleration is switched off in both cases, while the end condition
// not chosen keeps its present state.
void TRepGen::SetGraphTestConditions(bool endIsDistance, double endValue, double startSpeed)
{
    TTestConditions& c = m_model->Conditions();
    c.EndOfAccelerationOn = false;
    c.StartSpeed = startSpeed;
    if (endIsDistance) {
        c.EndDistanceOn = true;
        c.EndDistance = endValue;
    } else {
        c.EndAtSpeedOn = true;
        c.EndSpeed = endValue;
    }
}

// An empty path takes back the pick: the flag goes false, although path and index are stored
// either way. Read the flag before using them.
void TRepGen::SetPickedTest(const QString& path, int index)
{
    m_run.PickedTest = !path.isEmpty();
    m_run.PickedTestFile = path;
    m_run.PickedTestIndex = index;
}

void TRepGen::SetStartSpeedAtLeast(double speed)
{
    m_model->Conditions().MinSpeed = speed;
}

// ---- gates -----------------------------------------------------------------------------------------------

QMenu* TRepGen::buildSplitsMenu()
{
    auto* menu = new QMenu(Translations::tr("IDS_RG_SPLITS"), m_menu);
    menu->menuAction()->setObjectName(name("Splits_Item"));
    menu->menuAction()->setProperty("textKey", QByteArray("IDS_RG_SPLITS"));
    connect(item(menu, name("LoadSplits_Item"), "IDS_RG_LOADSPLITS"), &QAction::triggered, this, [this] {
        // The hook is tested at each click and not when the menu is built, so it may be set later.
        if (m_hooks.Splits != nullptr)
            m_hooks.Splits->LoadSplitsWithDialog();
    });
    connect(item(menu, name("ClearSplits_Item"), "IDS_RG_CLEARSPLITS"), &QAction::triggered, this,
            &TRepGen::ClearSplits);
    QAction* maxSplits = item(menu, name("SetMaxSplits_Item"), "IDS_RG_MAXSPLITS");
    connect(maxSplits, &QAction::triggered, this, [this] {
        if (m_hooks.Splits != nullptr)
            (void)m_hooks.Splits->AskMaxSplits();
    });
    auto* gateWidth = new QWidgetAction(menu);
    gateWidth->setObjectName(name("GateWidth_Item"));
    // Made without a parent because setDefaultWidget hands it to the widget action, which then
    // deletes it. m_gateWidthEdit only refers to it.
    m_gateWidthEdit = new QLineEdit;
    m_gateWidthEdit->setObjectName(name("GateWidth_Edit"));
    gateWidth->setDefaultWidget(m_gateWidthEdit);
    menu->addAction(gateWidth);
    // The width is taken over on Return only. Text typed and left is replaced by the current width
    // when the menu next opens.
    connect(m_gateWidthEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_hooks.Splits != nullptr)
            (void)m_hooks.Splits->SetGateWidth(m_gateWidthEdit->text());
    });
    connect(item(menu, name("SplitNames_Item"), "IDS_RG_SPLITNAMES"), &QAction::triggered, this, [this] {
        TSetSplitNames dialog(m_globals.SplitInfo, m_globals.Constants.NumberOfSplits, this);
        (void)dialog.exec();
    });
    // Width, tool tip and split caption depend on current values, so they are fetched at every
    // opening. This also replaces the plain text that retranslate puts on the max splits item.
    connect(menu, &QMenu::aboutToShow, this, [this, maxSplits] {
        if (m_hooks.Splits == nullptr)
            return;
        m_gateWidthEdit->setText(m_hooks.Splits->GateWidthText());
        m_gateWidthEdit->setToolTip(m_hooks.Splits->GateWidthCaption());
        maxSplits->setText(m_hooks.Splits->MaxSplitsCaption());
    });
    return menu;
}

// Asks for confirmation only if at least one gate is set, counting start/finish, finish and the
// splits. With none set it goes straight on and still reports that the splits are cleared.
void TRepGen::ClearSplits()
{
    TSplitInfo& gates = m_globals.SplitInfo;
    // A gate counts as set as soon as one of its four coordinates is not zero, so a line with one
    // end on the equator or the zero meridian is still recognised.
    const auto isSet = [](const TSplitRecord& gate) {
        return gate.Longitude1 != 0 || gate.Latitude1 != 0 || gate.Longitude2 != 0 || gate.Latitude2 != 0;
    };
    bool anySet = isSet(gates.StartFinish) || isSet(gates.Finish);
    for (const TSplitRecord& gate : gates.Splits)
        anySet = anySet || isSet(gate);
    if (anySet && dialogs().message(this, MessageKind::Question, windowTitle(), Translations::tr("IDS_CLEARSPLITS"),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (m_hooks.Splits != nullptr)
        m_hooks.Splits->ClearSplits();
    // Comes after the clearing, so that the gates are redrawn from the emptied data.
    if (m_hooks.RedrawGates)
        m_hooks.RedrawGates();
    information(Translations::tr("IDS_SPLITCLEARED"));
}

// ---- other items -----------------------------------------------------------------------------------------

void TRepGen::loadRunClick()
{
    if (m_run.Running || m_hooks.Main == nullptr)
        return;
    // As the main window's Load items: on the logger source the program first goes to the file source, so
    // the file loaded is the one Start scans. The file source's layout may close this window meanwhile (it
    // is gone once the load has let events run): nothing of it is used after the switch but through self.
    TMain& main = *m_hooks.Main;
    // Bound before the switch, so the later tests of the mode need not go through this window's
    // members.
    const TGlobalVariables& globals = m_globals;
    const QPointer<TRepGen> self(this);
    const TMainServices& services = main.Services();
    if (globals.RealTimeMode && services.LoggerLink != nullptr) {
        // Raised only around the switch, which can then tell that it was started by a Load item.
        main.LoadingFromMenu = true;
        services.LoggerLink->SourceItemClick(true);
        main.LoadingFromMenu = false;
        if (globals.RealTimeMode)
            return; // the switch could not run now
    }
    if (IDataFileService* files = services.DataFiles)
        files->LoadWithDialog(100);
    // The file was loaded for the report generator: a window the layout closed comes back.
    if (self == nullptr || services.ReportGenerator == nullptr || services.ReportGenerator->Window() != self) {
        main.RunItem(QStringLiteral("ppRepGen_Item"));
        return;
    }
    self->activateWindow();
}

void TRepGen::mathsChannelClick()
{
    // A file must hold at least one sample in slot 0; on the live source the dialog opens without
    // this test.
    if (!m_globals.RealTimeMode && m_globals.FileData.GetSampleCount(0) <= 0) {
        information(Translations::tr("IDS_NOFILELOADED"));
        return;
    }
    if (m_hooks.ShowMathsChannel)
        m_hooks.ShowMathsChannel();
}

// A close from the menu is ignored while a test runs.
void TRepGen::closeClick()
{
    if (!m_run.Running)
        close();
}

// Sets every keyed text again in the current language. Actions without a textKey are skipped; the
// default-test buttons are redrawn from their stored records instead, because their captions have
// no key.
void TRepGen::retranslate()
{
    const auto apply = [](QAction* action) {
        const QByteArray key = action->property("textKey").toByteArray();
        if (!key.isEmpty())
            action->setText(Translations::tr(key.constData()));
    };
    for (QAction* action : m_menu->findChildren<QAction*>())
        apply(action);
    // Covers top-level actions that are not children of m_menu. Those already done above simply
    // get the same text again.
    for (QAction* action : m_menu->actions())
        apply(action);
    for (int n = 1; n <= DefaultTestButtons::Count; ++n)
        showButton(n, DefaultTestButtons::Read(n));
    setWindowTitle(TitleText());
}

// ---- icons of the results -----------------------------------------------------------------------------------

bool TRepGen::slotHolds(const QString& file) const
{
    // Compares as files and not as strings, so two spellings of one path match. Both names are
    // tested for empty first because Qt leaves the comparison of empty QFileInfo objects
    // undefined.
    const QString loaded = LoadedRunPath(m_globals, 0);
    return !loaded.isEmpty() && !file.isEmpty() && QFileInfo(loaded) == QFileInfo(file);
}

// Loads a result row's log file and returns true only if the load succeeded; a missing file shows
// an error, and an unset hook counts as failure.
bool TRepGen::loadRowFile(const QString& file)
{
    if (!QFileInfo::exists(file)) {
        dialogs().message(this, MessageKind::Error, windowTitle(), Translations::tr("IDS_NOLOGFILE"), QMessageBox::Ok);
        return false;
    }
    // Stays raised for the whole load, so code reached from the hook can see that a row click
    // caused it.
    m_run.RowClickBusy = true;
    const bool loaded = m_hooks.LoadRunFile && m_hooks.LoadRunFile(file);
    m_run.RowClickBusy = false;
    return loaded;
}

void TRepGen::flashDiskLogging(QWidget& window)
{
    auto* timer = new QTimer(this);
    timer->setInterval(DiskLoggingFlashMs);
    // The counter lives inside the mutable lambda, so each call of flashDiskLogging counts for
    // itself. The QPointer turns null if the window is destroyed between two ticks.
    connect(timer, &QTimer::timeout, this, [timer, target = QPointer<QWidget>(&window), left = DiskLoggingFlashes]() mutable {
        // The old value is compared before the decrement: 20 down to 1 flash, and the twenty-first
        // tick finds 0 and ends the timer.
        if (target.isNull() || left-- <= 0) {
            // Deferred, because deleting the timer here would destroy the lambda while it is still
            // running.
            timer->deleteLater();
            timer->stop();
            return;
        }
        LiveAlerter().Flash(*target);
    });
    timer->start();
}

// Finds the stretch of the log file that a result cell was measured on, then shows it as a graph
// or saves it as a section. The row's file must be in slot 0 first, so it is loaded unless it is
// already there.
void TRepGen::OpenTestSpan(int row, int column, bool graph)
{
    const TGridInfo& grid = m_model->Grid();
    if (row < 0 || row >= TGridInfo::MaxRows || column < 0 || column >= TGridInfo::ColumnCount)
        return;
    // The PC log being written is not to be opened under the logger: the Disk Logging window says so.
    if (QWidget* diskLogging = m_hooks.DiskLoggingWhileLogging ? m_hooks.DiskLoggingWhileLogging() : nullptr) {
        flashDiskLogging(*diskLogging);
        return;
    }
    const TCell& cell = grid.cell(column, row);
    const QString file = grid.Rows[size_t(row)].FileName;
    const int test = grid.Rows[size_t(row)].RunNumber;
    if (m_globals.RealTimeMode) {
        // The test's PC log is read from the file source, so logging stops and the source switches.
        if (m_comms.PCLogging && m_hooks.StopPCLog)
            m_hooks.StopPCLog();
        // A file of another test in slot 0 would not hold this test's span.
        if (!slotHolds(file) && !loadRowFile(file))
            return;
        // Tested before the switch, so an empty file leaves the program on the live source.
        if (m_globals.FileData.GetSampleCount(0) <= 0)
            return;
        m_run.RowClickBusy = true;
        if (m_hooks.SwitchToFileSource)
            m_hooks.SwitchToFileSource();
        m_run.RowClickBusy = false;
    } else if (!slotHolds(file) && !loadRowFile(file)) {
        return;
    }
    // Channel 1 supplies the time of each sample for the search. If it does not exist, every
    // sample reads as time 0.
    const TChannelBase* time = m_globals.ChannelById(1);
    const TTestSpanSearch span = FindTestSpan(
        [time](int i) { return time != nullptr ? time->ValueAsDouble(0, i) : 0.0; },
        m_globals.FileData.GetSampleCount(0), cell.SpanStart, cell.SpanEnd, file);
    // The search words its own error, which is shown as it stands.
    if (!span.Found()) {
        dialogs().message(this, MessageKind::Error, windowTitle(), span.Error, QMessageBox::Ok);
        return;
    }
    if (graph) {
        if (m_hooks.Main != nullptr)
            m_hooks.Main->ShowGraphMenu(span.StartSample, span.EndSample, test);
    } else if (m_hooks.SaveRunSection) {
        // Saving begins at SaveFrom() and not at StartSample, which the graph uses; both end at
        // the same sample.
        m_hooks.SaveRunSection(span.SaveFrom(), span.EndSample);
    }
}
