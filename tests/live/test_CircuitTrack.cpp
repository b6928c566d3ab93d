// The circuit-track window driven as a user and the lap-timing controller drive it: samples of the simulated
// circuit, the gate keys, the zoom panel, the popup menu, background picture, print and export.
#include "live/uCircuitTrack.h"

#include "core/uGateCrossing.h"
#include "platform/AppMessages.h"
#include "platform/Printing.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedCircuit.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace
{
// Feeds positions given in metres through one path: the fixture turns them into minutes of arc,
// pushes them into the position history and hands them to the window, which stores, fits and plots
// them. Gates take their line from that same history and are written to the shared globals, from
// where the markers are read back. Hooks count what the window reports to its owner, and scripted
// dialogs stand in for message boxes and file choosers. The point limit is static and outlives a
// window, so it is reset around the tests. Order matters: origin and split storage must exist
// before samples or gates mean anything.
constexpr double Latitude0 = 3120.0, Longitude0 = 61.0;

// Positions go through minutes of arc and back: metres come out within a micrometre.
void expectSpan(const TAxisSpan& span, double lower, double upper)
{
    EXPECT_NEAR(span.Lower, lower, 1e-6);
    EXPECT_NEAR(span.Upper, upper, 1e-6);
}

// Gives each test a fresh window with an origin set, room for the splits and an empty history.
// Tests change globals directly, and the window sees it because it works on the same object.
class CircuitTrackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        globals.RealTimeMode = true;
        // Assigns just the origin part of SplitInfo through its base class, so the gates held
        // beside it are left alone.
        static_cast<TTrackOrigin&>(globals.SplitInfo) = trackOriginAt(Latitude0, Longitude0);
        // One record more than there are splits, because splits are numbered from 1 and index 0
        // stays unused.
        globals.SplitInfo.Splits.assign(std::size_t(globals.Constants.NumberOfSplits) + 1, TSplitRecord());
        // The limit is shared by all track windows; a value of 30 left by one test would make the
        // next one drop points early.
        TCircuitTrack::PointLimit() = TTrackPointLimit();
        TCircuitTrackHooks hooks;
        hooks.History = &history;
        hooks.GatesChanged = [this] { ++gatesChanged; };
        hooks.CloseLapTiming = [this] { ++closeAsked; };
        // The hooks point into this fixture, so the window must not outlive the fixture's other
        // members.
        track = std::make_unique<TCircuitTrack>(globals, hooks);
    }
    // Puts the shared limit back even when a test stops early at a failed ASSERT.
    void TearDown() override { TCircuitTrack::PointLimit() = TTrackPointLimit(); }

    // One sample at (east, north) metres from the origin, as the controller hands it over.
    void sampleAt(double east, double north, int satellites = 8, double speedKnots = 30, double heading = 0)
    {
        TTrackSample s;
        s.Satellites = satellites;
        s.SpeedKnots = speedKnots;
        s.Heading = heading;
        // One minute of latitude is taken as 1853 m, so 20 m north adds 20 / 1853, about 0.0108
        // minutes.
        s.Latitude = Latitude0 + north / 1853;
        // Longitude grows westwards here, hence the minus for east. Dividing by LongitudeScale
        // undoes the narrowing of a longitude minute away from the equator, which the window
        // multiplies in again.
        s.Longitude = Longitude0 - east / 1853 / globals.SplitInfo.LongitudeScale;
        s.BytesWaiting = bytesWaiting;
        s.SampleBytes = 11;
        // Pushed before the window sees the sample, so a gate set right afterwards starts from
        // this position. It is pushed whatever the satellite count or speed.
        history.Push(s.Latitude, s.Longitude);
        track->AddTrackPoint(s, previousTickTime);
    }
    // Eleven samples driving north, so that a gate can be set.
    void driveNorth(double fromNorth = 0)
    {
        // Fills the history completely, 2 m apart: from 0 the oldest position lies at 0 m and the
        // newest at 20 m north. Any earlier positions are pushed out.
        for (int i = 0; i < TPositionHistory::Size; ++i)
            sampleAt(0, fromNorth + 2.0 * i);
    }
    void key(QWidget& target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Takes the target widget as an argument so that tests can send the same key to the
        // window, the plot or the zoom bar.
        QTest::keyClick(&target, k, modifiers);
    }
    [[nodiscard]] QList<quint32> markerColours() const
    {
        QList<quint32> colours;
        // Keeps the order of the markers, so comparing the list also checks which gate comes
        // first.
        for (const TGateMarker& marker : track->GateMarkersShown())
            colours.append(marker.Colour);
        return colours;
    }

    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TPositionHistory history;
    double previousTickTime = 0;
    qint64 bytesWaiting = 0;
    int gatesChanged = 0;
    int closeAsked = 0;
    ScriptedDialogs dialogs;
    // Declared last and therefore destroyed first, while globals, history and the counters its
    // hooks refer to still exist.
    std::unique_ptr<TCircuitTrack> track;
};
} // namespace

