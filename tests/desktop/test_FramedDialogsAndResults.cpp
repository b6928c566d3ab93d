// ZavoTools on a desktop whose window manager frames its windows: the Open dialog shows its columns whole,
// the results of a custom scan come in front of the graph it was started from, and a window closed by its
// frame's close button takes its commands off the main strip.
#include "FramedProgram.h"

#include "apps/ReportGeneratorProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedTestDrive.h"

#include "graph/uDeviationSetup.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"
#include "graph/uKSCustomTestSetup.h"
#include "platform/WindowFit.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <memory>

namespace
{
class FramedDialogsAndResults : public FramedLoggerProgram
{
protected:
    /// Each of \a lower is below \a upper in the window manager's stacking order, all of them listed.
    static bool below(const QList<QWidget*>& lower, const QWidget& upper)
    {
        const QList<WId> order = stackingOrder();
        const qsizetype top = order.indexOf(upper.winId());
        for (const QWidget* window : lower) {
            const qsizetype at = order.indexOf(window->winId());
            if (top < 0 || at < 0 || at > top) return false;
        }
        return true;
    }
    /// The texts of the main strip's commands.
    QStringList strip() const
    {
        QStringList texts;
        for (const QAction* item : main->NavigatorToolbar()->actions())
            if (item->isVisible() && !item->text().isEmpty()) texts << item->text();
        return texts;
    }
    /// Asks the window manager to close \a window, as its frame's close button does.
    static void closeThroughWindowManager(const QWidget& window)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr);
        xcb_connection_t* connection = x11->connection();
        const QByteArray name("_NET_CLOSE_WINDOW");
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()),
                                  nullptr),
            &free);
        ASSERT_TRUE(atom);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(window.winId());
        event.type = atom->atom;
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = 2; // from a pager or a frame's button: the user's own request
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }
};

} // namespace

// "Centre line deviation set-up" shows its commands on the main strip while it is the active window; closed
// by its frame's close button, it takes them off at once, as its own Cancel does.
TEST_F(FramedDialogsAndResults, TheDeviationSetUpClosedByItsFrameTakesItsCommandsOffTheStrip)
{
    firstStart = true; // the report generator stands below the strip
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    ASSERT_TRUE(framed(*main));
    main->Item(QStringLiteral("DeviationSetup_Item"))->trigger();
    const QPointer<QWidget> window = qobject_cast<QWidget*>(main->Services().Graph->DeviationWindow());
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(framed(*window));
    const QStringList commands{Translations::tr("IDS_APPLY"), Translations::tr("IDS_AUTOSAMPLE"),
                               Translations::tr("IDS_CLEARAVERAGE"), Translations::tr("IDS_CANCEL")};
    ASSERT_TRUE(waitFor([&] { return window->isActiveWindow() && strip() == commands; }))
        << strip().join(QLatin1Char('|')).toStdString();

    closeThroughWindowManager(*window);
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    const auto deviationCommandsShown = [&] {
        for (const QString& command : commands)
            if (strip().contains(command)) return true;
        return false;
    };
    EXPECT_FALSE(deviationCommandsShown()) << strip().join(QLatin1Char('|')).toStdString();
    // Nor once the window manager has activated the next window.
    ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() != nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(deviationCommandsShown()) << strip().join(QLatin1Char('|')).toStdString();
}

