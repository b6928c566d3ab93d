// The graph's start/finish and split submenu as a user drives it (gate width typed into the item, the split
// count asked, the split names dialog), and where the graph windows go when moved or maximised.
#include "GraphTestSupport.h"

#include "core/uSnapToMonitor.h"
#include "core/uSplitFiles.h"
#include "core/uSplitNames.h"
#include "graph/uChannelSetup.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Runs a real TGraphMenu with hooks in the user's place. The text hook returns answer and the
// dialog hook passes the dialog to drive; both read the member when called, so a test may change
// it after open(). The main window pointer is copied inside open() and must be set before that
// call.
class GraphSplitItems : public ::testing::Test
{
protected:
    // The tests compare captions with English literals, so the language is fixed before a menu is
    // built.
    void SetUp() override { (void)Translations::load(Translations::English); }

    void open()
    {
        TGraphHooks hooks;
        hooks.SplitFiles = &splitFiles;
        // An empty optional plays the user cancelling the question.
        hooks.AskText = [this](const QString&, const QString&) { return answer; };
        hooks.ExecDialog = [this](QDialog& dialog) {
            ++dialogsShown;
            // Without a drive function the dialog counts as cancelled and is never run, so no
            // modal loop can hold up the test.
            return drive ? drive(dialog) : int(QDialog::Rejected);
        };
        hooks.MainWindow = mainWindow;
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
    }

    /// Opens the split submenu as the user does, so that it fills its items, and closes it again.
    QMenu* openSplitMenu()
    {
        QMenu* splits = menu->Item(QStringLiteral("TBSubmenuItem5"))->menu();
        // popup() returns at once, where exec() would wait for the menu to close. The events are
        // then processed so that the menu really opens before it is hidden.
        splits->popup(QPoint(10, 10));
        QCoreApplication::processEvents();
        splits->hide();
        return splits;
    }

    QLineEdit* widthEdit() const
    {
        // The edit sits in a widget action and is found by its object name. The result is null
        // when the item is not a widget action.
        auto* item = qobject_cast<QWidgetAction*>(menu->Item(QStringLiteral("GateWidth_Item")));
        return item ? item->defaultWidget()->findChild<QLineEdit*>(QStringLiteral("GateWidth_Edit"))
                    : nullptr;
    }

    QString widthCaption() const
    {
        auto* item = qobject_cast<QWidgetAction*>(menu->Item(QStringLiteral("GateWidth_Item")));
        return item->defaultWidget()->findChild<QLabel*>()->text();
    }

    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    // Built from env.globals, so env has to stay declared above it.
    TSplitFileService splitFiles{env.globals};
    std::optional<QString> answer;
    std::function<int(QDialog&)> drive;
    int dialogsShown = 0;
    // A test that points this at a local widget must reset menu before that widget goes out of
    // scope, as the fixture's members outlive the test body.
    QWidget* mainWindow = nullptr;
    // Declared last and so destroyed first, while the globals, the split service and the members
    // its hooks read still exist.
    std::unique_ptr<TGraphMenu> menu;
};

TEST_F(GraphSplitItems, TheSubmenuHoldsEveryGateCommand)
{
    open();
    const QList<QAction*> items = menu->Item(QStringLiteral("TBSubmenuItem5"))->menu()->actions();
    for (const char* name :
         {"SetStart_Item", "SetFinish_Item", "SetSplit_Item", "MoveSplit_Item", "DeleteSplit_Item",
          "ClearSplit_Item", "LoadSplits_Item", "SaveSplits_Item", "GateWidth_Item", "SetMaxSplits_Item",
          "SplitNames_Item", "SplitInfoOnChart_Item"})
        EXPECT_TRUE(items.contains(menu->Item(QString::fromLatin1(name)))) << name;
    // Qt takes a single ampersand in an action's text as a shortcut mark, so the text holds two to
    // show one.
    EXPECT_EQ(menu->Item(QStringLiteral("TBSubmenuItem5"))->text(),
              QStringLiteral("Start / Finish && Splits"));
    EXPECT_EQ(menu->Item(QStringLiteral("MoveSplit_Item"))->text(), QStringLiteral("Move Split (M)"));
    EXPECT_EQ(menu->Item(QStringLiteral("DeleteSplit_Item"))->text(), QStringLiteral("Delete Split (D)"));
}

TEST_F(GraphSplitItems, OpeningTheSubmenuShowsTheGateWidthAndSplitCount)
{
    // The width is kept in metres whatever the unit shown: 12.5 m reads 12.50, and 12.5 / 0.3048
    // reads 41.01 in feet.
    env.globals.SplitInfo.GateWidth = 12.5;
    ASSERT_TRUE(env.globals.SetNumberOfSplits(QStringLiteral("7")));
    open();
    openSplitMenu();
    EXPECT_EQ(widthCaption(), QStringLiteral("Gate Width (m)"));
    EXPECT_EQ(widthEdit()->text(), QStringLiteral("12.50"));
    EXPECT_EQ(menu->Item(QStringLiteral("SetMaxSplits_Item"))->text(),
              QStringLiteral("Set maximum number of splits - 7"));
    // In feet the same width shows in feet.
    env.globals.UnitsOfMeasurement.DistanceUnit = TUnitsOfMeasurement::Feet;
    // The items are filled as the submenu opens, so it is opened again to pick up the new unit.
    openSplitMenu();
    EXPECT_EQ(widthCaption(), QStringLiteral("Gate Width (f)"));
    EXPECT_EQ(widthEdit()->text(), QStringLiteral("41.01"));
}