TEST_F(CircuitTrackTest, FewSatellitesBreakTheLineAndTheNextPointStartsAPiece)
{
    sampleAt(0, 0);
    sampleAt(10, 0);
    EXPECT_EQ(track->PositionSeries().dataCount(), 1);
    // Two satellites are too few for a position. The sample is not stored, so the size stays at 2
    // until a good one arrives.
    sampleAt(20, 0, 2);
    ASSERT_EQ(track->Points().Size(), 2u);
    sampleAt(30, 0);
    // The good sample adds two entries, a NaN at index 2 that cuts the line and the point itself
    // at index 3.
    ASSERT_EQ(track->Points().Size(), 4u);
    EXPECT_TRUE(std::isnan(track->Points().At(2).x()));
    EXPECT_NEAR(track->Points().At(3).x(), 30, 1e-6);
    // The line restarts without a position marker; the next point has one again.
    EXPECT_EQ(track->PositionSeries().dataCount(), 0);
    sampleAt(40, 0);
    EXPECT_EQ(track->PositionSeries().dataCount(), 1);
    // The plotted series holds the break as well: two points, the NaN and two more points make 5.
    EXPECT_EQ(track->TrackSeries().dataCount(), 5);
}

TEST_F(CircuitTrackTest, NoPointWithoutOriginOrWhileStandingWithUpdateOnlyWhenMoving)
{
    // Without an origin there is nothing to measure metres from, so the sample is dropped instead
    // of being stored at a wrong place.
    globals.SplitInfo.OriginSet = false;
    sampleAt(0, 0);
    EXPECT_EQ(track->Points().Size(), 0u);
    globals.SplitInfo.OriginSet = true;
    track->UpdateOnlyWhenMovingItem().trigger();
    // The limit for standing still lies between the two speeds tried: 0.2 knots is ignored and 0.3
    // knots is stored.
    sampleAt(0, 0, 8, 0.2);
    EXPECT_EQ(track->Points().Size(), 0u);
    sampleAt(0, 0, 8, 0.3);
    EXPECT_EQ(track->Points().Size(), 1u);
}

TEST_F(CircuitTrackTest, TheTrackIsFittedSquare)
{
    sampleAt(0, 0);
    // East spans 400 m and north 100 m. The missing 300 m are shared out, 150 below 0 and 150
    // above 100, so north runs from -150 to 250.
    sampleAt(400, 100);
    expectSpan(track->Axes().East, 0, 400);
    EXPECT_NEAR(track->Axes().North.Lower, -150, 1e-6);
    EXPECT_NEAR(track->Axes().North.Upper, 250, 1e-6);
    // Checks the axis of the plot too, since the computed axes could be right without ever having
    // been passed on.
    EXPECT_NEAR(track->Plot().yAxis->range().lower, -150, 1e-6);
}

