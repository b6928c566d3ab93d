#include "uRepGen.h"

#include "reports/uRepGenPickTest.h"
#include "reports/uResultsGridOps.h"
#include "reports/uTestEngine.h"

#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMemoryStore.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "core/uSnapToMonitor.h"
#include "core/uWindowPositions.h"
#include "link/uComms.h"
#include "live/uLiveWindow.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace
{
const QString PositionSection = QStringLiteral("\\Window Positions\\RepGen");
const QString Section = QStringLiteral("\\Report Generator");
const QString SetupFileValue = QStringLiteral("Default Test Setup Filename");
const QString SetupDirectoryValue = QStringLiteral("Default Test Setup Directory");
const QString AutoSaveIndexValue = QStringLiteral("Auto Save File Index");
const QString RepGenCaptionValue = QStringLiteral("Caption");
const QString TestNameValue = QStringLiteral("Test Name");
const QString TestModifiedValue = QStringLiteral("Test Modified");
constexpr int FullEditionRowLimit = 1499;
constexpr int SmallEditionRowLimit = 14999;
constexpr int NoChannelTag = 255; // a live window's tag that shows nothing

QRect mainFrame(const TMain* main)
{
    return main != nullptr ? main->frameGeometry() : QRect();
}
} // namespace

// A window of its own, not a tool window of the strip: the window manager would bring it forward with the
// strip at every click there, over the graph the user has in front.
TRepGen::TRepGen(TGlobalVariables& globals, TComms& comms, TRepGenHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_globals(globals), m_comms(comms), m_hooks(std::move(hooks)),
      m_model(std::make_unique<TRepGenModel>())
{
    setObjectName(QStringLiteral("RepGen"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_replayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replayTimer, &QTimer::timeout, this, &TRepGen::replayTick);
    m_scanTimer.setInterval(0);
    connect(&m_scanTimer, &QTimer::timeout, this, &TRepGen::scanChunk);
    buildEngine();
    FormCreate();
}

TRepGen::~TRepGen()
{
    m_replayTimer.stop();
    m_scanTimer.stop();
    // The grid lets go of the model, so it goes before the model does.
    delete m_grid;
    m_grid = nullptr;
}

bool TRepGen::fullEdition() const
{
    const quint8 edition = m_globals.Constants.Edition;
    return edition != 1 && edition != 2;
}

QString TRepGen::autoSaveBase() const
{
    QDir root(ProgramFolders().root());
    const QString folder = QStringLiteral("RepGen AutoSave");
    const bool made = root.mkpath(folder);
    return (made ? root.filePath(folder) : root.path()) + QStringLiteral("/Results");
}

void TRepGen::buildEngine()
{
    TEngineHooks hooks;
    hooks.PostPause = [this] {
        // A run ends once: a second end notice would toggle the pause back off.
        if (m_run.EndPosted)
            return;
        m_run.EndPosted = true;
        postKey(Qt::Key_F3, 0);
    };
    hooks.ShowInformation = [this](const QString& key) { information(Translations::tr(key.toLatin1().constData())); };
    hooks.NotifyLiveWindows = [this] { notifyLiveWindows(WM_EXTRACHANNELDATA); };
    hooks.SetTestActive = [this](bool active) { SetTestActive(active); };
    hooks.SetCentreLineDeviation = [this](double value) { m_comms.SetCentreLineDeviation(value); };
    hooks.ResetFileDeviation = [this](int sample) {
        if (m_globals.FileData.GetSampleCount(0) <= 0)
            return;
        if (TChannelBase* deviation = m_globals.ChannelById(112))
            deviation->SetValueFromDouble(0, sample, 0.0);
    };
    hooks.Evaluate = [this](const QString& formula, std::span<const double> variables) -> std::optional<double> {
        if (m_express.Variables() != m_globals.MathsVariables)
            (void)m_express.SetVariables(m_globals.MathsVariables);
        if (m_express.Formula() != formula && !m_express.SetFormula(formula))
            return std::nullopt;
        std::vector<long double> values(variables.begin(), variables.end());
        const TCalcResult result = m_express.Evaluate(values);
        if (!result.ok())
            return std::nullopt;
        return double(result.value);
    };
    hooks.SlotFileName = [this] { return LoadedRunPath(m_globals, 0); };
    // A live test's data is the PC log being written.
    hooks.TestDataFile = [this, slotFile = hooks.SlotFileName] {
        if (m_globals.RealTimeMode)
            return m_comms.PCLogFileOpen ? m_comms.PCLogFileName : QString();
        return slotFile();
    };
    // A failing auto-save is counted and told when the run stops: a box after every test would stall a live
    // run.
    hooks.AutoSave = [this](TRepGenModel& model) {
        const ResultsGrid::TAutoSaveOutcome outcome = ResultsGrid::AutoSaveResults(model);
        if (outcome.Saved)
            return true;
        if (m_run.UnsavedResults++ == 0)
            m_run.UnsavedReason = outcome.Message;
        return false;
    };
    m_engine = std::make_unique<TTestEngine>(*m_model, std::move(hooks), std::span<TMemoryStores>(MemoryStores));
    m_feeder = std::make_unique<TSampleFeeder>(*m_model, *m_engine);
    m_fileSource = [this](int sample, TSampleValues& values) { return FileSampleValues(m_globals, sample, values); };
}

void TRepGen::buildGrid()
{
    m_grid = new TResultsGrid(*m_model, this);
    m_grid->setObjectName(QStringLiteral("ResultsGrid"));
    m_grid->SetEdition(m_globals.Constants.Edition);
    TResultsGridHooks hooks;
    hooks.ResetTestState = [this] { ResetTestState(); };
    hooks.LiveWindows = m_hooks.LiveWindows;
    hooks.LiveManagerPresent = [this] { return bool(m_hooks.NewLiveWindow); };
    hooks.SaveFolder = [] { return ProgramFolders().path(ProgramFolders::Folder::SavedTests); };
    m_grid->SetHooks(std::move(hooks));
    connect(m_grid, &TResultsGrid::GraphRunRequested, this, [this](int row, int column) { OpenTestSpan(row, column, true); });
    connect(m_grid, &TResultsGrid::SaveRunRequested, this, [this](int row, int column) { OpenTestSpan(row, column, false); });
    connect(m_grid, &TResultsGrid::CloseRequested, this, &QWidget::close);
    connect(m_grid, &TResultsGrid::ColumnSetupRequested, this, &TRepGen::ColumnSetupClick);
    connect(m_grid, &TResultsGrid::MemoryStoreRequested, this, &TRepGen::MemoryStoreClick);
    connect(m_grid, &TResultsGrid::PickTestRequested, this, &TRepGen::PickTestClick);
    connect(m_grid, &TResultsGrid::LiveWindowRequested, this, [this](int tag, const QString& caption) {
        if (m_hooks.NewLiveWindow)
            m_hooks.NewLiveWindow(tag, caption);
    });
}

// ---- creation, first show, placement ---------------------------------------------------------------------

void TRepGen::FormCreate()
{
    setWindowTitle(TitleText());
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    buildMenu();
    if (!fullEdition()) {
        // Without the main window's navigator the window carries its own menu bar.
        m_ownToolbar = new QToolBar(this);
        m_ownToolbar->setObjectName(QStringLiteral("RepGenToolbar"));
        m_ownToolbar->addActions(m_menu->actions());
        m_layout->addWidget(m_ownToolbar);
    }
    // The grid is laid out first with the rows the edition's window shows unless its defaults say otherwise
    // (InitialiseWindow sets the limit again): not with the model's 15 000, every one of which the view would
    // give a row and then take back.
    if (fullEdition())
        m_model->Grid().RowLimit = FullEditionRowLimit;
    buildGrid();
    m_layout->addWidget(m_grid, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("RepGenStatus"));
    m_layout->addWidget(m_status);

    TGridInfo& grid = m_model->Grid();
    grid.Length = grid.RowCount = m_model->Conditions().CommentRows + 1;
    m_model->Conditions().Batch.Entries.clear();
    m_model->Conditions().Batch.CurrentEntry = -1;
    RestorePosition();
    if (m_globals.RealTimeMode)
        m_replayTimer.stop();
    m_run.ScanPosition = 0;
}

void TRepGen::RestorePosition()
{
    const QRect work = PrimaryScreenArea().isEmpty() ? QRect(0, 0, 1280, 1024) : PrimaryScreenArea();
    const QRect below = MaximisedBelow(mainFrame(m_hooks.Main).isEmpty() ? QRect(work.topLeft(), QSize(work.width(), 165))
                                                                          : mainFrame(m_hooks.Main),
                                       work);
    QRect place = below;
    if (!fullEdition())
        place = QRect(below.topLeft(), QSize(below.width() / 2, below.height() / 2));
    // The default is the frame's place; the stored values are the inside's, as the close writes them. Until
    // this window has a frame of its own, the main window's tells where the inside of the default goes.
    const QMargins frame = m_hooks.Main != nullptr ? WindowFrameMargins(*m_hooks.Main) : QMargins();
    const QRect inside = place.marginsRemoved(frame);
    const int top = RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Top"), inside.top(),
                                                  RegistryRead, true);
    const int left = RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Left"), inside.left(),
                                                   RegistryRead, true);
    const int height = RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Height"),
                                                     inside.height(), RegistryRead, true);
    const int width = RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Width"), inside.width(),
                                                    RegistryRead, true);
    const QRect stored(left, top, width, height);
    if (stored == inside) {
        PlaceWindowFrame(*this, place, m_hooks.Main);
        return;
    }
    // Stored below a strip that may have grown since.
    const QRect kept = KeptBelowStrip(QRect(left, top, qMax(width, 200), qMax(height, 100)).marginsAdded(frame),
                                      mainFrame(m_hooks.Main), work);
    setGeometry(PlaceOnScreens(kept.marginsRemoved(frame), CurrentScreenAreas(), work));
}