TEST_F(GraphSplitItems, TypedGateWidthIsTakenOnEnter)
{
    struct Case {
        const char* typed;
        bool feet;
        double metres; ///< the width afterwards
    };
    // Typed feet are converted before they are stored: 100 x 0.3048 = 30.48 m. Text that is no
    // number, zero, a negative number and an empty field are refused and leave the 25 m set
    // before. No accepted row ends at 25, so that value marks the refused ones.
    const Case cases[] = {
        {"30", false, 30.0}, {"2.5", false, 2.5}, {"100", true, 30.48}, {"abc", false, 25.0},
        {"0", false, 25.0},  {"-4", false, 25.0}, {"", false, 25.0},
    };
    open();
    for (const Case& c : cases) {
        // Set again on each pass, so that a refused text is measured against 25 and not against
        // the width the row before it left.
        env.globals.SplitInfo.GateWidth = 25.0;
        env.globals.UnitsOfMeasurement.DistanceUnit =
            c.feet ? TUnitsOfMeasurement::Feet : TUnitsOfMeasurement::Metres;
        openSplitMenu();
        QLineEdit* edit = widthEdit();
        edit->clear();
        // Real key events go through the edit as typing does, and Return is what hands the text
        // over.
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_NEAR(env.globals.SplitInfo.GateWidth, c.metres, 1e-9) << c.typed;
        // A refused text gives way to the width in use.
        if (c.metres == 25.0) {
            EXPECT_EQ(edit->text(), c.feet ? QStringLiteral("82.02") : QStringLiteral("25.00")) << c.typed;
        }
    }
}

TEST_F(GraphSplitItems, MaximumNumberOfSplitsIsAsked)
{
    // A start of 20 matches no expected count, so the first row can pass only if the answer was
    // taken.
    ASSERT_TRUE(env.globals.SetNumberOfSplits(QStringLiteral("20")));
    open();
    struct Case {
        std::optional<QString> answer;
        int count;
    };
    // The rows build on each other. The 8 from the first is kept through a cancel, a number that
    // is too large and a text that is no number; then 12 is taken in spite of the blanks around
    // it.
    const Case cases[] = {{QStringLiteral("8"), 8},
                          {std::nullopt, 8},
                          {QStringLiteral("999"), 8},
                          {QStringLiteral("x"), 8},
                          {QStringLiteral(" 12 "), 12}};
    for (const Case& c : cases) {
        answer = c.answer;
        menu->Item(QStringLiteral("SetMaxSplits_Item"))->trigger();
        EXPECT_EQ(env.globals.Constants.NumberOfSplits, c.count)
            << c.answer.value_or(QStringLiteral("cancel")).toStdString();
        // The caption has to follow at once, without the submenu being opened again, and has to
        // stay as it was after a refused answer.
        EXPECT_EQ(menu->Item(QStringLiteral("SetMaxSplits_Item"))->text(),
                  QStringLiteral("Set maximum number of splits - %1").arg(c.count));
    }
}

