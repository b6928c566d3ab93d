// The main window's own small windows in ZavoTools as assembled: each item opens its window and what it
// changes lands where the rest of the program reads it.
#include "AssembledProgram.h"

#include "support/RecordingLauncher.h"
#include "support/TestSupport.h"
#include "support/TextEditorDesktop.h"

#include "core/About.h"
#include "core/uAboutLogic.h"
#include "core/uArrangeWindows.h"
#include "core/uMemoryStoreForm.h"
#include "core/uRadiusOfTurn.h"
#include "core/uZAVOSummary.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "link/uComms.h"
#include "platform/Printing.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace
{
// Receives the URLs the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Qt keeps one handler per scheme for the whole process and calls it by the slot's name, so
    // "take" must match the slot below and the class needs its Q_OBJECT and the moc include
    // further down.
    explicit UrlCatcher(const QString& scheme) : m_scheme(scheme) { QDesktopServices::setUrlHandler(scheme, this, "take"); }
    // Qt holds only a plain pointer to the handler, so the scheme has to be given back before this
    // object goes. The end of a catcher's scope is therefore also the point from which its URLs go
    // to the platform again.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> urls;
public slots:
    void take(const QUrl& url) { urls << url; }

private:
    QString m_scheme;
};

// The "-" sends the text to standard output, where the command's result picks it up. A failed run
// is recorded as a test failure but does not stop the caller, which then compares against whatever
// text came back.
QString pdfText(const QString& pdf)
{
    const Shell::CommandResult result =
        Shell::runCommand(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(result.succeeded()) << result.error.toStdString();
    return QString::fromUtf8(result.output);
}

// The top-level windows shown beside the main window, by name.
QStringList visibleWindowsBeside(const QWidget& main)
{
    QStringList names;
    // The list also holds hidden top-level widgets, hence the visibility check. A visible window
    // without an object name still adds an empty string, so an empty list means that no other
    // window is showing.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &main && window->isVisible())
            names << window->objectName();
    return names;
}

// What stands at the main window's first frame: whether the start-up's work has run, and the other windows
// on the screen.
class FirstFrameWatch : public QObject
{
public:
    // The watch must be made after the main window and before its show(), or the first paint could
    // pass unseen. Qt drops the filter by itself when the watch is destroyed.
    explicit FirstFrameWatch(TMain& main) : m_main(main) { main.installEventFilter(this); }
    bool painted = false;
    bool startedUp = false;
    QStringList otherWindows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter sees the event before the window does, so the state is taken just ahead of the
        // first drawing. Later paints are ignored through painted; otherwise they would overwrite
        // the values with those after the start-up.
        if (!painted && watched == &m_main && event->type() == QEvent::Paint) {
            painted = true;
            startedUp = m_main.StartedUp();
            otherWindows = visibleWindowsBeside(m_main);
        }
        // False passes the event on. Returning true would swallow the paint, and the window would
        // not be drawn.
        return false;
    }

private:
    TMain& m_main;
};

class AssembledMainWindow : public AssembledProgram
{
protected:
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that never opened these windows need no
        // case of their own. The casts give both pointers the one type that the braced list needs.
        // They go before the base class takes the rest of the program down.
        for (QWidget* window : {static_cast<QWidget*>(AboutForm()), static_cast<QWidget*>(ZAVOSummaryForm())})
            delete window;
        AssembledProgram::TearDown();
    }
    // Loads the fixture run through the menu item, as a user would. The path is queued before the
    // click because the file dialog is answered from the script while the click is still being
    // handled.
    void loadRun()
    {
        subsystems.FileRoutines->ShowReportWindow = false;
        dialogs.pushPath(TestSupport::fixture(QStringLiteral("steady_10hz.zav")));
        click("LoadAll_Item");
    }
};
} // namespace

// The main window is on the screen before the start-up's work: the first start's default windows, the port's
// menu and the stored source follow its first frame, in their own order, and nothing of them comes before it.
TEST_F(AssembledMainWindow, TheFirstFrameIsOnTheScreenBeforeTheStartUpsWork)
{
    firstStart = true;
    assemble();
    FirstFrameWatch watch(*main);
    main->show();
    ASSERT_TRUE(waitFor([&] { return main->StartedUp(); }, 10000));
    EXPECT_TRUE(watch.painted);
    // By now the main window itself reports StartedUp() as true; this is the value kept from the
    // first paint, which shows that the frame came before the work.
    EXPECT_FALSE(watch.startedUp);
    EXPECT_TRUE(watch.otherWindows.isEmpty()) << watch.otherWindows.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(visibleWindowsBeside(*main).isEmpty()); // the first start's default windows
}

