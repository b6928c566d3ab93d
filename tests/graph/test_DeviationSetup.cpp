// "Centre line deviation set-up": the heading averaged around the circle while the brake trigger has sampling
// on, typed headings checked, and Apply storing the heading and recomputing the deviation.
#include "GraphTestSupport.h"

#include "core/uNumericalEdit.h"
#include "core/uRegistryRoutines.h"
#include "graph/uDeviationSetup.h"
#include "controls/CvCompass.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(DeviationSampler, HeadingsAreAveragedAroundTheCircleAndOnlyWhileMoving)
{
    // Headings fed in at a speed well above the threshold, and the mean expected of them. An empty
    // list checks that the mean of nothing is 0 and not a division by zero.
    struct Case {
        std::vector<double> Headings;
        double Mean;
    };
    const Case cases[] = {
        {{359, 1}, 0},           // a plain mean would say 180
        {{350, 10}, 0},
        {{10, 20}, 15},
        {{90, 90, 90}, 90},
        {{270, 280}, 275},
        {{0, 180}, 0},           // opposite headings cancel: no direction
        {{}, 0},
    };
    for (const Case& c : cases) {
        TDeviationSampler sampler(0.27);
        for (double heading : c.Headings)
            EXPECT_TRUE(sampler.Add(5.0, heading));
        EXPECT_NEAR(sampler.Average(), c.Mean, 1e-9) << c.Headings.size();
        // The mean must stay below 360 even when rounding puts it a hair under north, because the
        // heading check refuses 360.
        EXPECT_LT(sampler.Average(), 360.0);
    }

    // The sampler takes a minimum speed, and the limit itself counts as moving: 0.26 is refused
    // and 0.27 taken. The refused heading leaves no trace; had the 90 been added, the mean would
    // be 95.
    TDeviationSampler sampler(0.27);
    EXPECT_FALSE(sampler.Add(0.26, 90));
    EXPECT_TRUE(sampler.Add(0.27, 100));
    EXPECT_EQ(sampler.Count(), 1);
    EXPECT_NEAR(sampler.Average(), 100, 1e-9);
}

TEST(DeviationSampler, OnlyTheTriggersOffToOnChangeCounts)
{
    // The sampler remembers the previous trigger state, so it must be given the inputs in order,
    // one call for each. A trigger held on for three samples gives one edge, and it must go off
    // before it can give another.
    TDeviationSampler sampler(0.27);
    const bool inputs[] = {false, true, true, true, false, true, false};
    const bool edges[] = {false, true, false, false, false, true, false};
    for (size_t i = 0; i < std::size(inputs); ++i)
        EXPECT_EQ(sampler.TriggerEdge(inputs[i]), edges[i]) << i;
}

TEST(DeviationSampler, TypedHeadingsFromZeroUpToButNotIncluding360)
{
    EXPECT_EQ(ParseDeviationHeading(QStringLiteral("359.99")), 359.99);
    EXPECT_EQ(ParseDeviationHeading(QStringLiteral("0")), 0.0);
    // Blanks around the number are accepted.
    EXPECT_EQ(ParseDeviationHeading(QStringLiteral(" 12.5 ")), 12.5);
    // "nan" and "inf" are in the list because Qt's number conversion reads them as numbers, so
    // being readable is not enough to pass. 360 is refused because it is the same direction as 0.
    for (const char* refused : {"360", "360.0", "1000", "-1", "", "abc", "nan", "inf"})
        EXPECT_FALSE(ParseDeviationHeading(QString::fromLatin1(refused)).has_value()) << refused;
}