TEST_F(GraphSplitItems, WithoutTheSplitServiceTheItemsStayDisabled)
{
    env.globals.SplitInfo.GateWidth = 25.0;
    // The hooks are left at their defaults, without a split service, which is why open() is not
    // used here.
    TGraphHooks hooks;
    menu = std::make_unique<TGraphMenu>(env.globals, hooks);
    menu->ShowGraph();
    EXPECT_FALSE(menu->Item(QStringLiteral("GateWidth_Item"))->isEnabled());
    EXPECT_FALSE(menu->Item(QStringLiteral("SetMaxSplits_Item"))->isEnabled());
    // Called directly, past the disabled item: the method itself must also leave the width alone.
    menu->SetGateWidth(QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(env.globals.SplitInfo.GateWidth, 25.0);
}

TEST_F(GraphSplitItems, SplitNamesDialogRenamesOnOkOnly)
{
    ASSERT_TRUE(env.globals.SetNumberOfSplits(QStringLiteral("4")));
    const QString oldName = env.globals.SplitInfo.Splits[2].Name;
    open();
    int edits = 0;
    drive = [&edits](QDialog& dialog) {
        // A cast to a reference throws for any other kind of dialog, so the wrong one fails the
        // test instead of being driven.
        auto& names = dynamic_cast<TSetSplitNames&>(dialog);
        // Edits are numbered from 1 and NameEdit gives null past the last, which ends the count at
        // the 4 splits set above.
        for (int n = 1; names.NameEdit(n); ++n)
            ++edits;
        names.NameEdit(2)->clear();
        QTest::keyClicks(names.NameEdit(2), QStringLiteral("Hairpin"));
        QTest::mouseClick(names.Buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        // The dialog's own event loop is not entered. The click settles the result, and it is
        // returned as exec() would have returned it.
        return dialog.result();
    };
    menu->Item(QStringLiteral("SplitNames_Item"))->trigger();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(edits, 4);
    EXPECT_EQ(env.globals.SplitInfo.Splits[2].Name, oldName);

    drive = [](QDialog& dialog) {
        auto& names = dynamic_cast<TSetSplitNames&>(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Split Names"));
        names.NameEdit(2)->clear();
        QTest::keyClicks(names.NameEdit(2), QStringLiteral("Hairpin"));
        QTest::mouseClick(names.Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return dialog.result();
    };
    menu->Item(QStringLiteral("SplitNames_Item"))->trigger();
    EXPECT_EQ(env.globals.SplitInfo.Splits[2].Name, QStringLiteral("Hairpin"));
    // The expected name is split 2's old one with its last character changed to 1, which holds
    // because the default names differ only in their closing number. It shows that OK left the
    // untouched neighbour as it was.
    EXPECT_EQ(env.globals.SplitInfo.Splits[1].Name, oldName.left(oldName.size() - 1) + QLatin1Char('1'));
}

TEST_F(GraphSplitItems, SplitNamesAfterTheTableShrankWritesOnlyWhatExists)
{
    ASSERT_TRUE(env.globals.SetNumberOfSplits(QStringLiteral("5")));
    // The dialog makes its five edits from the table as it is now; the table then shrinks beneath
    // it, and edit 5 no longer has an entry to write to.
    TSetSplitNames dialog(env.globals.SplitInfo, 5);
    ASSERT_TRUE(env.globals.SetNumberOfSplits(QStringLiteral("2")));
    dialog.NameEdit(5)->setText(QStringLiteral("gone"));
    dialog.NameEdit(1)->setText(QStringLiteral("first"));
    dialog.WriteNames();
    // Splits count from 1 and entry 0 is there as well, so two splits make three entries. Writing
    // the names must not grow the table again.
    EXPECT_EQ(env.globals.SplitInfo.Splits.size(), 3u);
    EXPECT_EQ(env.globals.SplitInfo.Splits[1].Name, QStringLiteral("first"));
}

TEST_F(GraphSplitItems, GraphWindowsSnapToEachOtherAndMaximiseBelowTheMainWindow)
{
    QWidget main;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A strip 100 pixels high along the top leaves the rest of the screen for the graph windows.
    main.setGeometry(area.left(), area.top(), area.width(), 100);
    main.show();
    mainWindow = &main;
    open();
    TGraphChart* chart = menu->Chart();
    TGraphGrid* grid = menu->Grid();
    chart->setGeometry(area.left() + 200, area.top() + 300, 600, 300);
    QCoreApplication::processEvents();
    // Dropped 12 pixels right of and 9 pixels below the chart's bottom-left corner: it sits right under it.
    const QRect chartFrame = chart->frameGeometry();
    // QRect::bottom() is the last row inside the rectangle, so the 1 steps to the first row
    // beneath it and the 9 is the real gap.
    grid->move(chartFrame.left() + 12, chartFrame.bottom() + 1 + 9);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->frameGeometry().topLeft(), QPoint(chartFrame.left(), chartFrame.bottom() + 1));
    // Far from everything it stays where it was put.
    grid->move(area.left() + 450, area.top() + 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->frameGeometry().topLeft(), QPoint(area.left() + 450, area.top() + 250));

    chart->showMaximized();
    QCoreApplication::processEvents();
    // Worked out from the main window's outer frame, so its title bar and borders count as
    // covered.
    const QRect below = MaximisedBelow(main.frameGeometry(), main.screen()->availableGeometry());
    EXPECT_EQ(chart->frameGeometry(), below);
    // The map keeps itself square, the grid takes the whole area too.
    grid->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->frameGeometry(), below);
    // The menu was given a pointer to the local main window, so it has to go before that widget
    // does.
    menu.reset();
}

TEST_F(GraphSplitItems, ChannelSetupOpensMaximisedBelowTheMainWindow)
{
    QWidget main;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    main.setGeometry(area.left(), area.top(), area.width(), 120);
    main.show();
    mainWindow = &main;
    env.fillRun(1, 100, 10.0, [](int i) { return 30.0 + i % 10; });
    // Filled from inside drive while the dialog is on the screen, because the test has no hold on
    // the dialog once the trigger returns.
    QRect shown;
    drive = [&shown](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<TChannelSetup*>(&dialog), nullptr);
        // show() puts the dialog up without a modal loop, and processing the events lets it reach
        // its final place before the frame is read.
        dialog.show();
        QCoreApplication::processEvents();
        shown = dialog.frameGeometry();
        return int(QDialog::Rejected);
    };
    open();
    menu->Item(QStringLiteral("ChannelSetup_Item"))->trigger();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(shown, MaximisedBelow(main.frameGeometry(), main.screen()->availableGeometry()));
    menu.reset();
}

} // namespace