void TRepGen::InitialiseWindow()
{
    // Each load of the defaults re-titles the headers and refreshes the grid, as does each reset below: the
    // view is refreshed once, by the grid's reset.
    const TResultsGrid::TRefreshHold hold(*m_grid);
    m_run.PickedTest = false;
    m_run.ReplayFactor = 0;
    QString file;
    RegistryRoutines.StringValue(Section, SetupFileValue, file, RegistryRead, true);
    m_run.PickedTestFile = file;
    QString folder = ProgramFolders().path(ProgramFolders::Folder::SavedTests);
    RegistryRoutines.StringValue(Section, SetupDirectoryValue, folder, RegistryRead, true);
    m_run.PickedTestDirectory = folder;
    TTestConditions& conditions = m_model->Conditions();
    conditions.AutoSave.FileIndex =
        RegistryRoutines.IntegerValue(Section, AutoSaveIndexValue, 1, RegistryRead, true);
    conditions.AccelerationUnit = 0;
    conditions.TimeFormat = 0;
    TGridInfo& grid = m_model->Grid();
    if (fullEdition()) {
        grid.RowLimit = 0;
        if (m_hooks.Main != nullptr)
            m_hooks.Main->LoadDefaultReportGeneratorSettings(true);
        if (grid.RowLimit <= 0)
            grid.RowLimit = FullEditionRowLimit;
        if (m_hooks.Main != nullptr)
            m_hooks.Main->LoadDefaultReportGeneratorSettings(false);
    } else {
        grid.RowLimit = SmallEditionRowLimit;
    }
    grid.GridFullSeen = false;
    if (fullEdition())
        LoadDefaultBatch();
    ResetTestState();
    m_run.Initialised = true;
    Reset();
}