// Opens the window with hooks that count or record their calls and with a sample the test can set,
// so live data can be played without a logger.
class DeviationSetupWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        // Mode and stored heading are set first because the window takes them up when it opens.
        env.globals.RealTimeMode = true;
        env.globals.DeviationHeading = 12.5;
        open();
    }
    // A closed window is freed later, by the event loop: never after its hooks' owner.
    void TearDown() override { delete window.data(); }

    // Separate from SetUp so that a test can change the mode or language and open a second window.
    // The hooks capture this fixture, so the window must not outlive it.
    void open()
    {
        TDeviationHooks hooks;
        hooks.LiveSample = [this] { return sample; };
        hooks.ResetTriggerDistance = [this] { ++resets; };
        hooks.RecalcCentreLineDeviation = [this] { ++recalcs; };
        hooks.LinkNavigator = [this](const QList<QAction*>& actions) { linked = actions; };
        window = new TDeviationSetup(env.globals, std::move(hooks));
        window->show();
        // Delivers what the window posted to itself while opening, so that tests see it in its
        // settled state.
        QCoreApplication::sendPostedEvents(window);
    }

    // The message carries no data. The window fetches the sample through the LiveSample hook, so
    // the sample has to be stored before the message is sent.
    void feed(bool trigger, double knots, double heading)
    {
        sample = {trigger, knots, heading};
        (void)sendAppMessage(window, WM_NEWLIVEDATA);
    }

    GraphTest::Environment env;
    TDeviationLiveSample sample;
    // Becomes null by itself when the window is freed, which lets tests ask whether it is gone and
    // lets TearDown delete it in either case.
    QPointer<TDeviationSetup> window;
    int resets = 0;
    int recalcs = 0;
    QList<QAction*> linked;
};

