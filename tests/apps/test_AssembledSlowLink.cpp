// The logger's set-up in ZavoTools as assembled over a slow link: the simulated logger answers late, as over a
// long USB cable, a radio modem or from a busy logger. The third generation, the second generation and
// the entry logger each open their set-up with every value as the logger holds it, take a change and show it
// when read again; the third generation's analogue module tab does the same with a channel of its module. An
// Abort early or late in the read or in the write is told and gives the stream back. Slow is shown as slow: the
// bar moves with the work and the strip says it waits for the logger.
//
// Every exchange waits for its answer as the others of its kind do, so the loops of a read (a module's channels,
// the CAN log list's entries) are answered late only at their first exchange: answering every one of them late
// would only make the suite slower.
#include "AssembledProgram.h"
#include "SetupFrames.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "loggersetup/uLoggerSetupService.h"
#include "modules/TCorvantisChannel_Frame.h"
#include "modules/TModuleChannelDialogs.h"
#include "modules/TModuleChannelGrid.h"
#include "setupforms/TMaskChannelGrid.h"
#include "setupforms/uSetupWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

// Its own namespace: the test files are compiled together, and their helpers share names.
namespace slowlink
{
namespace
{
// The logger's lateness, the program's mark of a slow logger and its reply time, all shorter than the program's
// own (250 ms mark, 1.5 s reply time), as every late exchange costs its delay. The delay is longer than the mark,
// so the strip must say it waits, and longer than any pause the program takes before it looks for an answer,
// so an answer taken without waiting for it would be missing; the reply time leaves the late answer room on a
// loaded machine.
constexpr int ReplyDelayMs = 150;
constexpr int SlowMarkMs = 100;
constexpr int ReplyTimeoutMs = 750;
constexpr int StreamHz = 20;
constexpr int HeightRow = 7; // a row of the standard channels' grid every logger has
constexpr std::uint32_t AnalogueSerial = 123456; // the third generation's analogue module

/// The low byte of a module exchange's identifier; -1 for any other frame. The exchanges 32 and 33 carry the
/// module-bus identifier least significant byte first (at byte 3, or at byte 4 after the fetch's length byte):
/// parameter group x 16 + channel - 1.
int moduleIdentifierLow(const QByteArray& frame)
{
    if (isSetupCommand(frame, 0x20) && frame.size() > 4)
        return quint8(frame[3]);
    if (isSetupCommand(frame, 0x21) && frame.size() > 5)
        return quint8(frame[4]);
    return -1;
}

/// A module's first exchange of a read: group 1 of channel 1.
bool isFirstModuleExchange(const QByteArray& frame)
{
    return moduleIdentifierLow(frame) == 0x10;
}

bool answeredLate(const QByteArray& frame)
{
    const std::uint32_t logList = SimMap::CanLogList.Address;
    if (moduleIdentifierLow(frame) >= 0)
        return isFirstModuleExchange(frame);
    if (frame.size() > 5 && quint8(frame[0]) == 0x04 && setupFrameAddress(frame) > logList &&
        setupFrameAddress(frame) < logList + SimMap::CanLogList.Size)
        return false; // the log list's entries after its first
    return true;
}

bool isStreamSwitch(const QByteArray& frame, bool on)
{
    return isSetupCommand(frame, 0x02) && frame.size() > 4 && quint8(frame[3]) == (on ? 0x00 : 0xFF);
}

bool movedBack(const QList<int>& positions)
{
    for (qsizetype i = 1; i < positions.size(); ++i)
        if (positions[i] < positions[i - 1])
            return true;
    return false;
}

/// What the progress strip showed while one operation went on (from its Show on): every position, whether it
/// said it waited for the logger, and where the bar stood as each module channel's read began.
struct StripSeen {
    QList<int> Positions;
    int Maximum = 0;
    bool WaitingForTheLogger = false;
    QList<int> AtModuleChannels;
    QString Caption;
};

/// Every operation the progress strip showed while it lives, from its Show on.
class StripWatch
{
public:
    StripWatch()
    {
        m_started = QObject::connect(&Progress(), &TProgress::started, [this] { m_seen << StripSeen{}; });
        m_changed = QObject::connect(&Progress(), &TProgress::changed, [this] { look(); });
    }
    ~StripWatch()
    {
        QObject::disconnect(m_started);
        QObject::disconnect(m_changed);
    }
    StripWatch(const StripWatch&) = delete;
    StripWatch& operator=(const StripWatch&) = delete;
    /// The last operation whose bar ran to \a maximum (a read's 100, a write's 330); empty when none.
    [[nodiscard]] StripSeen Of(int maximum) const
    {
        for (auto it = m_seen.crbegin(); it != m_seen.crend(); ++it)
            if (it->Maximum == maximum)
                return *it;
        return {};
    }

private:
    void look()
    {
        const TProgress& p = Progress();
        if (!p.IsVisible() || m_seen.isEmpty())
            return;
        StripSeen& seen = m_seen.last();
        seen.Maximum = p.Maximum();
        if (seen.Positions.isEmpty() || seen.Positions.last() != p.Position())
            seen.Positions << p.Position();
        seen.WaitingForTheLogger = seen.WaitingForTheLogger || p.CountText() == QStringLiteral("Waiting for the logger");
        if (p.Caption().startsWith(QStringLiteral("Module - ")) && p.Caption() != seen.Caption)
            seen.AtModuleChannels << p.Position();
        seen.Caption = p.Caption();
    }
    QList<StripSeen> m_seen;
    QMetaObject::Connection m_started;
    QMetaObject::Connection m_changed;
};

class SlowLink : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        const auto settingsPart = sim.FrameHook;
        sim.FrameHook = [this, settingsPart](const QByteArray& frame) {
            if (atFrame)
                atFrame(frame);
            return settingsPart && settingsPart(frame);
        };
    }
    void TearDown() override
    {
        atFrame = {};
        Progress().ClearAbort();
        AssembledProgram::TearDown();
    }
    /// Loads the profile, with nothing in its logging memory (so that a new log mask needs no clear), and starts
    /// the program on it streaming; the logger answers late from then on unless \a lateNow is false.
    bool startOnSlowLogger(const char* profile, bool lateNow = true)
    {
        if (!settings.load(QLatin1String(profile)))
            return false;
        if (settings.profile().LoggedDrive)
            settings.loggingMemory().setRecords({}, 0, 0);
        sim.startStream(StreamHz);
        if (!startOnStreamingLogger(sim.devicePath()))
            return false;
        TLinkTimings timings = link().Layer().Timings();
        timings.SlowAnswerMs = SlowMarkMs;
        link().Layer().SetTimings(timings);
        link().Layer().SetReplyTimeout(ReplyTimeoutMs);
        if (lateNow)
            answerLate();
        return true;
    }
    /// The logger answers late from now on (\a alsoLate: that frame too, a loop's or not).
    void answerLate(bool (*alsoLate)(const QByteArray&) = nullptr)
    {
        sim.setReplyDelay(ReplyDelayMs);
        sim.setDelayedFrames([alsoLate](const QByteArray& frame) {
            return answeredLate(frame) || (alsoLate != nullptr && alsoLate(frame));
        });
    }
    QString boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts.join(QLatin1Char('|'));
    }
    /// "ZAVO Set-up" as the user presses it; the form once its read ended, or null.
    TZAVOSetupBase_Form* openSetUp()
    {
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        if (form != nullptr && !waitFor([form] { return form->Close_Btn()->isEnabled(); }))
            return nullptr;
        return form;
    }
    /// "Close Set-Up", and the set-up has let the logger go.
    bool closeSetUp(TZAVOSetupBase_Form* form)
    {
        form->Close_Btn()->trigger();
        return waitFor([this] { return LoggerSetupForm() == nullptr && !link().Comms().Busy; });
    }
    /// The logger streams again and the program takes the stream.
    bool streamsAgain()
    {
        return sim.serialOutputOn() && waitFor([this] { return state() == QStringLiteral("Serial data OK"); });
    }
    QCheckBox* heightBox(TZAVOSetupBase_Form& form) const
    {
        return form.Standard_Grid()->BoxAt(HeightRow, TMaskChannelGrid::LogBoxes);
    }
    static int slotOf(const TZAVO_Info& info, std::uint32_t serial)
    {
        for (int s = 1; s <= TZAVO_Info::SlotCount; ++s)
            if (info.Module(s).SerialNumber == serial)
                return s;
        return 0;
    }
    /// Gives the analogue module's first channel a new name in its dialog, from the module tab; the name, or
    /// an empty one when the module did not take it.
    QString renameAnalogueChannel(TZAVOSetupBase_Form& form)
    {
        const int slot = slotOf(form.Context().Session.Info(), AnalogueSerial);
        TModuleChannelGrid* grid = slot != 0 ? form.ModuleGrid(slot) : nullptr;
        if (grid == nullptr)
            return {};
        const QString before = grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->text();
        const QString renamed = before == QStringLiteral("SlowLink") ? QStringLiteral("SlowLine") : QStringLiteral("SlowLink");
        bool applied = false;
        WhenModal<TADC42Setup>(
            [&](TADC42Setup& dialog) {
                TCorvantisChannel_Frame& frame = dialog.Frame();
                EXPECT_EQ(frame.Name_Edit->text(), before);
                frame.Name_Edit->setText(renamed);
                frame.Apply_Btn->trigger();
                applied = waitFor([&] { return !frame.Apply_Btn->isEnabled(); });
                frame.Cancel_Btn->trigger();
            },
            [](TADC42Setup& dialog) { return dialog.Frame().Timer1.isActive(); });
        grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->click();
        return applied && settings.Bus.parameter(AnalogueSerial, 3, 1) == renamed.toLatin1() ? renamed : QString();
    }
    static QString analogueChannelName(TZAVOSetupBase_Form& form)
    {
        const int slot = slotOf(form.Context().Session.Info(), AnalogueSerial);
        TModuleChannelGrid* grid = slot != 0 ? form.ModuleGrid(slot) : nullptr;
        return grid != nullptr ? grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->text() : QString();
    }

    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    /// Sees every frame the logger takes, before it answers.
    std::function<void(const QByteArray& frame)> atFrame;
};

