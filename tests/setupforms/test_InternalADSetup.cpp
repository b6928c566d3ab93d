// The internal A/D set-up against the simulated logger on a pty: the record read and written through the
// link, the live value polled, and requests that wait for the poll.
#include "setupforms/uInternalADSetup.h"
#include "setupforms/uIntADCalResults.h"

#include "link/LinkOverPty.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"
#include "support/SimulatedInternalAD.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

namespace
{
constexpr int Channel = 2;
// Records lie 43 bytes apart from 3940, so channel 2 starts at 3940 + 86 = 4026.
constexpr std::uint32_t RecordAddress = 3940 + 43 * Channel;

// A test sets what `ad` reports, drives the window through its widgets, and then checks the
// simulator's memory, the request count or the recorded dialogs.
class InternalADSetupTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        // The fields show and read numbers in the default locale, so the texts expected below,
        // such as 2.5, need one with a decimal point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ad.setRecord(Channel, SimulatedInternalAD::record(2.5f, -1.0f, "Oil", "bar"));
        // Each channel gets its own value, so a window that polled a channel other than 2 would
        // not show 1.5.
        ad.Values = {0.5f, 1.0f, 1.5f, 2.0f};
        window.NameChanged = [this](int channel, const QString& name) { names << qMakePair(channel, name); };
    }
    void TearDown() override
    {
        if (window.isVisible()) {
            // A changed name guarantees unsaved edits, so Cancel does ask and the Ok queued next
            // has a question to answer; that drops the edits and lets the window close while the
            // link is still up.
            window.findChild<QLineEdit*>(QStringLiteral("Name_Edit"))->setText(QStringLiteral("x"));
            dialogs.pushButton(QMessageBox::Ok);
            cancel()->trigger();
            (void)Waiting::waitUntil([this] { return !window.isVisible(); }, 2000);
        }
        LinkOverPty::TearDown();
    }
    QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(QLatin1String(name)); }
    QAction* apply() { return window.findChild<QAction*>(QStringLiteral("Apply_Btn")); }
    QAction* cancel() { return window.findChild<QAction*>(QStringLiteral("Cancel_Btn")); }
    // Reads the simulated logger's own memory, so a test sees what was really written.
    QByteArray stored() const
    {
        QByteArray bytes;
        for (std::uint32_t i = 0; i < 27; ++i)
            bytes += char(sim.memory(RecordAddress + i));
        return bytes;
    }
    bool waitFor(const std::function<bool()>& done, int ms = TestSupport::DeviceConversationMs)
    {
        return Waiting::waitUntil(done, ms) == Waiting::WaitResult::Done;
    }
    bool open()
    {
        if (!window.Load(Channel))
            return false;
        window.show();
        return true;
    }

    SimulatedInternalAD ad{sim};
    TIntADSetup window{commands, layer};
    QList<QPair<int, QString>> names;
};
} // namespace

