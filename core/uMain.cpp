/*
 * Runs the main window, a strip of toolbars, from its creation to its close. The constructor makes
 * the shared objects, builds the widgets and then reads the stored options into them; the work
 * that needs a visible window waits for the first show and goes through showEvent, startUp and
 * FormShow. The other modules are reached through the pointers in m_services, which may be null
 * and are tested before use. Closing is allowed by MayClose and then carried out by FormClose as a
 * list of named steps. In between, the window passes locks, gate changes and navigator actions on
 * to whichever module windows exist.
 */
#include "uMain.h"

#include "platform/AppMessages.h"
#include "platform/FirstFrame.h"
#include "platform/Translations.h"
#include "uGlobal_Variables.h"
#include "uMainClose.h"
#include "uMathsFunctions.h"
#include "uMemoryStore.h"
#include "uProgress.h"
#include "uRegistryRoutines.h"
#include "uSharedObjects.h"
#include "uSnapToMonitor.h"
#include "uToolbarDropDown.h"
#include "uWindowPositions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

Q_LOGGING_CATEGORY(lcMain, "zavo.core.main", QtInfoMsg)

bool SourceSwitching = false;
// A QPointer, so it turns null by itself once the window is destroyed.
QPointer<TMain> Main;

namespace
{
const QString MainOptionsSection = QStringLiteral("\\Options");

int readInteger(const QString& section, const char* name, int defaultValue)
{
    return RegistryRoutines.IntegerValue(section, QString::fromLatin1(name), defaultValue, RegistryRead, true);
}

bool readBool(const QString& section, const char* name, bool defaultValue)
{
    return RegistryRoutines.BoolValue(section, QString::fromLatin1(name), defaultValue, RegistryRead, true);
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

// Main is set before FormCreate, so whatever the creation calls can already reach the window
// through it.
TMain::TMain(const TMainOptions& options, QWidget* parent) : QMainWindow(parent), m_options(options)
{
    setObjectName(QStringLiteral("TMain"));
    Main = this;
    FormCreate();
}

// Undoes what FormCreate attached to longer-lived objects. The filter is removed through qApp, so
// the window has to be destroyed while the application object still exists.
TMain::~TMain()
{
    qApp->removeEventFilter(this);
    // The callback captured this window and must not be called once it is going away.
    if (GlobalVariables != nullptr)
        GlobalVariables->RefreshSplits = nullptr;
    // The global state object goes first, then the maths helper.
    m_shared.reset();
}

// ---- creation ---------------------------------------------------------------------------------------------

void TMain::FormCreate()
{
    Closing = false;
    qApp->installEventFilter(this);
    // The lines below use GlobalVariables without a test, so the shared objects have to be made
    // before them.
    m_shared = std::make_unique<TSharedObjects>(m_options.Title, m_options.Trace);
    GlobalVariables->RefreshSplits = [this] { RefreshSplits(); };
    setWindowTitle(m_options.Caption);
    GlobalVariables->Constants.SetMainCaption(m_options.Caption);
    // the options below, and at a first start their defaults written back, go through one reading of the file
    const TRegistryRoutines::OneReading oneReading(RegistryRoutines);
    // The widgets and actions come first, because readOptions sets check marks and texts on items
    // it looks up by name and does not test for null.
    buildWindow();
    readOptions();
    PersistSplitInfo(true);
    // Posted, not called: the message is handled when the event loop gets to it, after the
    // constructor has finished.
    postAppMessage(this, WM_AFTERCREATE, 0, 0);
}

// Reads the stored options into the global state and shows them on the menu items. It also fixes
// the strip's height and least width, which placeOnScreen uses later, so it has to run before the
// first show.
void TMain::readOptions()
{
    TGlobalVariables& globals = *GlobalVariables;
    const int language = readInteger(MainOptionsSection, "Language", 1);
    // Stored languages count from 1, the loaded ones from 0: a stored 3 becomes index 2, and
    // anything outside 1..4 becomes index 0. From here on the index is what the options hold.
    const int index = language >= 1 && language <= 4 ? language - 1 : 0;
    if (Translations::language() != index)
        (void)Translations::load(index);
    globals.Options.SetLanguage(quint8(index));
    (void)readInteger(MainOptionsSection, "Version", 1);

    const int velocity = readInteger(QStringLiteral("\\Options\\Units of Measurement\\Velocity"), "Kmh", 1);
    // Stored 1 is km/h and 0 is mph; any other number means knots and is brought to 2, so a stray
    // 7 sets unit 2 and checks the knots item.
    globals.UnitsOfMeasurement.SetVelocityUnit(quint8(velocity == 0 || velocity == 1 ? velocity : 2));
    Item(velocity == 1   ? QStringLiteral("ppKMH_Item")
         : velocity == 0 ? QStringLiteral("ppMPH_Item")
                         : QStringLiteral("ppKNOTS_Item"))
        ->setChecked(true);

    // The variable is both default and result: it goes in as ".ZAV" and comes back with the stored
    // type.
    QString fileType = QStringLiteral(".ZAV");
    RegistryRoutines.StringValue(MainOptionsSection, QStringLiteral("File Type"), fileType, RegistryRead, true);
    globals.Options.SetFileType(fileType);

    const bool metres = readBool(QStringLiteral("\\Options\\Units of Measurement\\Distance"), "Metres", true);
    Item(metres ? QStringLiteral("ppMetres_Item") : QStringLiteral("ppFeet_Item"))->setChecked(true);
    globals.UnitsOfMeasurement.SetDistanceUnit(metres ? TUnitsOfMeasurement::Metres : TUnitsOfMeasurement::Feet);

    const quint8 edition = globals.Constants.Edition;
    // Editions 1 and 2 have disk logging switched off whatever the settings say, and their maths
    // channels are not read.
    if (edition == 1 || edition == 2) {
        globals.Options.SetDiskLogging(false);
        Item(QStringLiteral("PellarmontManual_Item"))->setVisible(edition == 2);
    } else {
        if (edition == 3)
            Item(QStringLiteral("ZAVOSetup_Item"))->setText(Translations::tr("IDS_UNDQSETUP"));
        readMathsChannels();
        globals.Options.SetDiskLogging(readBool(MainOptionsSection, "Disk Logging", true));
    }
    globals.Options.SetWideScreen(readBool(MainOptionsSection, "WideScreen", false));
    globals.Options.SetAutoGenerateBodyAngle(readBool(MainOptionsSection, "Auto Generate BodyAngle Channels", false));
    Item(QStringLiteral("TelemetryMode_Item"))->setChecked(readBool(MainOptionsSection, "Telemetry Mode", false));
    ReadMemoryStores();

    Item(QStringLiteral("WideScreen_Item"))->setChecked(globals.Options.WideScreen);
    // The option keeps its stored value in each edition, but the check mark appears only in
    // editions 0 and 3.
    Item(QStringLiteral("AutoGenerateBodyAngleChannels"))
        ->setChecked((edition == 0 || edition == 3) && globals.Options.AutoGenerateBodyAngle);
    int height = BarHeight;
    int minimumWidth = BarMinimumWidth;
    // Wide screen makes the strip a fifth larger both ways. The product is cut to a whole pixel,
    // not rounded.
    if (globals.Options.WideScreen) {
        height = int(BarHeight * 1.2);
        minimumWidth = int(BarMinimumWidth * 1.2);
    }
    m_barHeight = height;
    setFixedHeight(height);
    setMinimumWidth(minimumWidth);
    // Not read from the settings: saving the layout at the close is on again at each start, and
    // unchecking it lasts for the session.
    Item(QStringLiteral("AutoSaveLayout_Option"))->setChecked(true);
}

// Sections are numbered from 1 and the arrays from 0, so "\Maths Channel\1" fills element 0. The
// strings are read straight into the arrays, whose present content serves as the default.
void TMain::readMathsChannels()
{
    TMathsData& maths = GlobalVariables->MathsData;
    for (int n = 1; n <= TMathsData::ChannelCount; ++n) {
        const QString section = QStringLiteral("\\Maths Channel\\%1").arg(n);
        const size_t i = size_t(n - 1);
        RegistryRoutines.StringValue(section, QStringLiteral("Formula"), maths.Formula[i], RegistryRead, true);
        maths.Channel[i].Accumulative = readBool(section, "Accumulative", false);
        maths.Channel[i].Smooth = readInteger(section, "Smooth", 0);
        RegistryRoutines.StringValue(section, QStringLiteral("Formula Display"), maths.FormulaDisplay[i],
                                     RegistryRead, true);
        // Derived from the formula on each read and not stored, so it cannot disagree with the
        // formula text. The search minds capitals.
        maths.ROC[i] = maths.Formula[i].contains(QLatin1String("ROC"));
    }
}

// The gates' copy in the settings: splits 1..N, then start/finish, then finish.
void TMain::PersistSplitInfo(bool read)
{
    TGlobalVariables& globals = *GlobalVariables;
    // One helper serves both directions, so reading and writing cannot drift apart in their key
    // names.
    auto persist = [read](const QString& name, TSplitRecord& gate) {
        const QString section = QStringLiteral("\\Lap Timing\\SplitInfo\\") + name;
        // The keys ending in "- 10" hold the gate's second point as a full position, not a
        // difference. Renaming a key would lose the gates users have stored.
        const std::pair<const char*, double*> values[] = {{"x", &gate.Longitude1},
                                                          {"y", &gate.Latitude1},
                                                          {"x - 10", &gate.Longitude2},
                                                          {"y - 10", &gate.Latitude2}};
        for (const auto& [key, value] : values) {
            if (read)
                *value = RegistryRoutines.FloatValue(section, QString::fromLatin1(key), 0.0, RegistryRead, true);
            else
                RegistryRoutines.FloatValue(section, QString::fromLatin1(key), *value, RegistryWrite, true);
        }
    };
    // Splits are used from index 1, so a list of 10 elements has room for splits 1 to 9, even if
    // the constant asks for 12. An empty list gives -1 and the loop does not run.
    const int count = std::min(int(globals.Constants.NumberOfSplits), int(globals.SplitInfo.Splits.size()) - 1);
    for (int n = 1; n <= count; ++n)
        persist(QStringLiteral("Split%1").arg(n), globals.SplitInfo.Splits[size_t(n)]);
    persist(QStringLiteral("Start"), globals.SplitInfo.StartFinish);
    persist(QStringLiteral("Finish"), globals.SplitInfo.Finish);
}

// Handles the message FormCreate posts with 0; any other value is ignored.
void TMain::AfterCreate(qintptr wParam)
{
    if (wParam != 0)
        return;
    const quint8 edition = GlobalVariables->Constants.Edition;
    if (edition == 1 || edition == 2)
        SetupEditionMainMenu();
    InitLargeButtonLayout();
}

// ---- window -----------------------------------------------------------------------------------------------

void TMain::buildWindow()
{
    // Lays out the window in two rows: the source group and the toolbars above, the navigator and
    // the progress display below. The stretch after the toolbars takes up the spare width, so they
    // stay next to the source group.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(buildSourceGroup());
    buildMenus();
    auto* panel3 = new QWidget(central);
    auto* panel3Layout = new QVBoxLayout(panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    panel3Layout->setSpacing(0);
    panel3Layout->addWidget(m_toolbar4);
    panel3Layout->addWidget(m_toolbar2);
    top->addWidget(panel3);
    top->addStretch(1);
    layout->addLayout(top, 1);
    layout->addWidget(buildBottomPanel());
    setCentralWidget(central);
    // Only a starting size; readOptions then fixes the height and placeOnScreen sets the stored
    // width.
    resize(1109, BarHeight);
    updateEnabledItems();
}

QWidget* TMain::buildSourceGroup()
{
    m_panel2 = new QWidget(this);
    auto* layout = new QHBoxLayout(m_panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = boldLabel(Translations::tr("IDS_SOURCECOLON") + QStringLiteral("\n   F11"), m_panel2);
    layout->addWidget(m_label1);
    m_toolbar1 = new QToolBar(m_panel2);
    m_toolbar1->setObjectName(QStringLiteral("TBToolbar1"));
    m_toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar1->setIconSize(QSize(32, 32));
    QAction* source = addItem(QStringLiteral("Source_Item"), "IDS_FILE", this);
    source->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    // The service is looked up at the click, not now: the window is built in the constructor,
    // before SetServices can have been called.
    connect(source, &QAction::triggered, this, [this] {
        if (m_services.LoggerLink != nullptr) m_services.LoggerLink->RequestSourceSwitch();
    });
    m_toolbar1->addAction(source);
    layout->addWidget(m_toolbar1);
    m_groupBox1 = new QGroupBox(Translations::tr("IDS_SOURCEDETAIL"), m_panel2);
    auto* detail = new QVBoxLayout(m_groupBox1);
    m_sourceLabel = boldLabel(QString(), m_groupBox1);
    m_sourceLabel2 = boldLabel(QString(), m_groupBox1);
    m_sourceLabel->setObjectName(QStringLiteral("Source_Label"));
    m_sourceLabel2->setObjectName(QStringLiteral("Source_Label2"));
    detail->addWidget(m_sourceLabel);
    detail->addWidget(m_sourceLabel2);
    detail->setContentsMargins(SourceDetailMargin, detail->contentsMargins().top(), SourceDetailMargin,
                               detail->contentsMargins().bottom());
    // A fixed width, so a longer file name cannot push the toolbars aside. The labels are cut to
    // fit it by showElided.
    m_groupBox1->setFixedWidth(SourceDetailWidth);
    layout->addWidget(m_groupBox1);
    m_teSourceLabel = boldLabel(QString(), m_panel2);
    m_teSourceLabel->setObjectName(QStringLiteral("TE_SourceLabel"));
    m_teSourceLabel->setFixedWidth(SourceDetailWidth);
    m_teSourceLabel->hide();
    layout->addWidget(m_teSourceLabel);
    m_kestranePanel = new QWidget(m_panel2);
    m_kestranePanel->setObjectName(QStringLiteral("Kestrane_Panel"));
    auto* pictures = new QVBoxLayout(m_kestranePanel);
    for (const auto& [name, product] : {std::pair{"Image1", "Kestrane"}, std::pair{"Pellarmont_Image", "Pellarmont"}}) {
        auto* picture = new QLabel(QString::fromLatin1(product), m_kestranePanel);
        picture->setObjectName(QString::fromLatin1(name));
        pictures->addWidget(picture);
    }
    m_kestranePanel->hide();
    layout->addWidget(m_kestranePanel);
    return m_panel2;
}

QWidget* TMain::buildBottomPanel()
{
    auto* panel4 = new QWidget(this);
    auto* layout = new QHBoxLayout(panel4);
    layout->setContentsMargins(0, 0, 0, 0);
    m_navigator = new QToolBar(panel4);
    m_navigator->setObjectName(QStringLiteral("TBToolbar3"));
    m_navigator->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A disabled action without text that stands in when no window has given the navigator its
    // actions. It is a member so that LinkNavigator can put it back after clearing.
    m_invisibleMenu = new QAction(m_navigator);
    m_invisibleMenu->setEnabled(false);
    m_navigator->addAction(m_invisibleMenu);
    layout->addWidget(m_navigator, 1);

    m_progressToolbar = new QWidget(panel4);
    m_progressToolbar->setObjectName(QStringLiteral("Progress_Toolbar"));
    auto* progress = new QHBoxLayout(m_progressToolbar);
    progress->setContentsMargins(0, 0, 0, 0);
    m_progressLabel = boldLabel(QString(), m_progressToolbar);
    m_progressLabel1 = new QLabel(m_progressToolbar);
    m_progressLabel2 = new QLabel(m_progressToolbar);
    m_progressBar = new QProgressBar(m_progressToolbar);
    m_progressBar->setRange(0, 100);
    m_progressBar->setMinimumWidth(200);
    auto* abort = new QToolButton(m_progressToolbar);
    abort->setObjectName(QStringLiteral("Abort_Item"));
    abort->setText(Translations::tr("IDS_ABORT"));
    connect(abort, &QToolButton::clicked, this, [] { Progress().RequestAbort(); });
    m_abortItem = abort;
    // DisableAbortItem can switch the button off during a run, so each new run switches it on
    // again. The button is the connection's context, which ends the connection when it is
    // destroyed.
    connect(&Progress(), &TProgress::started, abort, [abort] { abort->setEnabled(true); });
    progress->addWidget(m_progressLabel);
    progress->addWidget(m_progressLabel1);
    progress->addWidget(m_progressLabel2);
    progress->addWidget(m_progressBar, 1);
    progress->addWidget(abort);
    layout->addWidget(m_progressToolbar, 2);
    m_progressToolbar->hide();
    connect(&Progress(), &TProgress::changed, this, &TMain::showProgress);
    return panel4;
}

// Copies the shared progress state into the widgets each time that state reports a change.
// Visibility is touched only when it differs, so ordinary steps do not cause a new layout.
void TMain::showProgress()
{
    const TProgress& state = Progress();
    if (m_progressToolbar->isVisible() != state.IsVisible())
        m_progressToolbar->setVisible(state.IsVisible());
    m_progressLabel->setText(state.Caption());
    m_progressLabel1->setText(state.TimeLeftText());
    m_progressLabel2->setText(state.CountText());
    // A maximum of 0 would turn the bar into Qt's endless busy display, so it is at least 1. The
    // position is clamped to the same range because QProgressBar ignores a value outside it:
    // position 7 of 5 shows as full.
    m_progressBar->setMaximum(std::max(1, state.Maximum()));
    m_progressBar->setValue(std::clamp(state.Position(), 0, std::max(1, state.Maximum())));
    // isVisibleTo asks about the button alone. isVisible would also be false whenever the toolbar
    // around it is hidden, and the comparison would then go wrong.
    if (m_abortItem->isVisibleTo(m_progressToolbar) != state.AbortOffered())
        m_abortItem->setVisible(state.AbortOffered());
}

// While the logger is being talked to, the source toolbar is off, the items are locked and the
// window cannot be minimised; the call with false undoes all three. Calls do not nest: a second
// true is ignored, and the first false releases everything.
void TMain::ShowLinkBusy(bool busy)
{
    if (m_linkBusy == busy)
        return;
    m_linkBusy = busy;
    m_toolbar1->setEnabled(!busy);
    lockForLink(busy);
    // Minimised mid-conversation, the Abort item would be out of the user's reach.
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, !busy);
    // A shown window is told its new frame as it stands: setWindowFlags would hide it and show it again, and
    // a window manager places a window shown again anew, not always where it was.
    QWindow* handle = windowHandle();
    // Without a native window there is no frame to keep in place, so the ordinary call will do.
    if (handle == nullptr || !testAttribute(Qt::WA_WState_Created)) {
        setWindowFlags(flags);
        return;
    }
    // Two halves of one change: the first records the flags in the widget without acting on them,
    // the second hands them to the native window. Without the first, windowFlags() would return
    // the old flags next time.
    overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void TMain::SetModuleToolbarEnabled(bool enabled)
{
    m_toolbar2->setEnabled(enabled);
}

void TMain::SetSourceAndModuleToolbarsEnabled(bool enabled)
{
    m_toolbar1->setEnabled(enabled);
    m_toolbar2->setEnabled(enabled);
}

// Lasts until the next run starts, when the connection made in buildBottomPanel enables the button
// again.
void TMain::DisableAbortItem()
{
    m_abortItem->setEnabled(false);
}

// Sets both detail labels and the one that stands in for them. The whole texts are kept in members
// because the labels may show only a shortened form.
void TMain::SetSourceLabels(const QString& source, const QString& state, const QColor& stateColour)
{
    // Callers pass back what a label shows; an elided text then stands for the whole one it was made from.
    m_sourceText = source == m_sourceLabel->text() ? m_sourceText : source;
    // Has to be settled before the labels change, since it compares with what they show now. If a
    // label shows "Long...name" and a caller passes exactly that back, the stored whole name
    // stays.
    m_stateText = state == m_sourceLabel2->text() ? m_stateText : state;
    showElided(*m_sourceLabel, m_sourceText);
    showElided(*m_sourceLabel2, m_stateText);
    QPalette palette = m_sourceLabel2->palette();
    // An invalid colour means no special one: the window's own text colour is used, which also
    // clears a colour set earlier.
    palette.setColor(QPalette::WindowText, stateColour.isValid() ? stateColour : this->palette().windowText().color());
    m_sourceLabel2->setPalette(palette);
    // Elided to the detail box's width like the labels it stands in for, so the toolbars never move.
    const QFontMetrics metrics = m_teSourceLabel->fontMetrics();
    const int width = SourceDetailWidth - 2 * SourceDetailMargin;
    m_teSourceLabel->setText(metrics.elidedText(m_sourceText, Qt::ElideMiddle, width) + QLatin1Char('\n') +
                             metrics.elidedText(m_stateText, Qt::ElideMiddle, width));
    m_teSourceLabel->setPalette(palette);
}

void TMain::showElided(QLabel& label, const QString& text)
{
    // The source detail keeps its width, so the toolbars beside it never move: a long name is cut in the
    // middle and shown whole in the tool tip.
    const int width = SourceDetailWidth - 2 * SourceDetailMargin;
    const QString shown = label.fontMetrics().elidedText(text, Qt::ElideMiddle, width);
    label.setText(shown);
    // The tool tip is emptied when the text fits, so the tip of an earlier, longer name does not
    // stay behind.
    label.setToolTip(shown == text ? QString() : text);
}

void TMain::ShowStaffMode()
{
    QAction* beta = Item(QStringLiteral("BetaRelease_Item"));
    const TVersionInfo& version = GlobalVariables->VersionInfo;
    // Cleared first because the parts below are appended; otherwise each call would make the text
    // longer. With both modes on it reads " - Production Dept. - Design Dept.".
    beta->setText(QString());
    beta->setVisible(version.ProductionMode || version.DesignMode);
    if (version.ProductionMode)
        beta->setText(beta->text() + QStringLiteral(" - Production Dept."));
    if (version.DesignMode)
        beta->setText(beta->text() + QStringLiteral(" - Design Dept."));
}

// Takes over the table of modules and may be called before or after the first show. Before it, the
// port menu is left to FormShow; after it, a logger link that arrives late gets its menu here. The
// enabled items are worked out anew, as they may depend on which modules are there.
void TMain::SetServices(TMainServices services)
{
    m_services = std::move(services);
    if (m_comPortMenu == nullptr && m_services.LoggerLink != nullptr && m_shown)
        m_comPortMenu = m_services.LoggerLink->CreateComPortMenu(this);
    updateEnabledItems();
}

// ---- first show -------------------------------------------------------------------------------------------

void TMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    followFrameHeight();
}

void TMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    followFrameHeight();
}

// Called for each move and resize, as a frame put around the window may show up as either. It
// passes on only the difference: a frame that grows from 120 to 150 reports 30.
void TMain::followFrameHeight()
{
    // The strip grows with the button texts, and with the window manager's frame once that is put around it
    // after the first show: the windows placed below it go with its bottom edge.
    const int height = frameGeometry().height();
    // Before the first show, or while no height has been measured, the height is just remembered,
    // so the first measurement moves nothing.
    if (m_shown && m_frameHeight > 0 && height != m_frameHeight)
        FollowMainWindowBottom(*this, height - m_frameHeight);
    m_frameHeight = height;
}

// The stored place is applied once, before the first show, so the window appears where it belongs
// instead of jumping there. Later hiding and showing leaves it where the user put it.
void TMain::setVisible(bool visible)
{
    if (visible && !m_shown && !isVisible()) placeOnScreen();
    QMainWindow::setVisible(visible);
}

void TMain::placeOnScreen()
{
    const QRect work = PrimaryScreenArea();
    const TMainWindowPlace place = ReadMainWindowPlace(work);
    // The height is the strip's own, not a stored one, and a stored width below the minimum is
    // raised to it before the rectangle is fitted to the screens present now.
    const QRect target =
        PlaceOnScreens(QRect(place.Left, place.Top, std::max(place.Width, minimumWidth()), height()),
                       CurrentScreenAreas(), work);
    // The stored place is the frame's, as the close stores it. Done before the window is made on the screen,
    // which then takes the place as its frame's.
    MoveWindowFrame(*this, target.topLeft(), QSize(std::max(target.width(), minimumWidth()), height()));
}

// Arranges for startUp to run once, by one of three ways: at once if the window is already
// exposed, after its first frame has settled, or when the waiting time is over. m_startUpPending
// makes sure that the later ways find nothing left to do. Shows after the first return at m_shown.
void TMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The start-up places windows below this one by its frame, which a window manager puts around it only as
    // it brings the window onto the screen, and none of its work need keep the window from being seen: it
    // runs once the window's first frame is on the screen and its frame is known, or after a while when the
    // window does not reach the screen (minimised, on a desktop not shown).
    FirstFrame::AfterFirstFrame(*this, [this] {
        if (qEnvironmentVariableIsSet("ZAVO_REPORT_SHOWN"))
            FirstFrame::ReportShown();
        WindowPlacing::WhenSettled(*this, *this, [this](bool) {
            if (m_startUpPending) startUp();
        });
    });
    // With no native window, or one already exposed, there is nothing to wait for. The pending
    // flag is still false then, so the first-frame callback above does not start things a second
    // time.
    const QWindow* handle = windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        startUp();
        return;
    }
    m_startUpPending = true;
    // The way out for a window that does not reach the screen in time. If it is exposed by then,
    // the timer does nothing and the start is left to the first-frame callback.
    QTimer::singleShot(WindowPlacing::CurrentTimings().ReachScreenMs, this, [this] {
        const QWindow* handle = windowHandle();
        if (m_startUpPending && (handle == nullptr || !handle->isExposed())) startUp();
    });
}