struct SlowProfile {
    const char* Profile;
    int Smoothing;         ///< the receiver's smoothing level as the set-up shows it; -1: not asked
    const char* GpsVersion; ///< the receiver's version as read through the logger; null: the logger's own
    bool ModuleTab;        ///< a channel of its analogue module is renamed on its tab too
};

const SlowProfile SlowProfiles[] = {
    {"third-generation", 1, "3.6.2", true},
    {"second-generation", 1, nullptr, false},
    {"entry", -1, nullptr, false},
};

void PrintTo(const SlowProfile& c, std::ostream* out)
{
    *out << c.Profile;
}

class SlowSetUpOf : public SlowLink, public ::testing::WithParamInterface<SlowProfile>
{
};
} // namespace

// The set-up opens on a logger that answers late, its receiver's answers where they belong, the bar moving step
// by step and the strip saying it waits for the logger; a channel ticked to be logged (and on the third
// generation a module channel renamed on its tab) reaches the logger as the set-up closes, the logger streams
// again, and the next set-up shows the changes as the logger and its module now hold them.
TEST_P(SlowSetUpOf, OpensTakesAChangeAndShowsItWhenReadAgain)
{
    const SlowProfile& c = GetParam();
    ASSERT_TRUE(startOnSlowLogger(c.Profile));
    StripWatch strip;
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    const StripSeen read = strip.Of(100);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    if (c.Smoothing >= 0) {
        EXPECT_EQ(form->Context().Session.Info().SetupTabInfo.GPS.Optimisation, c.Smoothing);
    }
    if (c.GpsVersion != nullptr) {
        EXPECT_EQ(GlobalVariables->ZAVOType.GPSVersion.toStdString(), c.GpsVersion);
    }
    EXPECT_TRUE(read.WaitingForTheLogger);
    EXPECT_FALSE(movedBack(read.Positions)) << QDebug::toString(read.Positions).toStdString();
    // The bar moves on with the module channels and stands short of its end while the last one is read.
    EXPECT_FALSE(movedBack(read.AtModuleChannels)) << QDebug::toString(read.AtModuleChannels).toStdString();
    if (!read.AtModuleChannels.isEmpty()) {
        EXPECT_LT(read.AtModuleChannels.last(), read.Maximum) << QDebug::toString(read.AtModuleChannels).toStdString();
        EXPECT_GT(read.AtModuleChannels.last(), read.AtModuleChannels.first());
    }

    const QString renamed = c.ModuleTab ? renameAnalogueChannel(*form) : QString();
    if (c.ModuleTab) {
        ASSERT_FALSE(renamed.isEmpty()) << boxes().toStdString();
    }
    QCheckBox* height = heightBox(*form);
    ASSERT_NE(height, nullptr);
    const bool wasTicked = height->isChecked();
    height->click();
    ASSERT_TRUE(closeSetUp(form)) << boxes().toStdString();
    const StripSeen written = strip.Of(330);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    EXPECT_TRUE(streamsAgain());
    // The writes take the bar (of 330) most of the way before the session's end takes it on from 210, where
    // the receiver is started.
    EXPECT_FALSE(movedBack(written.Positions)) << QDebug::toString(written.Positions).toStdString();
    int beforeTheEnd = 0;
    for (const int position : written.Positions)
        if (position < 210)
            beforeTheEnd = std::max(beforeTheEnd, position);
    EXPECT_GE(beforeTheEnd, 150) << QDebug::toString(written.Positions).toStdString();

    TZAVOSetupBase_Form* again = openSetUp();
    ASSERT_NE(again, nullptr) << boxes().toStdString();
    EXPECT_EQ(heightBox(*again)->isChecked(), !wasTicked);
    if (c.ModuleTab) {
        EXPECT_EQ(analogueChannelName(*again), renamed);
    }
    sim.setReplyDelay(0); // the session ends as the first one did, only sooner
    ASSERT_TRUE(closeSetUp(again)) << boxes().toStdString();
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    EXPECT_TRUE(streamsAgain());
}