TEST_F(AssembledMainWindow, MemoryStoresSurviveARestart)
{
    start();
    click("MemStore_Item");
    TMemStore* dialog = MemStore();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The controls count from 1 and the array from 0: NameEdit2 and ValueEdit2 belong to
    // MemoryStores[1].
    dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit2"))->setText(QStringLiteral("Mass"));
    dialog->findChild<QLineEdit*>(QStringLiteral("ValueEdit2"))->setText(QStringLiteral("1250"));
    dialog->findChild<QPushButton*>(QStringLiteral("Apply_Item"))->click();
    // An object given to deleteLater() goes only when its DeferredDelete event is handled, and no
    // event loop runs here to do that. Sending these events by hand lets the next line see the
    // dialog gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MemStore(), nullptr);
    // The order matters: the window closes, lets go of its services, and only then are those freed
    // and the window itself destroyed. Freeing them earlier would leave the window holding
    // services that no longer exist.
    main->close();
    main->SetServices({});
    subsystems.Free();
    main.reset();
    // The array outlives the main window, so it is emptied here. Without this the old values would
    // still be in memory, and the checks below would pass even if nothing had been stored.
    MemoryStores[1] = {};
    start();
    EXPECT_EQ(MemoryStores[1].Name, QStringLiteral("Mass"));
    EXPECT_EQ(MemoryStores[1].Value, 1250.0);
}

TEST_F(AssembledMainWindow, ANewSmoothingStartsTheLiveRadiusAfresh)
{
    start();
    // Values other than zero, so that the zeros expected after the dialog's button can only come
    // from a reset.
    link().Comms().HeadingSum = 77;
    link().Comms().SmoothedAccumulatedHeading = 12;
    click("RadiusOfTurn_Item");
    TRadiusOfTurn* dialog = RadiusOfTurn();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("Smooth_Edit"))->setText(QStringLiteral("5"));
    dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(GlobalVariables->SmoothBy, 5);
    EXPECT_EQ(link().Comms().HeadingSum, 0);
    EXPECT_EQ(link().Comms().SmoothedAccumulatedHeading, 0);
}

TEST_F(AssembledMainWindow, AboutShowsTheSystemAndMailsSupport)
{
    start();
    // The ampersand is deliberate: left unescaped in the mailto address it would end the body
    // parameter, and the text after "S" would be lost. The space has to survive the encoding as
    // well.
    GlobalVariables->ZAVOType.SerialNumber = QStringLiteral("S&N 1");
    click("About_Item");
    TAboutForm* about = AboutForm();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(416, 392));
    EXPECT_FALSE(about->windowTitle().endsWith(QLatin1Char('.')));
    auto* winVer = about->findChild<QLabel*>(QStringLiteral("WinVer_Label"));
    ASSERT_NE(winVer, nullptr);
    EXPECT_EQ(winVer->text(), GlobalVariables->VersionInfo.WinVer.Text);

    UrlCatcher mail(QStringLiteral("mailto"));
    QLabel* link = about->findChild<QLabel*>(QStringLiteral("MailLink"));
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(mail.urls.size(), 1);
    // QUrlQuery splits the query at its ampersands first and decodes afterwards, so an escaped "&"
    // in the serial number stays inside the body.
    const QString body = QUrlQuery(mail.urls[0]).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_EQ(body, AboutLogic::SupportMailBody(*GlobalVariables));
    EXPECT_TRUE(body.contains(QStringLiteral("Serial Number - S&N 1\r\n")));

    // A right click with Shift held starts the credits. Closing the window has to stop them, which
    // the last check covers.
    about->Image1MouseDown(Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(about->CreditsRunning());
    about->close();
    EXPECT_FALSE(about->CreditsRunning());
}