void TMain::startUp()
{
    // Cleared before the work begins, so a callback that comes in while FormShow runs does not
    // start it again.
    m_startUpPending = false;
    FormShow();
    // Runs on the next pass of the event loop, after FormShow has returned.
    if (m_checkPrevInst != nullptr)
        QTimer::singleShot(0, m_checkPrevInst, &TCheckPrevInst::OnMainFormActivate);
    // Tests wait for this line before they look at what the start-up did; the benchmark ends here.
    if (qEnvironmentVariableIsSet("ZAVO_REPORT_SHOWN"))
        QTimer::singleShot(0, this, [] {
            fputs("ZAVO_STARTED\n", stdout);
            fflush(stdout);
            // The value "quit" ends the program right after the line is out; any other value only
            // prints it. The flush matters because a reader on a pipe would otherwise wait for the
            // buffer to fill.
            if (qgetenv("ZAVO_REPORT_SHOWN") == "quit")
                QCoreApplication::quit();
        });
}

// Connects the window with the modules at start-up: port menu, live displays, and the source to
// begin with. It needs SetServices to have been called; without a logger link it falls back to
// files. During a running logger transaction it does nothing.
void TMain::FormShow()
{
    TGlobalVariables& globals = *GlobalVariables;
    ILoggerLinkService* link = m_services.LoggerLink;
    if (link != nullptr && link->TransactionRunning())
        return;
    const quint8 edition = globals.Constants.Edition;
    if ((edition == 0 || edition == 3) && link != nullptr && m_comPortMenu == nullptr) {
        m_comPortMenu = link->CreateComPortMenu(this);
        // The menu goes to the top of the options. For an empty menu value(0) is null, and
        // insertMenu then simply appends.
        if (m_comPortMenu != nullptr)
            m_optionsMenu->insertMenu(m_optionsMenu->actions().value(0), m_comPortMenu);
    }
    // French texts need more room: 15 pixels on top of the panel's natural width and 10 for the
    // detail box.
    if (globals.Options.Language == Translations::French) {
        m_panel2->setMinimumWidth(m_panel2->sizeHint().width() + 15);
        m_groupBox1->setMinimumWidth(m_groupBox1->minimumWidth() + 10);
    }
    // The window was placed as it was about to be shown (setVisible).

    if (m_services.LiveDisplays != nullptr)
        m_services.LiveDisplays->CreateManager();

    const bool storedRealTime = readBool(MainOptionsSection, "Real Time Mode", false);
    // Editions 1, 2 and 4 work with files even when a link service is present.
    if (edition == 1 || edition == 2 || edition == 4 || link == nullptr) {
        // Without the logger link only the file source exists; the stored choice is kept for later.
        globals.RealTimeMode = false;
    } else {
        // Assigned, not set: a start with a file must not overwrite the stored choice.
        globals.RealTimeMode = !m_options.StartedWithArguments && storedRealTime;
        link->SourceItemClick(false);
    }
    // Tested after SourceItemClick, not before, so a mode changed by that call is taken into
    // account. Without a link nobody else has set the source labels by now, so they are set here.
    if (!globals.RealTimeMode) {
        if (link == nullptr)
            SetSourceLabels(Translations::tr("IDS_CURRENTFILE"), Translations::tr("IDS_RUNTIME"), QColor());
        if (m_services.Configuration != nullptr)
            m_services.Configuration->LoadSourceDefaults();
    }
    // Comes last, once the port menu and the source mode are settled.
    updateEnabledItems();
}