TEST_F(CircuitTrackTest, NothingIsRedrawnWhileRepaintingIsBlocked)
{
    sampleAt(0, 0);
    track->SetRepaintAllowed(false);
    sampleAt(10, 10);
    sampleAt(20, 20);
    // The plot still holds the one point drawn before blocking, while the store below has taken
    // all three. Blocking holds back drawing, not recording.
    EXPECT_EQ(track->TrackSeries().dataCount(), 1);
    EXPECT_EQ(track->Points().Size(), 3u);
    track->SetRepaintAllowed(true);
    // The first sample after the block brings the plot up to date with everything stored
    // meanwhile, not just with its own point.
    sampleAt(30, 30);
    EXPECT_EQ(track->TrackSeries().dataCount(), 4);
    expectSpan(track->Axes().East, 0, 30);
}

TEST_F(CircuitTrackTest, TheTrackRollsAtThePointLimit)
{
    // A serial backlog far beyond two samples keeps the limit where it is: the track rolls at 30 points.
    TCircuitTrack::PointLimit().SetLimit(30);
    // At 25 bytes a sample, 1000 waiting bytes are 950 more than two samples. That excess is not
    // smaller than the limit of 30, so the limit is kept instead of being lowered.
    bytesWaiting = 1000;
    for (int i = 0; i < 200; ++i)
        sampleAt(i, 0);
    // The two bounds leave room for dropping ten points at once: 31 points, one over the limit,
    // become 21.
    EXPECT_LE(track->Points().Size(), 31u);
    EXPECT_GE(track->Points().Size(), 21u);
    // The newest point must survive the trimming, since the oldest are the ones to go.
    EXPECT_NEAR(track->Points().At(track->Points().Size() - 1).x(), 199, 1e-6);
    EXPECT_EQ(TCircuitTrack::PointLimit().UpperBound(), 12000); // the logger's bound at 20 Hz

    // Without a backlog it grows back by one point per sample.
    bytesWaiting = 0;
    for (int i = 200; i < 300; ++i)
        sampleAt(i, 0);
    // 100 samples without a backlog add one each: 30 + 100 = 130.
    EXPECT_EQ(TCircuitTrack::PointLimit().Limit(), 130);
    EXPECT_GE(track->Points().Size(), 120u);
}