// The performance edition's results items, started from the graph's menu with the graph in front: the report
// generator comes in front of the graph with the results, the active window. The custom test's dialog hands
// the focus back to the graph as it closes; a window manager slowed by a loaded machine does that only after
// the program has asked for the results, and the graph, active for a moment, must not stay over them.
TEST_F(FramedDialogsAndResults, TheCustomScansResultsComeInFrontOfTheGraph)
{
    options.Title = ZavoToolsStart({QStringLiteral("--edition"), QStringLiteral("2")}).Title;
    firstStart = true;
    start();
    ASSERT_TRUE(framed(*main));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drive.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, shortDrive()));
    dialogs.pushPath(path);
    main->Item(QStringLiteral("Load_Item"))->trigger();
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_NE(graph, nullptr);
    QWidget* chart = graph->Chart();
    const QList<QWidget*> graphWindows{chart, graph->Grid(), graph->Map()};
    for (QWidget* window : graphWindows)
        ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();

    const VirtualDesktop* desktop = VirtualDesktop::instance();
    const auto release = qScopeGuard([desktop] { desktop->HoldWindowManager(false); });
    const auto scan = [&](const char* name, bool windowManagerLate) -> TRepGen* {
        QAction* results = graph->PopupMenu()->findChild<QAction*>(QStringLiteral("AccelResults_Menu"));
        if (results == nullptr || results->menu() == nullptr) return nullptr;
        emit results->menu()->aboutToShow();
        QAction* item = nullptr;
        for (QAction* candidate : results->menu()->actions())
            if (candidate->objectName() == QLatin1String(name)) item = candidate;
        if (item == nullptr) return nullptr;
        // The custom test's defaults, 0-100 km/h, are scanned; once the window manager has given the dialog
        // the focus, which it hands back to the graph as the dialog closes.
        if (QByteArray(name).contains("Custom")) {
            auto since = std::make_shared<QElapsedTimer>();
            WhenModal<TKSCustomTestSetup>(
                [desktop, windowManagerLate](TKSCustomTestSetup& dialog) {
                    desktop->HoldWindowManager(windowManagerLate);
                    dialog.ScanButton->click();
                },
                [since](TKSCustomTestSetup& dialog) {
                    if (!since->isValid()) since->start();
                    return dialog.isActiveWindow() || since->elapsed() > TestSupport::DeviceConversationMs;
                });
        }
        item->trigger();
        desktop->HoldWindowManager(false);
        IReportGeneratorService* report = main->Services().ReportGenerator;
        return report != nullptr && report->Exists() ? qobject_cast<TRepGen*>(report->Window()) : nullptr;
    };
    const auto resultsInFront = [&](TRepGen& repGen) {
        return !repGen.Run().Running && below(graphWindows, repGen) && repGen.isActiveWindow();
    };
    const auto seen = [&](const TRepGen& repGen) {
        QStringList stack;
        for (const WId id : stackingOrder())
            for (const QWidget* window : QApplication::topLevelWidgets())
                if (window->internalWinId() == id) stack << window->windowTitle();
        const QWidget* active = QApplication::activeWindow();
        return QStringLiteral("active: %1; %2; stacked from the bottom: %3")
            .arg(active != nullptr ? active->windowTitle() : QStringLiteral("none"),
                 repGen.Run().Running ? QStringLiteral("scanning") : QStringLiteral("scanned"),
                 stack.join(QLatin1String(" | ")))
            .toStdString();
    };

    // The first results open the report generator.
    TRepGen* repGen = scan("KSAccel_Item", false);
    ASSERT_NE(repGen, nullptr);
    ASSERT_TRUE(waitFor([&] { return resultsInFront(*repGen); })) << seen(*repGen);
    struct Case {
        const char* Item;
        bool WindowManagerLate; ///< held while the custom test's dialog closes
    };
    for (const Case& step :
         {Case{"KSAccelCustom_Item", false}, Case{"KSAccelCustom_Item", true}, Case{"KSAccel_Item", false}}) {
        SCOPED_TRACE(std::string(step.Item) + (step.WindowManagerLate ? ", window manager late" : ""));
        // The user brings the graph forward again with the strip's Graph item.
        main->Item(QStringLiteral("Graph_Item"))->trigger();
        ASSERT_TRUE(waitFor([&] {
            return chart->isActiveWindow() && below({repGen}, *chart) && below({repGen}, *graph->Grid());
        })) << seen(*repGen);
        ASSERT_EQ(scan(step.Item, step.WindowManagerLate), repGen);
        EXPECT_TRUE(waitFor([&] { return resultsInFront(*repGen); })) << seen(*repGen);
    }
}

namespace
{
/// What the Open dialog showed of its file list.
struct OpenDialogColumns {
    bool Shown = false;
    QStringList Cut; ///< "header: what it needs > what it has" of each column narrower than its texts
    int Beyond = 0;  ///< how far the columns reach past the list's right edge
    int Width = 0;   ///< the dialog's
    QRect Frame;     ///< the dialog's frame
    bool FrameOnScreen = false; ///< framed, its whole frame on the screen
};

// The Open dialog's list, as a folder's files are shown in it: each column as wide as its header and its
// texts.
OpenDialogColumns columnsOf(QFileDialog& dialog)
{
    OpenDialogColumns seen;
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) return seen;
    seen.Shown = true;
    const QHeaderView& header = *view->header();
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column)) continue;
        const int needed = std::max(header.sectionSizeHint(column),
                                    static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column));
        if (header.sectionSize(column) < needed)
            seen.Cut << QStringLiteral("%1: %2 > %3")
                            .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                            .arg(needed)
                            .arg(header.sectionSize(column));
    }
    seen.Beyond = header.length() - view->viewport()->width();
    return seen;
}
} // namespace