// ---- closing ----------------------------------------------------------------------------------------------

bool TMain::MayClose() const
{
    // A module that is missing counts as idle. The report generator is asked about its scan only
    // if its window exists.
    TCloseConditions conditions;
    conditions.TransactionRunning = m_services.LoggerLink != nullptr && m_services.LoggerLink->TransactionRunning();
    conditions.SourceSwitching = SourceSwitching;
    conditions.ReportScanRunning = m_services.ReportGenerator != nullptr &&
                                   m_services.ReportGenerator->Exists() && m_services.ReportGenerator->Scanning();
    return MainMayClose(conditions);
}

void TMain::closeEvent(QCloseEvent* event)
{
    // The closing steps have already run, or are running, so a further close event is let through
    // without starting them twice.
    if (Closing) {
        event->accept();
        return;
    }
    if (!MayClose()) {
        qCInfo(lcMain) << "close refused: a transaction, a source switch or a report scan is running";
        event->ignore();
        return;
    }
    // The steps run while the window is still shown, so its position and the check marks they read
    // are still valid.
    FormClose();
    event->accept();
}

// Runs the closing steps in the order they are added, and the order matters: the desktop is saved
// before the report, live and graph windows it describes are closed, and the port is closed last,
// after disk logging. Closing is set at the start, so a close event raised by one of the steps is
// simply accepted. The steps refer to m_services through a local reference, which holds because
// Run finishes within this function.
void TMain::FormClose()
{
    Closing = true;
    const TMainServices& s = m_services;
    // what the steps store is saved in one new settings file
    const TRegistryRoutines::OneReading oneReading(RegistryRoutines);
    TCloseSequence sequence;
    sequence.Add(QStringLiteral("save desktop"), [this, &s] {
        // With automatic saving off, or no configuration service, leaving the desktop alone counts
        // as success. The result of SaveSourceDefaults is passed on, so a save that fails is named
        // in the warning below.
        if (!Item(QStringLiteral("AutoSaveLayout_Option"))->isChecked() || s.Configuration == nullptr)
            return true;
        return s.Configuration->SaveSourceDefaults();
    });
    sequence.Add(QStringLiteral("store gates"), [this] {
        PersistSplitInfo(false);
        return true;
    });
    sequence.Add(QStringLiteral("store window position"), [this] {
        // The order is top, left, width. pos() is the corner of the frame while width() leaves the
        // frame out, and placeOnScreen uses them in the same sense.
        WriteMainWindowPlace({pos().y(), pos().x(), width()});
        return true;
    });
    sequence.Add(QStringLiteral("store memory stores"), [] {
        WriteMemoryStores();
        return true;
    });
    sequence.Add(QStringLiteral("close report generator"), [&s] {
        if (s.ReportGenerator != nullptr && s.ReportGenerator->Exists())
            s.ReportGenerator->Close();
        return true;
    });
    sequence.Add(QStringLiteral("close live windows"), [&s] {
        if (s.LiveDisplays != nullptr)
            s.LiveDisplays->CloseAll();
        return true;
    });
    sequence.Add(QStringLiteral("close graph"), [&s] {
        if (s.Graph != nullptr && s.Graph->Exists())
            s.Graph->Close();
        return true;
    });
    sequence.Add(QStringLiteral("close disk logging"), [&s] {
        if (s.LoggerLink != nullptr && s.LoggerLink->DiskLoggingExists())
            s.LoggerLink->CloseDiskLogging();
        return true;
    });
    sequence.Add(QStringLiteral("close port"), [&s] {
        if (s.LoggerLink != nullptr)
            s.LoggerLink->ClosePort();
        return true;
    });
    const TCloseSequence::Result result = sequence.Run();
    // A failed step is only logged: by now the close has been accepted and the remaining steps
    // have been run.
    if (!result.Failed.isEmpty())
        qCWarning(lcMain) << "closing went on past failed steps:" << result.Failed;
}