TEST_F(CircuitTrackTest, GateKeysSetAndClearGatesOnlyWithTheTrackOrigin)
{
    track->show();
    driveNorth();
    // Space sets the start/finish gate from the eleven positions just driven. With Shift it sets
    // the separate finish gate, and S takes the next free split.
    key(*track, Qt::Key_Space);
    EXPECT_EQ(markerColours(), QList<quint32>({0x00FF00}));
    key(track->Plot(), Qt::Key_Space, Qt::ShiftModifier);
    key(track->Plot(), Qt::Key_S);
    // Sent to the slider in the zoom panel, because the gate keys must work whichever child widget
    // has the focus.
    key(*track->ZoomPanel().findChild<QSlider*>(QStringLiteral("ZoomBar")), Qt::Key_S);
    EXPECT_EQ(markerColours(), QList<quint32>({0x00FF00, 0xFF0000, 0x0000FF, 0x0000FF}));
    EXPECT_EQ(gatesChanged, 4);
    // Point 1 of a gate is the newest position, 20 m north, and point 2 the oldest, at the origin.
    // The two together carry the driving direction.
    EXPECT_NEAR(globals.SplitInfo.StartFinish.Latitude1, Latitude0 + 20.0 / 1853, 1e-9);
    EXPECT_NEAR(globals.SplitInfo.StartFinish.Latitude2, Latitude0, 1e-9);

    // C clears the splits and leaves the start/finish and finish gates standing.
    key(*track, Qt::Key_C);
    EXPECT_EQ(markerColours(), QList<quint32>({0x00FF00, 0xFF0000}));
    EXPECT_FALSE(globals.SplitInfo.Splits[1].IsSet());

    globals.SplitInfo.OriginSet = false;
    // Emptied by hand so that the check after the key press can tell a refused gate from the one
    // set earlier.
    globals.SplitInfo.StartFinish = TSplitRecord();
    key(*track, Qt::Key_Space);
    EXPECT_FALSE(globals.SplitInfo.StartFinish.IsSet());
    // Closing does not depend on the origin. The window passes the request to its owner through
    // the CloseLapTiming hook.
    key(*track, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(closeAsked, 1);
    // A missing origin refuses the gate silently, unlike too few positions or standing still,
    // which bring up a message.
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(CircuitTrackTest, AGateIsRefusedWithAMessageUntilThereIsADirection)
{
    track->show();
    // Five positions are fewer than the eleven a gate needs, so there is no tenth sample back to
    // run it from.
    for (int i = 0; i < 5; ++i)
        sampleAt(0, 2.0 * i);
    key(*track, Qt::Key_Space);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().at(0).text, Translations::tr("IDS_GATEFEWPOSITIONS"));
    // Eleven equal positions push the five moving ones out of the history. Newest and oldest now
    // coincide and give no direction.
    for (int i = 0; i < TPositionHistory::Size; ++i)
        sampleAt(0, 10);
    key(*track, Qt::Key_S);
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls().at(1).text, Translations::tr("IDS_GATENOTMOVING"));
    EXPECT_FALSE(globals.SplitInfo.StartFinish.IsSet());
    EXPECT_FALSE(globals.SplitInfo.Splits[1].IsSet());
    // A refused gate must not be reported to the owner as a change.
    EXPECT_EQ(gatesChanged, 0);
}

TEST_F(CircuitTrackTest, SetSplitWithEverySplitSetChangesNothing)
{
    globals.Constants.NumberOfSplits = 2;
    driveNorth();
    EXPECT_EQ(track->SetSplitGate(), TGateResult::Set);
    EXPECT_EQ(track->SetSplitGate(), TGateResult::Set);
    const TSplitInfo before = globals.SplitInfo;
    // Drives on from 100 m so that a gate wrongly overwritten would show a different latitude; at
    // the same place it would pass unnoticed.
    driveNorth(100);
    EXPECT_EQ(track->SetSplitGate(), TGateResult::NoFreeSplit);
    EXPECT_EQ(globals.SplitInfo.Splits[2].Latitude1, before.Splits[2].Latitude1);
    // Counts the two gates that were set; the refused third call does not reach the hook.
    EXPECT_EQ(gatesChanged, 2);
}