void TRepGen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_raiseWhenActivated = false; // shown again, it comes forward only when asked again
    if (!m_run.Initialised)
        InitialiseWindow();
    // The toolbar may still say the window is being created.
    Progress().Hide();
    (void)postAppMessage(this, WM_UNITSCHANGED, 0, 0);
    (void)postAppMessage(this, WM_AFTERSHOW, 0, 0);
}

void TRepGen::ShowReportGenerator()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    // A window just shown is given the focus by the window system as it reaches the screen. Asked for before
    // that, the activation waits for it and then takes the focus from the windows shown after this one (the
    // graph of a layout), which stay in front of it.
    if (const QWindow* handle = windowHandle(); handle != nullptr && handle->isExposed()) {
        activateWindow();
        // A busy window system may tell of the focus it handed to another window before this request (to the
        // graph, as the graph's dialog that asked for the results closed) after, or between, its answers to
        // it; the graph's windows come forward as they are told of it, over this one: raised again each
        // time it is given the focus.
        m_raiseWhenActivated = true;
    }
}

void TRepGen::SuspendWindows(bool suspend, bool hide)
{
    void* active = m_globals.ActiveToolWindow;
    if (hide) {
        const QPoint place = pos();
        setVisible(!suspend);
        if (!suspend)
            move(place);
    } else {
        setEnabled(!suspend);
    }
    // Hidden, it has nothing for the strip's items to act on (a test picked then shows it over the window
    // that hid it): they leave the strip until it is shown again.
    const QToolBar* navigator = m_hooks.Main != nullptr ? m_hooks.Main->NavigatorToolbar() : nullptr;
    const auto onStrip = [&] {
        const QList<QAction*> linked = navigator != nullptr ? navigator->actions() : QList<QAction*>();
        return std::any_of(linked.cbegin(), linked.cend(),
                           [this](QAction* item) { return m_menu->actions().contains(item); });
    };
    if (suspend && hide && onStrip()) {
        m_hooks.Main->LinkNavigator({});
        m_navigatorLent = true;
    }
    const bool lent = !suspend && std::exchange(m_navigatorLent, false);
    // The strip keeps the toolbar of the window in front, which may be the graph's.
    if (!suspend && fullEdition() && m_hooks.Main != nullptr && isVisible() && (active == this || lent))
        m_hooks.Main->LinkNavigator(m_menu->actions());
    m_globals.ActiveToolWindow = active;
}