// The program's Open dialog (the strip's open button) on a folder holding a file of 841 KiB: its Size, Type
// and Date Modified columns show their headers and texts whole, in English and in French, also when the
// folder was read before the dialog showed it, as typing its path into the file name reads it.
TEST_F(FramedDialogsAndResults, TheOpenDialogShowsItsColumnsWhole)
{
    QTemporaryDir folder;
    {
        QFile big(folder.filePath(QStringLiteral("drive.zav")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(841 * 1024 + 100));
    }
    ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")),
                            folder.filePath(QStringLiteral("steady_10hz.zav"))));
    start();
    ASSERT_TRUE(framed(*main));
    // The program's own dialogs, not the test's answers.
    DialogService* scripted = setDialogService(nullptr);
    const auto restore = qScopeGuard([scripted] { (void)setDialogService(scripted); });
    struct Case {
        Translations::Language Language;
        bool Typed; ///< the folder's path typed into the file name before it is entered
    };
    // Qt's file dialog keeps its column widths from one dialog to the next: the first one fits them.
    QFile::remove(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/QtProject.conf"));
    for (const Case& c : {Case{Translations::English, true}, Case{Translations::English, false},
                          Case{Translations::French, false}}) {
        SCOPED_TRACE(int(c.Language));
        SCOPED_TRACE(c.Typed);
        ASSERT_TRUE(Translations::load(c.Language));
        OpenDialogColumns seen;
        bool loaded = false;
        WhenModal<QFileDialog>([&](QFileDialog& dialog) {
            auto* model = dialog.findChild<QFileSystemModel*>();
            if (model == nullptr) {
                dialog.reject();
                return;
            }
            // After the dialog's own reaction to the folder being read.
            QObject::connect(
                model, &QFileSystemModel::directoryLoaded, &dialog,
                [&loaded, &folder](const QString& path) { loaded = loaded || path == folder.path(); });
            // The completer reads a folder as its path is typed into the file name, before it is entered.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (c.Typed && name != nullptr) {
                QTest::keyClicks(name, folder.path() + QLatin1Char('/'));
                (void)waitFor([&] { return loaded; });
            }
            dialog.setDirectory(folder.path());
            // A dialog widened for its columns is looked at once the window system has given it its width.
            auto since = std::make_shared<QElapsedTimer>();
            WhenModal<QFileDialog>(
                [&seen](QFileDialog& shown) {
                    seen = columnsOf(shown);
                    seen.Width = shown.width();
                    // Framed, and placed where its frame belongs once the window manager is done.
                    const QRect area = shown.screen()->availableGeometry();
                    seen.FrameOnScreen = waitFor([&] {
                        return WindowPlacing::FrameKnown(shown) &&
                               area.contains(shown.frameGeometry());
                    });
                    seen.Frame = shown.frameGeometry();
                    shown.reject();
                },
                [&loaded, &folder, since](QFileDialog& shown) {
                    if (!loaded || shown.directory() != QDir(folder.path())) return false;
                    if (!since->isValid()) since->start();
                    return columnsOf(shown).Beyond <= 0 ||
                           since->elapsed() > TestSupport::DeviceConversationMs / 10;
                });
        });
        main->Item(QStringLiteral("Load_Item"))->trigger();
        ASSERT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Cut.join(QLatin1String(", ")).toStdString(), "");
        EXPECT_LE(seen.Beyond, 0) << "dialog " << seen.Width << " wide on a screen of "
                                  << main->screen()->availableGeometry().width();
        // Its title bar on the screen, where the user can take it.
        EXPECT_TRUE(seen.FrameOnScreen) << "dialog " << text(seen.Frame);
    }
    (void)Translations::load(Translations::English);
}