INSTANTIATE_TEST_SUITE_P(EachGeneration, SlowSetUpOf, ::testing::ValuesIn(SlowProfiles),
                         [](const ::testing::TestParamInfo<SlowProfile>& info) {
                             return QString::fromLatin1(info.param.Profile).remove(QLatin1Char('-')).toStdString();
                         });

namespace
{
/// Where in a set-up the user presses Abort: as the logger takes the frame that picks it (answered late), in
/// the read or in the write.
struct SlowAbort {
    const char* Name;
    const char* Profile;
    bool (*At)(const QByteArray& frame);
    bool InTheWrite;
    const char* Told; ///< the start of the box that tells it
};

constexpr char ReadAborted[] = "The reading of the settings was aborted: none of the logger's settings was changed.";
constexpr char WriteAborted[] = "The writing of the settings was aborted";
constexpr char AllWritten[] = "The set-up was aborted once the new settings were written";

const SlowAbort SlowAborts[] = {
    // Early in the read: its first memory read, of the firmware text.
    {"EarlyInTheRead", "second-generation", [](const QByteArray& f) { return isSetupReadAt(f, 0); }, false, ReadAborted},
    // Late in the read: a module's channels on the third generation, the CAN log list on the entry logger.
    {"LateInTheRead", "third-generation", isFirstModuleExchange, false, ReadAborted},
    {"LateInTheReadOfTheEntryLogger", "entry",
     [](const QByteArray& f) { return isSetupReadAt(f, SimMap::CanLogList.Address + SimMap::LogListEntrySize); }, false,
     ReadAborted},
    // Early in the write: the channels to log (the write-back's, which the strip's Abort can reach); late: as the
    // stream is switched back on.
    {"EarlyInTheWrite", "second-generation", [](const QByteArray& f) { return isSetupWriteAt(f, 66); }, true,
     WriteAborted},
    {"LateInTheWrite", "entry", [](const QByteArray& f) { return isStreamSwitch(f, true); }, true, AllWritten},
};

void PrintTo(const SlowAbort& c, std::ostream* out)
{
    *out << c.Name;
}

class AbortOnASlowLink : public SlowLink, public ::testing::WithParamInterface<SlowAbort>
{
};
} // namespace