bool TRepGen::FocusIfActive(void* activeToolWindow)
{
    if (!isVisible() || !isEnabled() || (activeToolWindow != nullptr && activeToolWindow != this))
        return false;
    m_raiseWhenActivated = false; // the focus handed back, where it stands
    activateWindow();
    setFocus();
    Activate();
    return true;
}

void TRepGen::Activate()
{
    if (fullEdition() && m_hooks.Main != nullptr)
        m_hooks.Main->LinkNavigator(m_menu->actions());
    m_globals.ActiveToolWindow = this;
    // The comment size may have changed while the window was in the background.
    if (m_grid != nullptr)
        m_grid->MergeCommentRows();
    m_activatedOnce = true;
}

void TRepGen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closed) {
        Activate();
        if (m_raiseWhenActivated) raise();
    }
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        (void)MaximiseBelowMainWindow(*this, m_hooks.Main);
}

void TRepGen::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    SnapWindowAfterMove(*this, m_hooks.Main, {});
}

void TRepGen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- closing -----------------------------------------------------------------------------------------------

void TRepGen::closeEvent(QCloseEvent* event)
{
    if (m_run.Running || m_run.RowClickBusy) {
        m_run.CloseRequested = true;
        event->ignore();
        return;
    }
    m_closed = true;
    if (m_globals.ActiveToolWindow == this)
        m_globals.ActiveToolWindow = nullptr;
    m_replayTimer.stop();
    m_scanTimer.stop();
    writeSettings();
    if (fullEdition())
        SaveDefaultBatch();
    if (m_pickTest != nullptr)
        m_pickTest->close();
    if (m_hooks.Main != nullptr) {
        m_hooks.Main->SaveDefaultReportGeneratorSettings();
        if (fullEdition())
            m_hooks.Main->LinkNavigator({});
        m_hooks.Main->LinkToolbarToActiveWindow();
    }
    event->accept();
}

void TRepGen::writeSettings()
{
    const QRect place = geometry();
    (void)RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Top"), place.top(), RegistryWrite, true);
    (void)RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Left"), place.left(), RegistryWrite, true);
    (void)RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Height"), place.height(), RegistryWrite, true);
    (void)RegistryRoutines.IntegerValue(PositionSection, QStringLiteral("Width"), place.width(), RegistryWrite, true);
    QString file = m_run.PickedTestFile;
    RegistryRoutines.StringValue(Section, SetupFileValue, file, RegistryWrite, true);
    QString folder = m_run.PickedTestDirectory;
    RegistryRoutines.StringValue(Section, SetupDirectoryValue, folder, RegistryWrite, true);
    (void)RegistryRoutines.IntegerValue(Section, AutoSaveIndexValue, m_model->Conditions().AutoSave.FileIndex,
                                        RegistryWrite, true);
    writeTitle();
}

void TRepGen::RestoreTitle()
{
    QString name;
    RegistryRoutines.StringValue(Section, TestNameValue, name, RegistryRead, false);
    const bool modified = RegistryRoutines.BoolValue(Section, TestModifiedValue, false, RegistryRead, false);
    SetTestTitle(name);
    if (modified)
        MarkTestModified();
}