// ---- services for other windows ---------------------------------------------------------------------------

bool TMain::minimised() const
{
    return isMinimized();
}

// The four lock functions follow one pattern: they pass the request to their module unless the
// main window is minimised, or the module or its window is missing.
void TMain::LockGraphWindows(bool lock, bool hide)
{
    if (!minimised() && m_services.Graph != nullptr && m_services.Graph->Exists())
        m_services.Graph->SuspendGraphWindows(lock, hide);
}

void TMain::LockReportGeneratorWindows(bool lock, bool hide)
{
    if (!minimised() && m_services.ReportGenerator != nullptr && m_services.ReportGenerator->Exists())
        m_services.ReportGenerator->SuspendWindows(lock, hide);
}

// There is no Exists test here because the live displays are many windows; SuspendLiveWindows is
// left to deal with those that are open.
void TMain::LockLiveWindowsEx(bool lock, bool hide)
{
    if (!minimised() && m_services.LiveDisplays != nullptr)
        m_services.LiveDisplays->SuspendLiveWindows(lock, hide);
}

void TMain::LockDiskLoggingWindow(bool lock, bool hide)
{
    if (!minimised() && m_services.LoggerLink != nullptr && m_services.LoggerLink->DiskLoggingExists())
        m_services.LoggerLink->LockDiskLogging(lock, hide);
}