// The user aborts a set-up over a slow link: he is told what the logger holds, and the logger is given back as
// at the end of any set-up: it streams again without a power cycle.
TEST_P(AbortOnASlowLink, IsToldAndGivesTheStreamBack)
{
    const SlowAbort& c = GetParam();
    // A write is aborted after a read at the logger's ordinary pace: the slow read is the other cases'.
    ASSERT_TRUE(startOnSlowLogger(c.Profile, !c.InTheWrite));
    TZAVOSetupBase_Form* form = nullptr;
    if (c.InTheWrite) {
        form = openSetUp();
        ASSERT_NE(form, nullptr) << boxes().toStdString();
        heightBox(*form)->click();
    }
    answerLate(c.At);
    dialogs.clearCalls();
    bool pressed = false;
    auto* abort = main->ProgressToolbar()->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    atFrame = [&](const QByteArray& frame) {
        if (!pressed && c.At(frame) && abort->isVisible() && abort->isEnabled()) {
            pressed = true;
            QTest::mouseClick(abort, Qt::LeftButton);
        }
    };

    if (form != nullptr)
        form->Close_Btn()->trigger();
    else
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();

    ASSERT_TRUE(waitFor([this] { return LoggerSetupForm() == nullptr && !link().Comms().Busy; }))
        << boxes().toStdString();
    atFrame = {};
    ASSERT_TRUE(pressed);
    EXPECT_EQ(dialogs.calls().size(), 1) << boxes().toStdString();
    EXPECT_TRUE(boxes().startsWith(QLatin1String(c.Told))) << boxes().toStdString();
    EXPECT_FALSE(boxes().contains(QStringLiteral("power cycle"))) << boxes().toStdString();
    EXPECT_TRUE(streamsAgain()) << boxes().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EarlyAndLate, AbortOnASlowLink, ::testing::ValuesIn(SlowAborts),
                         [](const ::testing::TestParamInfo<SlowAbort>& info) { return std::string(info.param.Name); });

} // namespace slowlink