TEST_F(CircuitTrackTest, ZoomPanelButtonsKeypadAndAutoCentre)
{
    track->show();
    EXPECT_FALSE(track->ZoomPanel().isVisible());
    sampleAt(120, -40);
    // Manual scale is what brings up the zoom panel. Auto centre decides whether the view follows
    // the position or keeps its centre.
    track->SetManualScale(true);
    track->SetAutoCentre(true);
    ASSERT_TRUE(track->ZoomPanel().isVisible());
    EXPECT_EQ(track->ZoomPanel().height(), 54);
    auto* plus = track->ZoomPanel().findChild<QPushButton*>(QStringLiteral("ZoomIn"));
    auto* minus = track->ZoomPanel().findChild<QPushButton*>(QStringLiteral("ZoomOut"));
    // The bar already stands at its lowest position, so zooming in further must leave it at 0
    // instead of going negative.
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(track->ZoomPosition(), 0);
    QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_EQ(track->ZoomPosition(), 1);
    key(*track, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(track->ZoomPosition(), 0);
    // Nine steps from 0 reach position 9, a half range of 100 m. Around (120, -40) this gives 20
    // to 220 east and -140 to 60 north.
    for (int i = 0; i < 9; ++i)
        key(track->Plot(), Qt::Key_Minus, Qt::KeypadModifier);
    ASSERT_EQ(track->ZoomPosition(), 9);
    expectSpan(track->Axes().East, 20, 220);
    expectSpan(track->Axes().North, -140, 60);
    // Thirty clicks from position 9 would lead to 39, but the bar stops at 21, its largest half
    // range of 5000 m.
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_EQ(track->ZoomPosition(), 21);

    // Each new position is centred while "Auto Centre" is on.
    sampleAt(1000, 0);
    expectSpan(track->Axes().East, -4000, 6000);
    // Without it the bar keeps the centre and the track does not follow.
    track->SetAutoCentre(false);
    // Position 3 means 1 m to either side. The centre stays at 1000, where the last centred sample
    // left it, hence 999 to 1001.
    track->SetZoomPosition(3);
    expectSpan(track->Axes().East, 999, 1001);
    sampleAt(2000, 0);
    expectSpan(track->Axes().East, 999, 1001);
    EXPECT_TRUE(track->Plot().interactions().testFlag(QCP::iRangeDrag));

    track->SetManualScale(false);
    EXPECT_FALSE(track->ZoomPanel().isVisible());
    EXPECT_FALSE(track->Plot().interactions().testFlag(QCP::iRangeDrag));
    // Back in automatic scale the axes fit every stored point again, from the first at 120 to the
    // last at 2000, including those outside the manual view.
    expectSpan(track->Axes().East, 120, 2000);
    // The keypad zooms only while the panel shows.
    EXPECT_FALSE(track->HandleKey(Qt::Key_Minus, Qt::KeypadModifier));
}

TEST_F(CircuitTrackTest, HeadingArrowPointsAlongTheHeading)
{
    track->resize(400, 400);
    track->show();
    sampleAt(0, 0, 8, 30, 90);
    // The sample carries a heading, but showing the direction is off until asked for.
    EXPECT_FALSE(track->HeadingArrow().visible());
    track->SetShowDirection(true);
    sampleAt(10, 0, 8, 30, 90);
    ASSERT_TRUE(track->HeadingArrow().visible());
    // Divided as integers, like the expected arrow length: a plot height of 390 would give 19, not
    // 19.5.
    const double length = track->Plot().height() / 20;
    // The end is measured from the arrow's own start, not from the map origin. Heading counts
    // clockwise from north, so 90 degrees points east and leaves no north part.
    EXPECT_NEAR(track->HeadingArrow().end->coords().x(), length, 1e-9);
    EXPECT_NEAR(track->HeadingArrow().end->coords().y(), 0, 1e-9);
    EXPECT_EQ(track->HeadingArrow().pen().color(), QColor(Qt::red));
    sampleAt(20, 0, 2);
    // The first point after a break has no position marker, and the arrow hides along with it.
    sampleAt(30, 0);
    EXPECT_FALSE(track->HeadingArrow().visible()); // no position shown after a break
}

TEST_F(CircuitTrackTest, NoCommsEmptiesTheTrackAndUnitsRetitleTheAxes)
{
    sampleAt(0, 0);
    sampleAt(50, 50);
    sendAppMessage(track.get(), WM_NOCOMMS);
    EXPECT_EQ(track->Points().Size(), 0u);
    // The axes must fall back to their defaults as well, or the empty plot would keep the range of
    // the lost track.
    EXPECT_EQ(track->Axes(), TMapAxes());
    EXPECT_EQ(track->TrackSeries().dataCount(), 0);

    sampleAt(50, 50);
    globals.UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Feet);
    sendAppMessage(track.get(), WM_UNITSCHANGED);
    // The stored points are in metres. Keeping them beside new ones in feet would mix two scales
    // in one line, so the track starts afresh.
    EXPECT_EQ(track->Points().Size(), 0u);
    EXPECT_EQ(track->PositionSeries().dataCount(), 0);
    EXPECT_EQ(track->Plot().xAxis->label(), QStringLiteral("feet"));
    EXPECT_EQ(track->Plot().yAxis->label(), QStringLiteral("feet"));
    sampleAt(0, 100);
    // 100 m are 100 / 1853 minutes, and at 6079 feet a minute this makes about 328.06 feet.
    EXPECT_NEAR(track->Points().At(0).y(), 100.0 / 1853 * 6079, 1e-6);
}