// Reached through the callback FormCreate puts into GlobalVariables, so code that changes the
// gates needs no knowledge of this window. Only windows that are open are redrawn.
void TMain::RefreshSplits()
{
    if (m_services.Graph != nullptr && m_services.Graph->Exists())
        m_services.Graph->RedrawGateMarkers();
    if (m_services.LiveDisplays != nullptr && m_services.LiveDisplays->LapTimingOpen())
        m_services.LiveDisplays->RefreshGates();
}

// Replaces the navigator's actions with those of the window now in charge; an empty list means no
// window is. The actions stay the property of whoever passed them, since clearing a toolbar does
// not delete them.
void TMain::LinkNavigator(const QList<QAction*>& actions)
{
    m_navigator->clear();
    if (actions.isEmpty()) {
        m_navigator->addAction(m_invisibleMenu);
        return;
    }
    m_navigator->addActions(actions);
    // The drop-down modes and captions are applied to the tool buttons, which exist only once the
    // actions have been added.
    ApplyDropDownModes(*m_navigator);
    applyNavigatorCaptions();
}

// Asks the windows in turn whether the navigator belongs to them and stops at the first that takes
// it: lap timing, deviation, report generator, graph, then the other live windows. Changing the
// order changes who wins when several are open. Editions 1 and 2 ask only the graph.
void TMain::LinkToolbarToActiveWindow()
{
    if (GlobalVariables == nullptr)
        return;
    const TMainServices& s = m_services;
    const quint8 edition = GlobalVariables->Constants.Edition;
    void* active = GlobalVariables->ActiveToolWindow;
    const bool fullEdition = edition != 1 && edition != 2;
    if (fullEdition && s.LiveDisplays != nullptr && s.LiveDisplays->LapTimingOpen() &&
        s.LiveDisplays->LinkLapTimingNavigator())
        return;
    if (fullEdition && s.Graph != nullptr && isVisible() && s.Graph->LinkDeviationNavigator())
        return;
    if (fullEdition && s.ReportGenerator != nullptr && s.ReportGenerator->Exists() &&
        s.ReportGenerator->FocusIfActive(active))
        return;
    if (s.Graph != nullptr && s.Graph->Exists() && s.Graph->ActivateNavigator())
        return;
    if (fullEdition && s.LiveDisplays != nullptr && s.LiveDisplays->ActivateLiveWindow(active))
        return;
    // Nobody claimed the navigator, so the placeholder goes in and the main window itself becomes
    // active, unless it is hidden.
    LinkNavigator({});
    if (isVisible())
        activateWindow();
}