void TRepGen::writeTitle()
{
    QString caption = windowTitle();
    RegistryRoutines.StringValue(Section, RepGenCaptionValue, caption, RegistryWrite, true);
    QString name = m_testName;
    RegistryRoutines.StringValue(Section, TestNameValue, name, RegistryWrite, true);
    (void)RegistryRoutines.BoolValue(Section, TestModifiedValue, m_testModified, RegistryWrite, true);
}

// ---- messages ------------------------------------------------------------------------------------------------

bool TRepGen::event(QEvent* event)
{
    AppMessageEvent* message = AppMessageEvent::cast(event);
    if (message == nullptr)
        return QWidget::event(event);
    const QEvent::Type type = event->type();
    if (type == WM_NEWLIVEDATA) {
        NewLiveData();
    } else if (type == WM_AFTERSHOW) {
        m_keysEnabled = true;
        sourceChanged();
    } else if (type == WM_UNITSCHANGED) {
        unitsChanged(message->wParam() == 1);
    } else if (type == WM_CHANNELSCHANGED) {
        channelsChanged();
    } else if (type == WM_SOURCECHANGED) {
        sourceChanged();
    } else if (type == WM_LANGUAGECHANGED) {
        languageChanged();
    } else if (type == WM_REPGENFILELOADED) {
        m_run.ScanPosition = 0;
    } else {
        return QWidget::event(event);
    }
    return true;
}

void TRepGen::sourceChanged()
{
    m_run.PickedTest = false;
    const bool live = m_globals.RealTimeMode;
    if (QAction* start = MenuItem(QStringLiteral("Start_Item")))
        start->setVisible(!live);
    if (QAction* rtStart = MenuItem(QStringLiteral("rtStart_Item")))
        rtStart->setVisible(live);
    if (live) {
        m_replayTimer.stop();
        m_run.ReplayOn = false;
    }
}

void TRepGen::unitsChanged(bool clearPicked)
{
    if (clearPicked)
        m_run.PickedTest = false;
    // The new headers' widths reach the view with the refresh.
    const TResultsGrid::TRefreshHold hold(*m_grid);
    m_grid->UnitsChanged();
    m_grid->Refresh();
}

void TRepGen::channelsChanged()
{
    // Extra-channel columns follow the stream's channel list; a column whose channel went stays blank.
    TGridInfo& grid = m_model->Grid();
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        TColumnData& column = grid.Columns[size_t(c)];
        if (column.Kind < ColumnKind::FileExtraFirst || column.Kind > 199 || (column.Kind >= 112 && column.Kind <= 115))
            continue;
        column.LiveChannel = 0;
        // The label is the channel's list text, maybe followed by a statistic's tag.
        int tagged = 0;
        for (int n = 0; n < m_comms.AvailableChannels.size(); ++n) {
            const TAvailableCAN& channel = m_comms.AvailableChannels[n];
            const QString text = channel.Name + QStringLiteral(" (") + channel.Units + QLatin1Char(')');
            if (column.Label == text) {
                column.LiveChannel = n + 1;
                break;
            }
            if (tagged == 0 && column.Label.startsWith(text))
                tagged = n + 1;
        }
        if (column.LiveChannel == 0)
            column.LiveChannel = tagged;
        const int kind = column.LiveChannel > 0 ? ColumnKind::LiveExtraFirst + column.LiveChannel : ColumnKind::LiveExtraFirst;
        column.Kind = kind;
        // A live window showing a column whose channel went shows nothing rather than its last value.
        if (column.LiveChannel == 0)
            retagColumnWindows(c, NoChannelTag);
    }
}

void TRepGen::retagColumnWindows(int column, int tag)
{
    if (!m_hooks.LiveWindows)
        return;
    for (QObject* object : m_hooks.LiveWindows())
        if (auto* window = qobject_cast<TLiveWindow*>(object); window != nullptr && window->Tag() == ReportColumnTagFirst + column)
            window->SetChannelTag(tag);
}

void TRepGen::languageChanged()
{
    retranslate();
}

void TRepGen::information(const QString& text)
{
    dialogs().message(this, MessageKind::Information, windowTitle(), text, QMessageBox::Ok);
}