TEST_F(CircuitTrackTest, TheWindowStaysSquare)
{
    track->show();
    track->resize(500, 300);
    // The shorter side wins, whichever it is: 500 by 300 becomes 300 by 300, and below 200 by 260
    // becomes 200 by 200.
    EXPECT_EQ(track->size(), QSize(300, 300));
    track->resize(200, 260);
    EXPECT_EQ(track->size(), QSize(200, 200));
}

TEST_F(CircuitTrackTest, RightClickOpensThePopupMenu)
{
    track->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(track.get()));
    // The menu has to open without waiting for a choice; otherwise this call would not return and
    // the checks below could not run while it shows.
    QTest::mouseClick(&track->Plot(), Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_TRUE(track->PopupMenu().isVisible());
    QStringList captions;
    for (QAction* item : track->PopupMenu().actions())
        captions << item->text();
    EXPECT_EQ(captions, QStringList({"Background Image", "Clear", "Update Only When Moving"}));
    // An open popup holds mouse and keyboard input for the application, so it is closed before the
    // test ends.
    track->PopupMenu().hide();
}

TEST_F(CircuitTrackTest, BackgroundPictureLoadsAndABadFileKeepsIt)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("map.png"));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(picture));
    // Answers the file chooser in advance; it must be queued before the menu item opens the
    // chooser.
    dialogs.pushPath(picture);
    track->PopupMenu().actions().at(0)->menu()->actions().at(0)->trigger();
    EXPECT_TRUE(track->HasBackground());

    QFile bad(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The name ends in png but the content is no image, so the failure comes from decoding and not
    // from a missing file.
    bad.write("not a picture");
    bad.close();
    EXPECT_FALSE(track->LoadBackground(bad.fileName()));
    // The earlier picture must stay, so it may be replaced only once the new one has loaded.
    EXPECT_TRUE(track->HasBackground());
    EXPECT_EQ(dialogs.calls().last().kind, MessageKind::Error);

    // The submenu's second entry removes the picture; its first was used above to load one.
    track->PopupMenu().actions().at(0)->menu()->actions().at(1)->trigger();
    EXPECT_FALSE(track->HasBackground());
}

TEST_F(CircuitTrackTest, OverlayLineTakesItsPointsWidthAndColour)
{
    // The overlay is a series of its own, apart from the track: no sample has been added here, yet
    // it has three points.
    track->SetOverlay({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(track->OverlaySeries().dataCount(), 3);
    track->SetOverlayLineWidth(3);
    track->SetOverlayColour(Qt::magenta);
    EXPECT_EQ(track->OverlayLineWidth(), 3);
    EXPECT_EQ(track->OverlayColour(), QColor(Qt::magenta));
    track->ClearOverlay();
    EXPECT_EQ(track->OverlaySeries().dataCount(), 0);
}

TEST_F(CircuitTrackTest, ExportWritesThePictureAndTellsAFailure)
{
    QTemporaryDir dir;
    track->resize(300, 300);
    // The window is never shown in this test, so export has to draw the chart without relying on a
    // screen.
    driveNorth();
    const QString png = dir.filePath(QStringLiteral("track.png"));
    EXPECT_EQ(track->ExportChartTo(png), QString());
    // Reads the file back as an image, which proves more than its existence would.
    EXPECT_FALSE(QImage(png).isNull());
    const QString pdf = dir.filePath(QStringLiteral("track.pdf"));
    dialogs.pushPath(pdf);
    EXPECT_TRUE(track->ExportChart());
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The same export call writes PDF here, chosen by the file name; a PDF file starts with these
    // four characters.
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));

    // The folder does not exist, so the file cannot be created. Export must return false and warn
    // the user.
    dialogs.pushPath(dir.filePath(QStringLiteral("missing/track.png")));
    EXPECT_FALSE(track->ExportChart());
    EXPECT_EQ(dialogs.calls().last().kind, MessageKind::Warning);
}