// Recalculates the deviation for the two file slots, passing over a slot without a file name. Slot
// 0 is done first, so it is up to date when the graph reloads its runs. A graph that reports
// having reloaded them all makes the separate call for slot 1 unnecessary.
void TMain::RecalcCentreLineDeviation()
{
    if (GlobalVariables == nullptr || MathsFunctions == nullptr)
        return;
    const auto holdsFile = [](int slot) {
        QString name;
        return GlobalVariables->FileData.GetFileName(slot, name) && !name.isEmpty();
    };
    if (holdsFile(0))
        (void)MathsFunctions->CalcCentreLineDeviation(0, 0);
    if (m_services.Graph != nullptr && m_services.Graph->Exists() && m_services.Graph->ReloadAllRuns())
        return;
    if (holdsFile(1))
        (void)MathsFunctions->CalcCentreLineDeviation(0, 1);
}

// Creates the graph or report module behind a progress display. The service is used without a
// test, so the caller has to make sure it is there. The display is left at 50, and the caller
// hides it when it is done.
void TMain::createModule(bool graph)
{
    Progress().Show(Translations::tr(graph ? "IDS_LOADINGGRAPHMODULE" : "IDS_LOADINGREPGEN"), QString(), 100);
    Progress().SetCountText(Translations::tr("IDS_PLEASEWAIT"));
    // Lets the progress display paint before Create holds up the event loop. Other waiting events
    // are handled here too, so callers must not rely on nothing having changed meanwhile.
    QCoreApplication::processEvents();
    if (graph)
        m_services.Graph->Create();
    else
        m_services.ReportGenerator->Create();
    Progress().SetPosition(50);
}

void TMain::ShowGraphMenu(int a, int b, int c)
{
    if (m_services.Graph == nullptr)
        return;
    // The module is created on first use and kept, so the wait and the progress display come only
    // when it does not exist yet.
    if (!m_services.Graph->Exists()) {
        createModule(true);
        Progress().Hide();
    }
    m_services.Graph->OpenAsDialog(a, b, c);
}