// A dialog over the strip is centred at the screen's top. Widened while a busy window manager has not framed it
// yet, it is framed there all the same, its title bar on the screen, at its new width.
TEST_F(FramedDialogsAndResults, ADialogWidenedBeforeItIsFramedHasItsTitleBarOnTheScreen)
{
    const VirtualDesktop* desktop = VirtualDesktop::instance();
    start();
    ASSERT_TRUE(framed(*main));
    QDialog dialog(main.get());
    dialog.resize(600, 400);
    const auto resume = qScopeGuard([desktop] { desktop->HoldWindowManager(false); });
    desktop->HoldWindowManager(true);
    dialog.show();
    QCoreApplication::processEvents();
    WindowFit::Widen(dialog, 700);
    desktop->HoldWindowManager(false);
    ASSERT_TRUE(framed(dialog));
    const QRect area = dialog.screen()->availableGeometry();
    EXPECT_TRUE(waitFor([&] { return dialog.frameGeometry().top() == area.top() && dialog.width() == 700; }, 10000))
        << "dialog " << text(dialog.frameGeometry());
}

// The user's path: the Open dialog on a folder whose columns widen it as it shows, dragged at once partly
// above the screen's top and aside; then narrowed by the user, and another such folder entered. The dialog
// stays where the user dragged it and as narrow as the user made it.
TEST_F(FramedDialogsAndResults, TheOpenDialogStaysWhereAndAsWideAsTheUserLeftIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir* folder : {&first, &second}) {
        // Sizes of 841 KiB and, in French, "Dernière modification": wider columns than the dialog first shows.
        for (const char* name : {"drive.zav", "track.zav"}) {
            QFile file(folder->filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(841 * 1024 + 100));
        }
    }
    start();
    ASSERT_TRUE(framed(*main));
    DialogService* scripted = setDialogService(nullptr);
    const auto restore = qScopeGuard([scripted] {
        (void)setDialogService(scripted);
        (void)Translations::load(Translations::English);
    });
    ASSERT_TRUE(Translations::load(Translations::French));
    // Qt's file dialog keeps its column widths from one dialog to the next: they are fitted from the start.
    QFile::remove(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/QtProject.conf"));

    bool widened = false;
    bool dragged = false;
    bool stayed = false;
    bool narrowed = false;
    bool keptNarrow = false;
    std::string seen;
    WhenModal<QFileDialog>(
        [&](QFileDialog& dialog) {
            auto* model = dialog.findChild<QFileSystemModel*>();
            if (model == nullptr) {
                dialog.reject();
                return;
            }
            QString loaded;
            QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                             [&loaded](const QString& path) { loaded = path; });
            dialog.setDirectory(first.path());
            const int shownWidth = dialog.width();
            widened = waitFor([&] { return framed(dialog) && dialog.width() > shownWidth; }, 10000);
            if (!widened) {
                dialog.reject();
                return;
            }
            const QRect area = dialog.screen()->availableGeometry();
            // Partly above the screen's top, and aside.
            const QPoint target(dialog.frameGeometry().left() + 120, area.top() - 8);
            dragged = dragFrameTo(dialog, target);
            seen = "dragged to " + text(QRect(target, QSize(1, 1))) + ", at " + text(dialog.frameGeometry());
            // Not put back once its placing has ended.
            stayed = dragged && waitUntilPlaced({&dialog}) && dialog.frameGeometry().topLeft() == target;
            seen = "dragged to " + text(QRect(target, QSize(1, 1))) + ", now " + text(dialog.frameGeometry());

            const int narrow = dialog.width() - 150;
            narrowed = xdotool({QStringLiteral("windowsize"), QString::number(dialog.winId()),
                                QString::number(narrow), QString::number(dialog.height())}) &&
                       waitFor([&] { return dialog.width() == narrow; }, 10000);
            dialog.setDirectory(second.path());
            (void)waitFor([&] { return loaded == second.path(); }, 10000);
            keptNarrow = narrowed && waitUntilPlaced({&dialog}) && dialog.width() == narrow;
            seen += ", narrowed to " + std::to_string(narrow) + ", now " + std::to_string(dialog.width());
            dialog.reject();
        });
    main->Item(QStringLiteral("Load_Item"))->trigger();
    ASSERT_TRUE(widened);
    ASSERT_TRUE(dragged) << seen;
    EXPECT_TRUE(stayed) << seen;
    ASSERT_TRUE(narrowed) << seen;
    EXPECT_TRUE(keptNarrow) << seen;
}