TEST_F(DeviationSetupWindow, OpensIdleWithTheStoredHeadingAndSaysNoLoggerIsConnected)
{
    // Live mode is on, but no sample has arrived yet, so the window shows the red notice while
    // sampling can already be switched on.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Centre line deviation set-up"));
    EXPECT_EQ(window->HeadingBox()->text(), QStringLiteral("12.50"));
    EXPECT_FALSE(window->AutoSampleItem()->isChecked());
    EXPECT_TRUE(window->AutoSampleItem()->isEnabled());
    EXPECT_EQ(window->InfoLabel()->text(), QStringLiteral("No ZAVO connected"));
    EXPECT_EQ(window->InfoLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(window->HeadingLabel()->text(), QStringLiteral("Enter average heading of straight ahead"));
    EXPECT_EQ(window->width(), TDeviationSetup::DesignWidth + 20);
    window->close();
}

TEST_F(DeviationSetupWindow, TheBrakeTriggerStartsAndStopsSamplingAndTheBoxShowsTheRunningMean)
{
    feed(false, 10, 200);
    EXPECT_EQ(window->InfoLabel()->text(), QStringLiteral("Press brake trigger to start sampling"));
    EXPECT_EQ(window->Sampler().Count(), 0);

    feed(true, 10, 359); // off to on: sampling starts with this sample
    EXPECT_TRUE(window->AutoSampleItem()->isChecked());
    EXPECT_TRUE(window->HeadingBox()->isReadOnly());
    EXPECT_TRUE(window->HeadingBox()->font().bold());
    EXPECT_EQ(window->HeadingLabel()->text(), QStringLiteral("Average heading"));
    EXPECT_EQ(window->InfoLabel()->text(), QStringLiteral("Press brake trigger to stop sampling"));
    feed(true, 10, 1); // held on: no second toggle
    // The trigger goes off here, but the state stays on since an off edge does not toggle. At 0.1
    // the speed is below the threshold, so the count stays at 2.
    feed(false, 0.1, 90); // standing: not averaged
    EXPECT_TRUE(window->AutoSampleItem()->isChecked());
    EXPECT_EQ(window->Sampler().Count(), 2);
    EXPECT_EQ(window->HeadingBox()->text(), QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(window->Compass()->position(), 0.0);
    // The third heading brings the mean to (-1 + 1 + 2) / 3 = 0.67.
    feed(false, 10, 2);
    EXPECT_EQ(window->HeadingBox()->text(), QStringLiteral("0.67"));

    // The press is handled before the sample is averaged: the one that starts sampling is counted,
    // the one that stops it is not, so the count stays at 3.
    feed(true, 10, 50); // the next press stops it
    EXPECT_FALSE(window->AutoSampleItem()->isChecked());
    EXPECT_FALSE(window->HeadingBox()->isReadOnly());
    EXPECT_EQ(window->Sampler().Count(), 3);

    // A silent logger says so; sampling stays as it was and goes on when samples come back.
    window->AutoSampleItem()->trigger();
    (void)sendAppMessage(window, WM_NOCOMMS);
    EXPECT_EQ(window->InfoLabel()->text(), QStringLiteral("No ZAVO connected"));
    EXPECT_TRUE(window->AutoSampleItem()->isChecked());
    feed(false, 10, 4);
    // Switching sampling on again goes on from the three headings already held, and the lost
    // connection did not clear them either.
    EXPECT_EQ(window->Sampler().Count(), 4);

    // Clearing empties the mean but leaves the window open, and the box shows 0.00, not the stored
    // heading.
    window->ClearAverageItem()->trigger();
    EXPECT_EQ(window->Sampler().Count(), 0);
    EXPECT_EQ(window->HeadingBox()->text(), QStringLiteral("0.00"));

    // A change of data source starts over, idle.
    (void)sendAppMessage(window, WM_SOURCECHANGED);
    EXPECT_FALSE(window->AutoSampleItem()->isChecked());
    // The box goes back to the stored heading; the averaged one was never applied.
    EXPECT_EQ(window->HeadingBox()->text(), QStringLiteral("12.50"));
    window->close();
}

TEST_F(DeviationSetupWindow, ApplyRefusesAHeadingOf360AndStoresAndRecomputesAnAcceptedOne)
{
    window->HeadingBox()->setText(QStringLiteral("360"));
    EXPECT_EQ(window->HeadingBox()->palette().color(QPalette::Base), QColor(Qt::red));
    // While the text is refused the box is red and the compass stands at 0.
    EXPECT_DOUBLE_EQ(window->Compass()->position(), 0.0);
    window->ApplyItem()->trigger();
    // A closed window would be freed by these events, so finding it still there shows that Apply
    // did not close it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_DOUBLE_EQ(env.globals.DeviationHeading, 12.5);
    // Both counters only go up, so a sum of 0 means that neither hook was called.
    EXPECT_EQ(resets + recalcs, 0);

    window->HeadingBox()->setText(QStringLiteral("359.99"));
    EXPECT_EQ(window->HeadingBox()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(window->Compass()->position(), 359.99);
    window->ApplyItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window); // closed and freed
    EXPECT_DOUBLE_EQ(env.globals.DeviationHeading, 359.99);
    // Read with a default of 0.0, so a heading that was not written to the registry would fail
    // here and not pass unnoticed.
    EXPECT_DOUBLE_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Options\\"), QStringLiteral("Deviation Heading"),
                                                 0.0, RegistryRead, false),
                     359.99);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(recalcs, 1);
    // The window gives the navigator an empty list as it goes, so no action of a freed window
    // stays linked.
    EXPECT_TRUE(linked.isEmpty()); // its commands left the navigator with it
}

TEST_F(DeviationSetupWindow, WithTheFileSourceTheHeadingIsTypedOnlyAndTheWholeMenuShowsInEachLanguage)
{
    // The window from SetUp was opened in live mode; the new mode shows in the windows opened
    // below.
    env.globals.RealTimeMode = false;
    for (int language : {Translations::English, Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(language);
        // The old window goes first, and the language is loaded before the next one opens, so its
        // menu texts and width are worked out in that language.
        delete window.data();
        (void)Translations::load(language);
        open();
        EXPECT_FALSE(window->AutoSampleItem()->isEnabled());
        EXPECT_TRUE(window->InfoLabel()->isHidden());
        // Every item of the menu on the bar, none behind its extension button.
        const QMenuBar* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        // The menu bar's size hint is the width its items need in the loaded language, so a window
        // at least that wide shows them in full.
        EXPECT_GE(window->width(), bar->sizeHint().width());
        window->close();
        QCoreApplication::processEvents();
    }
    (void)Translations::load(Translations::English);
}

} // namespace