TEST_F(InternalADSetupTest, ShowsTheRecordAndPollsTheLiveValue)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(edit("Scale_Edit")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(edit("Offset_Edit")->text(), QStringLiteral("-1"));
    EXPECT_EQ(edit("Name_Edit")->text(), QStringLiteral("Oil"));
    EXPECT_EQ(edit("Units_Edit")->text(), QStringLiteral("bar"));
    EXPECT_FALSE(apply()->isEnabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostrelle"));
    ASSERT_TRUE(waitFor([this] { return edit("LiveData_Edit")->text() == QStringLiteral("1.50000"); }));

    // A reply whose status is not 01 leaves the value as it was.
    ad.Status = 0x00;
    // The new value goes out together with the bad status: a window that ignored the status would
    // show 7.00000.
    ad.Values[Channel] = 7.0f;
    const int before = ad.Requests;
    // At least four more requests must go out, so replies with the bad status have come in before
    // the text is checked.
    ASSERT_TRUE(waitFor([&] { return ad.Requests > before + 3; }));
    EXPECT_EQ(edit("LiveData_Edit")->text(), QStringLiteral("1.50000"));
    // A silent logger shows nothing and the poll goes on.
    ad.Status = 0x01;
    ad.Silent = true;
    const int silentFrom = ad.Requests;
    // A second request after an unanswered one shows that the poll outlives a timeout.
    ASSERT_TRUE(waitFor([&] { return ad.Requests > silentFrom + 1; }));
    ad.Silent = false;
    ASSERT_TRUE(waitFor([this] { return edit("LiveData_Edit")->text() == QStringLiteral("7.00000"); }));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(InternalADSetupTest, AFailedReadShowsNothing)
{
    // Silences the whole logger, where ad.Silent concerns the A/D replies; with no record read,
    // polling must not start either.
    sim.setSilent(true);
    EXPECT_FALSE(window.Load(Channel));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ad.Requests, 0);
}

TEST_F(InternalADSetupTest, ApplyWritesTheRecordBetweenPolls)
{
    ASSERT_TRUE(open());
    ad.ReplyDelayMs = 40; // polls take a while, so Apply has to wait for one
    edit("Name_Edit")->clear();
    // Key clicks pass through the field's input rules, which is what the test is after; the
    // eleventh letter is dropped.
    QTest::keyClicks(edit("Name_Edit"), QStringLiteral("Brake Press"));
    EXPECT_EQ(edit("Name_Edit")->text(), QStringLiteral("Brake_Pres")); // a space types as '_', 10 at most
    edit("Units_Edit")->clear();
    QTest::keyClicks(edit("Units_Edit"), QStringLiteral("k Pa"));
    edit("Scale_Edit")->clear();
    // Typed key by key: -0.1 is taken, the x, the second minus and the second point are refused,
    // and the 5 still goes in, leaving -0.15.
    QTest::keyClicks(edit("Scale_Edit"), QStringLiteral("-0.1x-.5"));
    EXPECT_EQ(edit("Scale_Edit")->text(), QStringLiteral("-0.15"));
    EXPECT_TRUE(apply()->isEnabled());

    apply()->trigger();
    ASSERT_TRUE(waitFor([this] { return !apply()->isEnabled(); }));
    EXPECT_EQ(stored().toHex(), SimulatedInternalAD::record(-0.15f, -1.0f, "Brake_Pres", "k_Pa").toHex());
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0], qMakePair(Channel, QStringLiteral("Brake_Pres")));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
}

// A scale and an offset typed in German are read as every other field reads them: "1.500" is one and a half,
// not fifteen hundred, and the decimal comma is taken as well.
TEST_F(InternalADSetupTest, AGermanScaleWithThePointIsOneAndAHalf)
{
    const TestSupport::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(open());
    EXPECT_EQ(edit("Scale_Edit")->text(), QStringLiteral("2,5"));
    edit("Scale_Edit")->setText(QStringLiteral("1.500"));
    edit("Offset_Edit")->setText(QStringLiteral("-0,25"));
    apply()->trigger();
    // A message box also ends the wait, so a refusal fails at once with its text and not after the
    // full time limit.
    ASSERT_TRUE(waitFor([this] { return !apply()->isEnabled() || !dialogs.calls().isEmpty(); }));
    EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
    EXPECT_EQ(stored().toHex(), SimulatedInternalAD::record(1.5f, -0.25f, "Oil", "bar").toHex());
}