TEST_F(CircuitTrackTest, PrintMapPrintsOneLandscapePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
    // Starts as portrait so that the check below fails unless the chooser was really handed a
    // landscape printer.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Takes the place of the print dialog and sends the page to a PDF file. It captures local
    // variables by reference, so the old chooser must be back before they go.
    const Printing::Chooser before = Printing::setChooser([&](QPrinter& printer, QWidget*, bool) {
        orientation = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    driveNorth();
    EXPECT_TRUE(track->PrintMap());
    Printing::setChooser(before);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_GT(QFileInfo(pdf).size(), 500);

    // A chooser that returns false acts as a cancelled dialog, and PrintMap has to report that
    // nothing was printed.
    Printing::setChooser([](QPrinter&, QWidget*, bool) { return false; });
    EXPECT_FALSE(track->PrintMap());
    Printing::setChooser(before);
}

TEST_F(CircuitTrackTest, TheSimulatedCircuitDrawsAClosedTrackWithBreaks)
{
    SimulatedCircuit::TOptions options;
    options.Laps = 1;
    const QList<SimulatedCircuit::TSample> drive = SimulatedCircuit::Drive(options);
    // Raised so that rolling cannot cut away part of the lap, and with it breaks that are counted
    // below.
    TCircuitTrack::PointLimit().SetLimit(20000);
    TCircuitTrack::PointLimit().SetUpperBound(20000);
    // Looking at it: CIRCUIT_TRACK_SHOW_MS keeps the window on screen with gates, overlay and heading.
    const int showMs = qEnvironmentVariableIntValue("CIRCUIT_TRACK_SHOW_MS");
    if (showMs > 0)
        track->show();
    int breaks = 0;
    bool wasGap = false;
    for (const SimulatedCircuit::TSample& s : drive) {
        TTrackSample sample;
        sample.Satellites = s.Satellites;
        sample.SpeedKnots = s.SpeedKnots;
        sample.Heading = s.Heading;
        sample.Latitude = s.Latitude;
        sample.Longitude = s.Longitude;
        // A run of weak samples counts as one break, and only once a good sample follows:
        // satellites 8, 2, 2, 8 give one. This matches the window, which adds its NaN with the
        // next good point.
        if (s.Satellites < 3)
            wasGap = true;
        else if (wasGap)
            ++breaks, wasGap = false;
        track->AddTrackPoint(sample, previousTickTime);
    }
    std::size_t nans = 0;
    for (std::size_t i = 0; i < track->Points().Size(); ++i)
        nans += std::isnan(track->Points().At(i).x()) ? 1 : 0;
    EXPECT_EQ(nans, std::size_t(breaks));
    // A circle of 120 m around the centre, which lies 0 m from the origin.
    EXPECT_NEAR(track->Axes().East.Upper - track->Axes().East.Lower, 240, 5);
    // The diameter is 2 * 120 = 240 m; the 5 m of tolerance allow for samples that miss the
    // outermost points.
    EXPECT_NEAR(track->Axes().North.Upper - track->Axes().North.Lower, 240, 5);

    if (showMs > 0) {
        // The loop above did not fill the history. Eleven samples are exactly one full history, so
        // each gate takes its direction from its own stretch of the lap.
        for (const SimulatedCircuit::TSample& s : drive.mid(60, 11))
            history.Push(s.Latitude, s.Longitude);
        track->SetStartFinishGate(false);
        for (const SimulatedCircuit::TSample& s : drive.mid(200, 11))
            history.Push(s.Latitude, s.Longitude);
        track->SetSplitGate();
        std::vector<QPointF> overlay;
        // Steps of 5 degrees, with 72 repeating 0 to close the ring. At 128 m it lies 8 m outside
        // the driven circle, so both lines can be seen.
        for (int i = 0; i <= 72; ++i)
            overlay.emplace_back(128 * std::cos(i * M_PI / 36), 128 * std::sin(i * M_PI / 36));
        track->SetOverlay(overlay);
        track->SetShowDirection(true);
        const SimulatedCircuit::TSample& last = drive.at(drive.size() - 60);
        // The arrow is drawn with a new sample, so one more is added after switching the direction
        // on.
        track->AddTrackPoint(TTrackSample{8, 50, last.Heading, last.Latitude, last.Longitude}, previousTickTime);
        QTest::qWait(showMs);
    }
}

TEST_F(CircuitTrackTest, OpensBelowTheMainWindowSquareAndWithinTheWorkArea)
{
    QWidget main;
    main.setGeometry(0, 0, 800, 100);
    main.show();
    TCircuitTrackHooks hooks;
    hooks.MainWindow = &main;
    // Size and place are settled on construction; the window is measured without being shown.
    TCircuitTrack below(globals, hooks);
    const QRect work = main.screen()->availableGeometry();
    EXPECT_EQ(below.width(), below.height());
    // Being square, the window is held by the smaller limit: a work area of 1920 by 1080 allows
    // 1440 by 810, so at most 810 a side.
    EXPECT_LE(below.width(), work.width() * 3 / 4);
    EXPECT_LE(below.height(), work.height() * 3 / 4);
    EXPECT_EQ(below.geometry().left(), work.left());
    EXPECT_GE(below.geometry().top(), main.frameGeometry().bottom());
    EXPECT_LE(below.geometry().bottom(), work.bottom());
}

TEST_F(CircuitTrackTest, TextsFollowTheLanguage)
{
    ASSERT_TRUE(Translations::load(Translations::French));
    // The message changes the window's texts, while the unit names follow the language in Options,
    // which is still unchanged here.
    sendAppMessage(track.get(), WM_LANGUAGECHANGED, Translations::French);
    EXPECT_EQ(track->windowTitle(), QStringLiteral("Tracé du circuit"));
    EXPECT_EQ(track->Plot().xAxis->label(), QStringLiteral("metres")); // the unit name follows the option
    globals.Options.SetLanguage(1);
    sendAppMessage(track.get(), WM_LANGUAGECHANGED, Translations::French);
    EXPECT_EQ(track->Plot().xAxis->label(), QStringLiteral("m\u00e8tres"));
    (void)Translations::load(Translations::English);
}

TEST_F(CircuitTrackTest, SnapsToTheSplitTimesWindowFirst)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget splitTimes;
    // Leaves enough free space on the left for the 250 pixel window and its gap.
    splitTimes.setGeometry(area.left() + 600, area.top() + 300, 200, 200);
    splitTimes.show();
    TCircuitTrackHooks hooks;
    hooks.SplitTimesWindow = [&splitTimes] { return &splitTimes; };
    TCircuitTrack beside(globals, hooks);
    beside.show();
    beside.resize(250, 250);
    // Lets the show and resize events run first, so that the frame width used below is the final
    // one.
    QCoreApplication::processEvents();
    // Dropped 12 pixels short of the split times' left edge, tops 7 pixels apart: it sits right beside it.
    const QRect other = splitTimes.frameGeometry();
    beside.move(other.left() - beside.frameGeometry().width() - 12, other.top() + 7);
    QCoreApplication::processEvents();
    // QRect::right() is the last column inside the rectangle, so touching windows differ by 1.
    EXPECT_EQ(beside.frameGeometry().right() + 1, other.left());
    EXPECT_EQ(beside.frameGeometry().top(), other.top());
}