// The About window has a title bar with a close button (Escape used to be the only way out), and its memory
// lines are whole numbers of kilobytes.
TEST_F(AssembledMainWindow, AboutHasATitleBarACloseButtonAndWholeKilobytes)
{
    start();
    click("About_Item");
    TAboutForm* about = AboutForm();
    ASSERT_NE(about, nullptr);
    const Qt::WindowFlags flags = about->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // The pattern is anchored at both ends and takes digits only before the words: "16384 total
    // physical memory in kilobytes" matches, while "16384.5 total physical memory in kilobytes"
    // does not.
    for (const char* name : {"TotalMem_Label", "FreeMem_Label"}) {
        auto* label = about->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ (total|available) physical memory in kilobytes$"))
                        .match(label->text())
                        .hasMatch())
            << label->text().toStdString();
    }
    EXPECT_TRUE(about->close());
    EXPECT_FALSE(about->isVisible());
}

TEST_F(AssembledMainWindow, FileSummaryShowsPrintsAndMailsTheLoadReport)
{
    start();
    loadRun();
    QString loaded;
    // Makes sure that a run really is loaded; the comparisons with the load report below mean
    // something only then.
    ASSERT_TRUE(GlobalVariables->FileData.GetFileName(0, loaded) && !loaded.isEmpty());
    click("Summary_Item");
    TZAVOSummaryForm* summary = ZAVOSummaryForm();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->Text(), GlobalVariables->FileData.LoadReport.join(QLatin1Char('\n')));
    ASSERT_FALSE(summary->Text().isEmpty());

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("summary.pdf"));
    // Stands in for the choice of a printer: it turns the output into a PDF file and returns true
    // so that printing goes ahead. It holds pdf by reference and is installed for the whole
    // program, so the previous chooser is put back right after printing.
    const Printing::Chooser previous = Printing::setChooser([&pdf](QPrinter& printer, QWidget*, bool askUser) {
        EXPECT_FALSE(askUser); // the file summary prints at once
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    summary->Print_ItemClick();
    Printing::setChooser(previous);
    // Runs of spaces and line breaks become single spaces, here and in each line looked for, so
    // the padding that -layout adds between words makes no difference.
    const QString printed = pdfText(pdf).simplified();
    // Counts the lines compared. Blank lines and those of 40 characters or more are passed over,
    // so without the count a report made up only of such lines would pass with nothing checked.
    int found = 0;
    for (const QString& line : GlobalVariables->FileData.LoadReport)
        if (!line.trimmed().isEmpty() && line.size() < 40) {
            EXPECT_TRUE(printed.contains(line.simplified())) << line.toStdString() << "\n" << printed.toStdString();
            ++found;
        }
    EXPECT_GT(found, 0);

    UrlCatcher mail(QStringLiteral("mailto"));
    summary->Email_ItemClick();
    ASSERT_EQ(mail.urls.size(), 1);
    const QUrlQuery query(mail.urls[0]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("ZAVO File Summary"));
    // The mail separates the lines with CR LF and ends with one too, where the window's text has a
    // bare line feed between lines: the lines "a" and "b" give "a\r\nb\r\n" here and "a\nb" there.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              GlobalVariables->FileData.LoadReport.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(AssembledMainWindow, SummaryWithoutAFileOrAPortShowsNothing)
{
    start();
    click("Summary_Item");
    // Lets a form that was given to deleteLater() really go, so that the null check does not see
    // one still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ZAVOSummaryForm(), nullptr);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// A manual chosen in Help's file dialog (none installed: edition 2's "Pellarmont Manual") opens in the
// desktop's viewer; when no viewer can be started the message says so, not that the file could not be opened.
TEST_F(AssembledMainWindow, AChosenManualOpensInTheDesktopsViewerOrTheMessageSaysNoneCouldBeStarted)
{
    // The edition reaches the window through its title, worked out from the same arguments as on
    // the command line. It has to be set before start(), which builds the window.
    options.Title = ZavoToolsStart({QStringLiteral("--edition"), QStringLiteral("2")}).Title;
    start();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("CVPL_Manual.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0);
    // Closing writes the buffered bytes out, so the file is complete on disk before the program is
    // given its path.
    file.close();
    {
        // The inner block limits the catcher's life: in it the URL is caught, and after its
        // closing brace the same menu item meets the platform's own handling, which has no viewer.
        UrlCatcher files(QStringLiteral("file"));
        dialogs.pushPath(pdf);
        click("PellarmontManual_Item");
        EXPECT_EQ(files.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        ASSERT_EQ(dialogs.calls().size(), 1); // the file dialog only
    }
    // The chosen file is kept; the headless platform has no viewer to start.
    dialogs.clearCalls();
    click("PellarmontManual_Item");
    // A single call, and it is the message: had the file dialog been shown again there would be
    // two.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().first().text, Translations::tr("IDS_NOPDFVIEWER").arg(pdf));
}

// "Notepad" opens the notes of the data folder, made when missing, in the user's text editor as "Open In
// Notepad" does; without one it says that no text editor was found, not that the file could not be opened.
TEST_F(AssembledMainWindow, NotepadOpensTheNotesOfTheDataFolderInTheTextEditorOrSaysWhyNot)
{
    start();
    // Kept to the end of the test so that the last check covers both passes: the notes must go to
    // a text editor and not through the desktop's handler for file URLs.
    UrlCatcher files(QStringLiteral("file"));
    const QString notes = QDir(ProgramFolders().root()).filePath(QStringLiteral("Notes.txt"));
    for (const bool withEditor : {true, false}) {
        SCOPED_TRACE(withEditor);
        // Made anew in each pass, so what Opened() and the launcher report belongs to that pass
        // alone.
        TextEditorDesktop desktop(withEditor);
        dialogs.clearCalls();
        click("Notepad_Item");
        EXPECT_TRUE(QFileInfo::exists(notes));
        if (withEditor) {
            EXPECT_EQ(desktop.Opened(), QStringList{notes});
            EXPECT_TRUE(dialogs.calls().isEmpty());
        } else {
            EXPECT_TRUE(desktop.launcher.commands.isEmpty());
            ASSERT_EQ(dialogs.calls().size(), 1);
            EXPECT_EQ(dialogs.calls().first().text, Translations::tr("IDS_NOTEXTEDITOR").arg(notes));
        }
    }
    EXPECT_TRUE(files.urls.isEmpty());
}

TEST_F(AssembledMainWindow, ArrangeWindowsMovesOnlyTheWindowsMoved)
{
    start();
    QWidget tool;
    tool.setWindowTitle(QStringLiteral("Tool"));
    tool.setGeometry(300, 400, 200, 150);
    tool.show();
    // Lets the window system's events for the new window arrive before the places and sizes are
    // noted, as they are compared again at the end.
    QCoreApplication::processEvents();
    const QPoint mainPlace = main->pos();
    const QSize toolSize = tool.size();
    click("ArrangeWindows_Item");
    TArrangeWindows* dialog = ArrangeWindows();
    ASSERT_NE(dialog, nullptr);
    // Finds the tool window's picture by the window it stands for, not by a fixed position.
    // Picture 0 is the main window, so 1 is the lowest index that can be right, and -1 means not
    // found.
    qsizetype index = -1;
    for (qsizetype i = 0; i < dialog->Pictures().size(); ++i)
        if (dialog->Pictures()[i].Window == &tool)
            index = i;
    ASSERT_GE(index, 1);
    EXPECT_EQ(dialog->Pictures()[0].Window, main.get());
    // The main window's toolbar is locked while the dialog is open; the last line of the test
    // checks that applying the arrangement unlocks it.
    EXPECT_FALSE(main->findChild<QToolBar*>(QStringLiteral("TBToolbar2"))->isEnabled());
    const QRect picture = dialog->Pictures()[index].Image->geometry();
    // The drag is played through the dialog's own methods in the order of a mouse drag: take hold
    // at the centre, move the pointer by 60 and 40 pixels, let go.
    dialog->SelectImage(picture.center());
    dialog->DragMove(picture.center() + QPoint(60, 40));
    dialog->DropImage();
    // The place is read back after the drop instead of being reckoned from the 60 and 40 pixels,
    // so the expected screen position follows from where the picture really landed. If it had not
    // moved at all, the rest would prove nothing, hence the assertion.
    const QPoint dropped = dialog->Pictures()[index].Image->pos();
    ASSERT_NE(dropped, picture.topLeft());
    // Worked out before Apply because it needs the dialog's extent and size, and the dialog is
    // gone afterwards.
    const QPoint expected = ArrangeLogic::ToScreen(dropped, dialog->Extent(), dialog->size());
    dialog->Apply_ItemClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(ArrangeWindows(), nullptr);
    // The position is compared with the frame included, as a window's place on the screen is that
    // of its frame. The size is the one without the frame, taken in the same way before the move.
    EXPECT_EQ(tool.frameGeometry().topLeft(), expected);
    EXPECT_EQ(tool.size(), toolSize);
    EXPECT_EQ(main->pos(), mainPlace);
    EXPECT_TRUE(main->findChild<QToolBar*>(QStringLiteral("TBToolbar2"))->isEnabled());
}

// Pictures of the new windows for a person to look at (ZAVO_SCREENSHOT_DIR; ZAVO_SCREENSHOT_LANGUAGE 0..3).
TEST_F(AssembledMainWindow, PicturesOfTheNewWindows)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    // An unset variable gives 0. The stored option counts from 1, so 0 to 3 are written as 1 to 4,
    // and this happens before start() so that the program finds the value there.
    const int language = qEnvironmentVariableIntValue("ZAVO_SCREENSHOT_LANGUAGE");
    RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language + 1, RegistryWrite,
                                  true);
    start();
    (void)Translations::load(language);
    loadRun();
    // Shows, raises and saves one window. The wait of 300 ms runs the event loop so that the
    // window is laid out and painted before it is grabbed. The assertion leaves only this lambda,
    // not the whole test.
    const auto shoot = [&folder](QWidget* window, const char* name) {
        ASSERT_NE(window, nullptr) << name;
        window->show();
        window->raise();
        QTest::qWait(300);
        window->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    };
    shoot(main.get(), "main_window");
    click("MemStore_Item");
    shoot(MemStore(), "memory_stores");
    MemStore()->close();
    click("RadiusOfTurn_Item");
    shoot(RadiusOfTurn(), "radius_of_turn");
    RadiusOfTurn()->close();
    click("About_Item");
    shoot(AboutForm(), "about");
    AboutForm()->close();
    click("Summary_Item");
    shoot(ZAVOSummaryForm(), "file_summary");
    // The same form also shows a logger's summary. The model and serial number are filled in by
    // hand here, so the picture needs no logger.
    TZAVOSummarySettings settings;
    settings.LogRateCode = 1;
    GlobalVariables->ZAVOType.Model = 1;
    GlobalVariables->ZAVOType.SerialNumber = QStringLiteral("1234");
    ZAVOSummaryForm()->FillLoggerSummary(settings);
    shoot(ZAVOSummaryForm(), "logger_summary");
    ZAVOSummaryForm()->close();
    click("ArrangeWindows_Item");
    shoot(ArrangeWindows(), "arrange_windows");
    ArrangeWindows()->close();
    (void)Translations::load(Translations::English);
}

namespace
{
// Hidden entries and separators are left out, so a position in the result is the position among
// the entries a user can see. A submenu appears under the name of its menu action, such as
// "SplitMode_Menu".
QStringList menuNames(const QMenu& menu)
{
    QStringList names;
    for (const QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            names << action->objectName();
    return names;
}
} // namespace

TEST_F(AssembledMainWindow, TheEditionGraphMenusAreBuiltOncePerGraphWindow)
{
    struct Case {
        const char* title;
        QStringList front; // the visible items in front of the graph's menu
    };
    const Case cases[] = {
        {"Kestrane Tools",
         {"DriftStartFinish_Item", "DriftSectors_Menu", "DriftMode_Item", "SplitMode_Menu", "AccelResults_Menu",
          "DecelResults_Menu", "Replay_Menu", "ClearResults_Item", "ExportResults_Item"}},
        {"Pellarmont Tools",
         {"DriftStartFinish_Item", "SplitMode_Menu", "AccelResults_Menu", "DecelResults_Menu", "ClearResults_Item",
          "ExportResults_Item"}},
        {"ZAVO Tools", {}}};
    for (const Case& c : cases) {
        TMainOptions options;
        options.Title = QString::fromLatin1(c.title);
        // The title is given to the constructor, so each edition needs a main window of its own,
        // with services made for it, instead of the fixture's usual start.
        main = std::make_unique<TMain>(options);
        main->SetServices(subsystems.Make(*main, std::make_unique<FakeDeviceEvents>()));
        QCoreApplication::sendPostedEvents();
        main->show();
        // The graph item is used twice, since entries added again on the second opening would show
        // up as a second "DriftStartFinish_Item" in the count below.
        for (int open = 0; open < 2; ++open) {
            click("Graph_Item");
            QMenu* popup = subsystems.Graph->Menu()->PopupMenu();
            const QStringList names = menuNames(*popup);
            // With an empty front list this compares two empty lists and passes whatever the menu
            // holds. For "ZAVO Tools" it is the next line, expecting no "DriftStartFinish_Item" at
            // all, that does the checking.
            EXPECT_EQ(names.mid(0, c.front.size()), c.front) << c.title;
            EXPECT_EQ(names.count(QStringLiteral("DriftStartFinish_Item")), c.front.isEmpty() ? 0 : 1) << c.title;
            if (!c.front.isEmpty()) {
                EXPECT_FALSE(subsystems.Graph->Menu()->Item(QStringLiteral("GenerateChannel_Item"))->isVisible());
                QAction* circle = subsystems.Graph->Menu()->Item(QStringLiteral("CustomGraph_Item"));
                EXPECT_EQ(circle->text(), Translations::tr("IDS_GCIRCLE"));
                EXPECT_TRUE(circle->isEnabled());
                // Names for which Item() gives null are passed over; the ones it finds must be
                // enabled.
                for (const QString& name : c.front)
                    EXPECT_TRUE(subsystems.Graph->Menu()->Item(name) == nullptr ||
                                subsystems.Graph->Menu()->Item(name)->isEnabled())
                        << name.toStdString();
            }
        }
        // Taken down in the same order as in the restart test, so that the next title starts with
        // nothing left of this one.
        main->SetServices({});
        subsystems.Free();
        main.reset();
    }
}

#include "test_AssembledMainWindow.moc"

TEST_F(AssembledMainWindow, ThePerformanceEditionsGraphOffersTheAccelerationAndBrakingTests)
{
    TMainOptions options;
    options.Title = QStringLiteral("Pellarmont Tools");
    main = std::make_unique<TMain>(options);
    main->SetServices(subsystems.Make(*main, std::make_unique<FakeDeviceEvents>()));
    QCoreApplication::sendPostedEvents();
    main->show();
    click("Graph_Item");
    QMenu* popup = subsystems.Graph->Menu()->PopupMenu();
    QMenu* accel = nullptr;
    QMenu* decel = nullptr;
    // The search goes through all levels below the popup. A submenu's name is on its menu action
    // and not on the menu, so that is where it is compared.
    for (QMenu* menu : popup->findChildren<QMenu*>()) {
        if (menu->menuAction()->objectName() == QStringLiteral("AccelResults_Menu")) accel = menu;
        if (menu->menuAction()->objectName() == QStringLiteral("DecelResults_Menu")) decel = menu;
    }
    ASSERT_NE(accel, nullptr);
    ASSERT_NE(decel, nullptr);
    EXPECT_TRUE(accel->menuAction()->isEnabled());
    // Qt sends this signal just before a menu opens. Sending it by hand has the menus prepared as
    // for a user without putting a popup on the screen.
    emit accel->aboutToShow();
    emit decel->aboutToShow();
    ASSERT_EQ(accel->actions().size(), 9);
    EXPECT_EQ(accel->actions().first()->text(), QStringLiteral("0-Vmax"));
    EXPECT_TRUE(accel->actions().last()->text().startsWith(QStringLiteral("Custom (")));
    ASSERT_EQ(decel->actions().size(), 3);
    EXPECT_TRUE(decel->actions().first()->text().startsWith(QStringLiteral("70-0")));

    // Without a file the tests and lap timing say so and go no further.
    for (QAction* item : {accel->actions().at(1), subsystems.Graph->Menu()->Item(QStringLiteral("SplitMode0_Item"))}) {
        ASSERT_NE(item, nullptr);
        // Counted afresh for each item, so the message of the first does not count for the second:
        // each must add exactly one.
        const qsizetype before = dialogs.calls().size();
        item->trigger();
        ASSERT_EQ(dialogs.calls().size(), before + 1);
        EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("No file loaded"));
    }
}

namespace
{
// One desktop as "Open In Notepad" finds it: files under a fresh root (config/ is the user's own
// configuration folder), the editor settings, and what it opens the data file with, or the message it shows.
struct EditorCase {
    // The command and the message exclude each other: with message left null exactly this command
    // must be started, and with a message nothing may be started. In files, each pair is a path
    // below the root and the text written there.
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    const char* currentDesktop = "";
    const char* visual = "";
    bool terminal = true; ///< a terminal emulator is installed
    QStringList command;  ///< {bin}, {file} and {url} stand for the fake programs' folder and the data file
    const char* message = nullptr;
};

// %U asks for URLs, so this editor must get the data file as one, with the space in "drive
// log.zav" written as %20, and must keep its own "--new" in front.
const char* const PadEntry =
    "[Desktop Entry]\nType=Application\nName=Pad\nExec=pad --new %U\nMimeType=text/plain;\n";
// %f asks for a plain path. The quotes around the program belong to the entry's syntax and must be
// gone from the command that is started.
const char* const OtherEntry =
    "[Desktop Entry]\nType=Application\nName=Other\nExec=\"other\" %f\nMimeType=text/plain;\n";
// Terminal=true means the program cannot run by itself: the expected command puts the terminal
// emulator and "-e" in front of it.
const char* const TerminalEntry =
    "[Desktop Entry]\nType=Application\nName=Vi\nExec=vi %F\nTerminal=true\nMimeType=text/plain;\n";

const std::vector<EditorCase>& editorCases()
{
    // Two cases traced: with the desktop "Lab:Common", lab-mimeapps.list (in lower case) is read
    // before mimeapps.list; its gone.desktop is not installed, so other.desktop is used. In the
    // third case the user's list removes pad.desktop, which rules it out both as the system
    // default and as the cache's first entry, leaving other.desktop.
    static const std::vector<EditorCase> cases{
        {"the desktop's application for plain text comes before VISUAL",
         {{"config/mimeapps.list", "[Default Applications]\ntext/plain=pad.desktop;\n"},
          {"data/applications/pad.desktop", PadEntry}},
         "",
         "vi",
         true,
         {"{bin}/pad", "--new", "{url}"}},
        {"the current desktop's own list comes first",
         {{"config/mimeapps.list", "[Default Applications]\ntext/plain=pad.desktop\n"},
          {"config/lab-mimeapps.list", "[Default Applications]\ntext/plain=gone.desktop;other.desktop\n"},
          {"data/applications/pad.desktop", PadEntry},
          {"share/applications/other.desktop", OtherEntry}},
         "Lab:Common",
         "",
         true,
         {"{bin}/other", "{file}"}},
        {"a removed association passes the system default over for the cache's next entry",
         {{"config/mimeapps.list", "[Removed Associations]\ntext/plain=pad.desktop;\n"},
          {"share/applications/mimeapps.list", "[Default Applications]\ntext/plain=pad.desktop\n"},
          {"share/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=pad.desktop;other.desktop;\n"},
          {"share/applications/pad.desktop", PadEntry},
          {"share/applications/other.desktop", OtherEntry}},
         "",
         "",
         true,
         {"{bin}/other", "{file}"}},
        {"an entry that needs a terminal runs in one",
         {{"etc/mimeapps.list", "[Added Associations]\ntext/plain=vi.desktop;\n"},
          {"share/applications/vi.desktop", TerminalEntry}},
         "",
         "",
         true,
         {"{bin}/x-terminal-emulator", "-e", "{bin}/vi", "{file}"}},
        {"VISUAL runs in a terminal",
         {},
         "",
         "vi -R",
         true,
         {"{bin}/x-terminal-emulator", "-e", "{bin}/vi", "-R", "{file}"}},
        {"VISUAL without a terminal is said", {}, "", "vi", false, {}, "IDS_NOTERMINAL"},
        {"no editor at all is said", {}, "", "", true, {}, "IDS_NOTEXTEDITOR"},
    };
    return cases;
}

// Writes the data file "drive log.zav", the fake programs in bin/ and the case's files under \a root, those
// under config/ into \a userConfig; returns the files written there.
QStringList layOutDesktop(const EditorCase& c, const QTemporaryDir& root, const QDir& userConfig)
{
    const QString bin = root.filePath(QStringLiteral("bin"));
    QStringList programs{QStringLiteral("pad"), QStringLiteral("other"), QStringLiteral("vi")};
    // The test later makes bin/ the whole PATH, so leaving this program out is all it takes to
    // have a desktop without a terminal.
    if (c.terminal) programs << QStringLiteral("x-terminal-emulator");
    std::vector<std::pair<QString, QByteArray>> written{
        {root.filePath(QStringLiteral("drive log.zav")), "[Header]\r\n"}};
    for (const QString& program : programs)
        written.emplace_back(QDir(bin).filePath(program), "#!/bin/sh\n");
    QStringList userFiles;
    for (const auto& [name, text] : c.files) {
        QString path = root.filePath(QLatin1String(name));
        // The user's configuration folder lies outside the root and is not removed with it. Files
        // meant for it go there under their bare names, and their paths are returned so that the
        // caller can delete them.
        if (path.startsWith(root.filePath(QStringLiteral("config/")))) {
            path = userConfig.filePath(QFileInfo(path).fileName());
            userFiles << path;
        }
        written.emplace_back(path, QByteArray(text));
    }
    for (const auto& [path, text] : written) {
        QFile file(path);
        // EXPECT is used because a function that returns a value cannot use ASSERT; the caller
        // looks for failures before it goes on.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                    file.write(text) == text.size())
            << path.toStdString();
        file.close();
        // The programs must be executable to be found on the PATH. They are never really run, as
        // the launcher only records the commands.
        if (path.startsWith(bin)) {
            EXPECT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    return userFiles;
}
} // namespace

// "Open In Notepad" hands a data file to a text editor, never to the desktop's handler of its own type (which
// may be this program): the desktop's application for plain text as its lists name it, else VISUAL in a
// terminal; it says so when nothing can open it.
TEST_F(AssembledMainWindow, OpenInNotepadOpensTheDataFileInTheDesktopsTextEditorOrSaysWhyNot)
{
    UrlCatcher files(QStringLiteral("file"));
    start();
    const QDir userConfig(qEnvironmentVariable("XDG_CONFIG_HOME"));
    for (const EditorCase& c : editorCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        // The space in the name is part of the test: the path must stay one argument, and the URL
        // must have it encoded.
        const QString data = root.filePath(QStringLiteral("drive log.zav"));
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QStringList userFiles = layOutDesktop(c, root, userConfig);
        // Runs at the end of each case, also when an assertion leaves the test early. A list left
        // in the user's folder would otherwise decide the editor of the next case.
        const auto removeUserFiles = qScopeGuard([&userFiles] {
            for (const QString& path : userFiles)
                QFile::remove(path);
        });
        // Stops when laying out the files failed. It asks about the whole test so far, so a failed
        // check in an earlier case ends the loop here too.
        ASSERT_FALSE(HasFailure());
        EnvironmentSetting environment;
        environment.set("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc")).toUtf8());
        environment.set("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        environment.set("XDG_DATA_DIRS", root.filePath(QStringLiteral("share")).toUtf8());
        environment.set("XDG_CURRENT_DESKTOP", QByteArray(c.currentDesktop));
        environment.set("VISUAL", QByteArray(c.visual));
        // Emptied so that a value from the machine running the test cannot offer an editor; among
        // these two only the case's VISUAL counts.
        environment.set("EDITOR", QByteArray());
        // With nothing but the fake programs on the PATH, the editors and terminals installed on
        // the machine cannot be found.
        environment.set("PATH", bin.toUtf8());
        RecordingLauncher launcher;
        dialogs.clearCalls();
        dialogs.pushPath(data);
        click("ppNotepad_Item2");

        if (c.message) {
            EXPECT_TRUE(launcher.commands.isEmpty());
            ASSERT_EQ(dialogs.calls().size(), 2); // the file dialog, then the message
            EXPECT_EQ(dialogs.calls().last().text, Translations::tr(c.message).arg(data));
        } else {
            ASSERT_EQ(launcher.commands.size(), 1);
            QStringList expected;
            // Each word is a copy, as replace() changes the string in place and the shared cases
            // must keep their placeholders.
            for (QString word : c.command)
                expected << word.replace(QStringLiteral("{bin}"), bin)
                                .replace(QStringLiteral("{file}"), data)
                                .replace(QStringLiteral("{url}"),
                                         QUrl::fromLocalFile(data).toString(QUrl::FullyEncoded));
            const QStringList started =
                QStringList(launcher.commands[0].program) + launcher.commands[0].arguments;
            // Joined with line breaks, the arguments stay apart in the comparison and in the
            // failure text: a path split at its space would show as two lines instead of one.
            EXPECT_EQ(started.join(QLatin1Char('\n')).toStdString(),
                      expected.join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(dialogs.calls().size(), 1);
        }
        EXPECT_TRUE(files.urls.isEmpty());
    }
}