// A scale that is no number is refused before anything is disabled or sent, and the window carries on.
TEST_F(InternalADSetupTest, NonNumberScaleIsRefusedAndTheWindowCarriesOn)
{
    ASSERT_TRUE(open());
    const QByteArray before = stored();
    // A lone minus is the start of a valid number, so it can stand in a field while typing and is
    // caught when Apply reads it.
    edit("Offset_Edit")->setText(QStringLiteral("-"));
    apply()->trigger();
    ASSERT_TRUE(waitFor([this] { return !dialogs.calls().isEmpty(); }));
    EXPECT_EQ(dialogs.calls()[0].text, Translations::tr("IDS_INTAD_NOTANUMBER").arg(QStringLiteral("-")));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(apply()->isEnabled());
    EXPECT_EQ(stored(), before);
    const int polls = ad.Requests;
    ASSERT_TRUE(waitFor([&] { return ad.Requests > polls + 2; }));
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(InternalADSetupTest, CloseWithUnsavedEditsAsksFirst)
{
    ASSERT_TRUE(open());
    edit("Units_Edit")->setText(QStringLiteral("psi"));
    // The answer is queued before the trigger because the scripted dialog takes it when the
    // question opens. Cancel here means stay: window and polling go on.
    dialogs.pushButton(QMessageBox::Cancel);
    cancel()->trigger();
    ASSERT_TRUE(waitFor([this] { return dialogs.calls().size() == 1; }));
    EXPECT_EQ(dialogs.calls()[0].text, Translations::tr("IDS_WARNINGDATACHANGED"));
    EXPECT_TRUE(window.isVisible());
    const int polls = ad.Requests;
    ASSERT_TRUE(waitFor([&] { return ad.Requests > polls + 2; })); // still polling

    dialogs.pushButton(QMessageBox::Ok);
    window.close(); // the close box asks the same way
    ASSERT_TRUE(waitFor([this] { return !window.isVisible(); }));
    EXPECT_EQ(dialogs.calls().size(), 2);
    // Taken once the window is hidden; the 100 ms give a leftover poll time to raise the count.
    const int after = ad.Requests;
    (void)Waiting::delay(100);
    EXPECT_EQ(ad.Requests, after); // polling ended with the window
}

TEST_F(InternalADSetupTest, ZoomFollowsTheActiveWindow)
{
    bool active = true;
    window.Readout().SetActiveQuery([&](const QWidget&) { return active; });
    ASSERT_TRUE(open());
    auto* zoom = window.findChild<QCheckBox*>(QStringLiteral("ZoomLiveData_Btn"));
    zoom->setChecked(true);
    ASSERT_NE(window.Readout().Window(), nullptr);
    EXPECT_TRUE(window.Readout().IsShown());
    EXPECT_TRUE(zoom->toolTip().isEmpty());
    const int polls = ad.Requests;
    ASSERT_TRUE(waitFor([&] { return ad.Requests > polls + 2; }));
    EXPECT_TRUE(zoom->isChecked());
    active = false; // another window took the focus
    // The window finds the lost focus by itself and unticks the box, so the test waits for it;
    // hiding the readout brings back the tool tip.
    ASSERT_TRUE(waitFor([&] { return !zoom->isChecked(); }));
    EXPECT_FALSE(window.Readout().IsShown());
    EXPECT_EQ(zoom->toolTip(), Translations::tr("IDS_INTAD_MAGNIFY"));
}

TEST(IntADCalResults, ReadingsOutsideTheLimitsFail)
{
    TIntADCalResults& results = TIntADCalResults::Instance();
    EXPECT_EQ(&TIntADCalResults::Instance(), &results);
    TIntADCalReadings readings;
    readings.Five = {5.0, 4.95, 5.05, 5.0};
    readings.Twelve = {12.0, 12.0, 12.1, 11.9};
    readings.FiveMin = 4.95;
    readings.FiveMax = 5.05;
    readings.TwelveMin = 11.9;
    readings.TwelveMax = 12.1;
    EXPECT_TRUE(results.ShowResults(readings)); // the limits themselves pass
    auto* verdict = results.findChild<QLabel*>(QStringLiteral("Label5"));
    EXPECT_EQ(verdict->text(), QStringLiteral("PASS"));
    EXPECT_EQ(results.findChild<QLabel*>(QStringLiteral("FiveMax_Label"))->text(), QStringLiteral("5 Volts Max = 5.05"));

    // One reading of eight, 0.01 below TwelveMin, is enough to fail the whole set.
    readings.Twelve[3] = 11.89;
    EXPECT_FALSE(results.ShowResults(readings));
    EXPECT_EQ(verdict->text(), QStringLiteral("FAIL"));
    auto* grid = results.findChild<QTableWidget*>(QStringLiteral("AdvStringGrid1"));
    // Row 3 is the changed reading and column 1 the 12 V column; the 5 V cell beside it passed and
    // keeps no colour.
    EXPECT_EQ(grid->item(3, 1)->background().color(), QColor(Qt::red));
    EXPECT_EQ(grid->item(3, 0)->background().style(), Qt::NoBrush);

    results.show();
    results.close();
    // Closing leads to a deferred delete, which Qt carries out from the event loop; none runs
    // here, so the event is sent by hand. From here on `results`, `verdict` and `grid` refer to
    // destroyed objects, and Existing() reports that without making a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TIntADCalResults::Existing(), nullptr);
}
