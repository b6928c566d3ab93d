// What the logger's set-up in ZavoTools as assembled tells the user of what it did and shows as the logger
// holds it: an Abort while the set-up closes names what the logger now holds, wherever in the close it comes;
// a slave slip sensor is refused once per set-up asked for; the log-rate notes and the slip units' outputs
// agree with what each simulated logger holds; an Abort while the window fills opens no window; a module
// channel's dialog never shows another channel's live value.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "loggersetup/uLoggerSetupService.h"
#include "modules/TCorvantisChannel_Frame.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/TVCISetup.h"
#include "setupforms/TLogRate_Frame.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/TZVLLogging_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZVS_RNOPConfig.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace
{
class SetupOutcomes : public AssembledProgram
{
protected:
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }
    std::string told() const { return boxes().join(QLatin1Char('|')).toStdString(); }
    /// The set-up of the profile's streaming logger read and its "Close Set-Up" usable; null when none.
    TZAVOSetupBase_Form* openSetUp(const char* profile)
    {
        if (!settings.load(QString::fromLatin1(profile))) return nullptr;
        sim.startStream(StreamHz);
        start(sim.devicePath());
        main->Item(QStringLiteral("Source_Item"))->trigger();
        link().Comms().ChannelNamesRead = true;
        // A speed sensor's stream is told as the unit it comes from.
        if (!waitFor([this] {
                return state() == QStringLiteral("Serial data OK") ||
                       state() == QStringLiteral("Speed Sensor detected");
            }))
            return nullptr;
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        if (form != nullptr && !waitFor([form] { return form->Close_Btn()->isEnabled(); })) return nullptr;
        return form;
    }
    /// Presses the main strip's Abort as the user does.
    void pressAbort()
    {
        auto* abort = main->ProgressToolbar()->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
        ASSERT_NE(abort, nullptr);
        ASSERT_TRUE(abort->isVisible());
        QTest::mouseClick(abort, Qt::LeftButton);
    }

    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};

const char* profileOf(const char* profile)
{
    return profile;
}

template <class Case> const char* profileOf(const Case& c)
{
    return c.Profile;
}

/// A table of cases over the simulated loggers: a case is a profile's name or a struct that starts with one.
template <class Case> class ProfileTable : public SetupOutcomes, public ::testing::WithParamInterface<Case>
{
protected:
    /// The set-up of the case's logger, as openSetUp reads it.
    TZAVOSetupBase_Form* openCase() { return this->openSetUp(profileOf(this->GetParam())); }
};

/// A case's name in the test's name: its profile's without the dashes.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return QString::fromLatin1(profileOf(info.param)).remove(QLatin1Char('-')).toStdString();
}

// Frames as the protocol writes them: 07 command with its number at byte 2 and its data from byte 3, 03
// write with a 3-byte address from byte 2.
bool isCommand(const QByteArray& frame, int command, int firstData)
{
    return frame.size() > 3 && quint8(frame[0]) == 0x07 && quint8(frame[2]) == command &&
           quint8(frame[3]) == firstData;
}

bool streamSwitchedOn(const QByteArray& frame)
{
    return isCommand(frame, 2, 0x00); // the last exchange of every session
}

bool gpsRateSet(const QByteArray& frame)
{
    return isCommand(frame, 35, 0xFF); // the third generation takes its log rate as its receiver starts
}

bool stopDelayWritten(const QByteArray& frame)
{
    return frame.size() > 5 && quint8(frame[0]) == 0x03 && quint8(frame[2]) == 0 && quint8(frame[3]) == 0 &&
           quint8(frame[4]) == 176;
}

struct AbortedClose {
    const char* Profile;
    bool (*At)(const QByteArray& frame); ///< the frame during whose exchange the user presses Abort
    const char* Heading;                 ///< the first line of the box that tells what the logger holds
    const char* NotWritten;              ///< a part the box names as not written; none when empty
};

constexpr char AllWritten[] =
    "The set-up was aborted once the new settings were written: the logger holds all of them.";
constexpr char PartWritten[] =
    "The writing of the settings was aborted: the logger now holds only part of the new settings.";

const AbortedClose AbortedCloses[] = {
    {"second-generation", streamSwitchedOn, AllWritten, ""},
    {"second-generation-rev1", stopDelayWritten, PartWritten, "the stop logging delay"},
    {"second-generation-rev1", streamSwitchedOn, AllWritten, ""},
    {"rw-variant", streamSwitchedOn, AllWritten, ""},
    {"third-generation", streamSwitchedOn, AllWritten, ""},
    {"third-generation", gpsRateSet, PartWritten, "the log rate"},
    {"inertial", streamSwitchedOn, AllWritten, ""},
    {"rw-48", streamSwitchedOn, AllWritten, ""},
    {"entry", streamSwitchedOn, AllWritten, ""},
    {"entry-pro", streamSwitchedOn, AllWritten, ""},
    {"speed-sensor", streamSwitchedOn, AllWritten, ""},
    {"speed-sensor-100hz", streamSwitchedOn, AllWritten, ""},
    {"slip-sensor", streamSwitchedOn, AllWritten, ""},
};

using AbortedSetUpClose = ProfileTable<AbortedClose>;
} // namespace

// Abort pressed while the set-up closes, during the write of the settings or while the session ends with
// them all written: one box says which parts the logger holds, and the set-up is over.
TEST_P(AbortedSetUpClose, TellsWhatTheLoggerNowHolds)
{
    const AbortedClose& c = GetParam();
    TZAVOSetupBase_Form* form = openCase();
    ASSERT_NE(form, nullptr) << told();
    dialogs.clearCalls();
    bool pressed = false;
    const auto previous = sim.FrameHook;
    sim.FrameHook = [&, previous](const QByteArray& frame) {
        if (!pressed && c.At(frame)) {
            pressed = true;
            pressAbort();
        }
        return previous && previous(frame);
    };

    form->Close_Btn()->trigger();

    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << told();
    sim.FrameHook = previous;
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(link().Comms().Busy);
    QStringList holds;
    for (const QString& text : boxes())
        if (text.contains(QStringLiteral("Written: "))) holds << text;
    ASSERT_EQ(holds.size(), 1) << told();
    const QStringList lines = holds[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QLatin1String(c.Heading)) << told();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Written: the channels to log"))) << told();
    if (*c.NotWritten) {
        ASSERT_EQ(lines.size(), 3) << told();
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Not written, or only in part: "))) << told();
        EXPECT_TRUE(lines[2].contains(QLatin1String(c.NotWritten))) << told();
        EXPECT_FALSE(lines[1].contains(QLatin1String(c.NotWritten))) << told();
    } else {
        EXPECT_EQ(lines.size(), 2) << told();
    }
    Progress().ClearAbort();
}

INSTANTIATE_TEST_SUITE_P(EverySetUp, AbortedSetUpClose, ::testing::ValuesIn(AbortedCloses),
                         [](const ::testing::TestParamInfo<AbortedClose>& info) {
                             const char* when = info.param.At == streamSwitchedOn ? "AsTheSessionEnds"
                                                : info.param.At == gpsRateSet     ? "AtTheGpsRate"
                                                                                  : "AtTheStopDelay";
                             return caseName(info) + when;
                         });

namespace
{
constexpr std::uint32_t SlipModeAddress = 1344; // where a slip sensor keeps whether it stands alone

bool readsSlipMode(const QByteArray& frame)
{
    return frame.size() > 5 && quint8(frame[0]) == 0x04 && quint8(frame[2]) == 0 &&
           (quint32(quint8(frame[3])) << 8 | quint8(frame[4])) == SlipModeAddress;
}
} // namespace

// A slip sensor configured as a module refuses the set-up with one box for each press of the set-up item;
// the channel-name reads the program makes of its own accord, on the switch to the logger and after each
// set-up, find the same and say nothing.
TEST_F(SetupOutcomes, ASlaveSlipSensorIsToldOncePerSetUpAndNeverUnasked)
{
    ASSERT_TRUE(settings.load(QStringLiteral("slip-sensor-slave")));
    int modeReads = 0;
    const auto previous = sim.FrameHook;
    sim.FrameHook = [&, previous](const QByteArray& frame) {
        modeReads += readsSlipMode(frame) ? 1 : 0;
        return previous && previous(frame);
    };
    const auto namesReadAfter = [this, &modeReads](int reads) {
        return waitFor([this, &modeReads, reads] {
            return modeReads > reads && link().Comms().ChannelNamesRead && !link().Comms().Busy;
        });
    };
    sim.startStream(StreamHz);
    start(sim.devicePath());

    main->Item(QStringLiteral("Source_Item"))->trigger(); // F11: the logger's channel names are read
    ASSERT_TRUE(namesReadAfter(0)) << told();
    EXPECT_TRUE(boxes().isEmpty()) << told();

    for (int press = 1; press <= 2; ++press) {
        const int reads = modeReads;
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        EXPECT_EQ(LoggerSetupForm(), nullptr);
        // The set-up's read and the names read that follows once the stream flows again.
        ASSERT_TRUE(namesReadAfter(reads + 1)) << told();
        const QString refusal = QStringLiteral("Unit is configured as a ZAVO Module (Slave)\r\n"
                                               "Please change to Stand Alone (Master) and retry");
        EXPECT_EQ(told(), QStringList(press, refusal).join(QLatin1Char('|')).toStdString()) << press;
    }
    sim.FrameHook = previous;
}

namespace
{
struct LogRateNote {
    const char* Profile;
    const char* Note;   ///< the note beside the log rate: the unit's rate for normal operation
    const char* Normal; ///< that rate, the first of the list
    bool Imu = false;   ///< its inertial Kalman filter is on and takes no other rate
};

constexpr char Note20Hz[] = "(This should be 20 Hz for normal operation)";
constexpr char Note100Hz[] = "(This should be 100 Hz for normal operation)";

const LogRateNote LogRateNoteCases[] = {
    {"second-generation", Note20Hz, "20"},
    {"second-generation-rev1", Note20Hz, "20"},
    {"rw-variant", Note20Hz, "20"},
    {"third-generation", Note100Hz, "100"},
    {"inertial", Note100Hz, "100", true},
    {"rw-48", "(This should be 10 Hz for normal operation)", "10"},
    {"third-generation-slip-module", Note100Hz, "100"},
    {"third-generation-display", Note100Hz, "100"},
    {"third-generation-old-module", Note100Hz, "100"},
    {"entry", Note20Hz, "20"},
    {"entry-pro", Note20Hz, "20"},
};

using LogRateNotes = ProfileTable<LogRateNote>;
} // namespace

// Each simulated logger logs at the rate its unit's note names for normal operation: the note is black for
// that rate, the first of the list, and red for every other.
TEST_P(LogRateNotes, EachLoggerLogsAtTheRateItsNoteNames)
{
    const LogRateNote& c = GetParam();
    TZAVOSetupBase_Form* form = openCase();
    ASSERT_NE(form, nullptr) << told();
    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    TLogRate_Frame* rate = form->Frames().Logging != nullptr ? form->Frames().Logging->LogRate_Frame()
                                                             : form->Frames().ZVLLogging->LogRate_Frame();
    QComboBox* list = rate->LogRate_ComboBox();
    const QLabel* note = rate->LogRateWarning_Label();
    const auto colour = [note] { return note->palette().color(QPalette::WindowText); };
    EXPECT_EQ(note->text().toStdString(), c.Note);
    EXPECT_EQ(list->itemText(0).toStdString(), c.Normal);
    EXPECT_EQ(list->currentText().toStdString(), c.Normal); // as the logger holds it
    EXPECT_EQ(colour(), QColor(Qt::black));
    for (int item = 1; item < list->count() && !c.Imu; ++item) {
        list->setCurrentIndex(item);
        EXPECT_EQ(colour(), QColor(Qt::red)) << list->itemText(item).toStdString();
    }
    list->setCurrentIndex(0);
    EXPECT_EQ(colour(), QColor(Qt::black));
    form->Close_Btn()->trigger();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << told();
}

INSTANTIATE_TEST_SUITE_P(EveryLoggerWithALogRate, LogRateNotes, ::testing::ValuesIn(LogRateNoteCases),
                         caseName<LogRateNote>);

namespace
{
/// The values an output of a source may span: speeds a vehicle drives at (km/h), angles, accelerations.
struct Span {
    double Low;
    double High;
    double FullScaleAtLeast; ///< the value at full output is at least this far from zero
};

Span spanOf(const QString& source)
{
    if (source == QStringLiteral("Speed")) return {0.0, 400.0, 100.0};
    if (source.endsWith(QStringLiteral("Acceleration"))) return {-5.0, 5.0, 0.0};
    return {-90.0, 90.0, 0.0}; // slip, pitch and roll angles in degrees
}

double number(const QLineEdit& edit)
{
    bool ok = false;
    const double value = QLocale().toDouble(edit.text(), &ok);
    return ok ? value : QLocale::c().toDouble(edit.text());
}

using OutputValues = ProfileTable<const char*>;
} // namespace

// The outputs of every slip unit as read: each holds values its source can take, whether it is a speed
// (and a speed-only unit's outputs always are), an angle or an acceleration.
TEST_P(OutputValues, EveryOutputHoldsValuesItsSourceCanTake)
{
    TZAVOSetupBase_Form* form = openCase();
    ASSERT_NE(form, nullptr) << told();
    form->OPConfig_Item()->trigger();
    auto* window = form->findChild<TZVS_RNOPConfig*>();
    ASSERT_NE(window, nullptr);
    for (std::size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n + 1);
        const QString frequencySource = window->SourceFreq[n]->currentText();
        const Span frequency = spanOf(frequencySource);
        const double minimum = number(*window->MinVel[n]);
        const double maximum = number(*window->MaxVel[n]);
        EXPECT_GE(minimum, frequency.Low) << frequencySource.toStdString();
        EXPECT_LT(minimum, maximum) << frequencySource.toStdString();
        EXPECT_LE(maximum, frequency.High) << frequencySource.toStdString();
        EXPECT_GE(std::abs(maximum), frequency.FullScaleAtLeast) << frequencySource.toStdString();

        const QString analogueSource = window->SourceAnalogue[n]->currentText();
        const Span analogue = spanOf(analogueSource);
        const double high = number(*window->_5VA[n]);
        const double low = number(*window->_0VA[n]);
        EXPECT_GE(low, analogue.Low) << analogueSource.toStdString();
        EXPECT_LT(low, high) << analogueSource.toStdString();
        EXPECT_LE(high, analogue.High) << analogueSource.toStdString();
        EXPECT_GE(std::abs(high), analogue.FullScaleAtLeast) << analogueSource.toStdString();
    }
    window->Close_Item()->trigger();
    EXPECT_TRUE(waitFor([form] { return form->findChild<TZVS_RNOPConfig*>() == nullptr; }));
    form->Close_Btn()->trigger();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << told();
}

INSTANTIATE_TEST_SUITE_P(EverySlipUnit, OutputValues, ::testing::Values("rw-variant", "rw-48", "slip-sensor"),
                         caseName<const char*>);

namespace
{
using AbortWhileTheWindowFills = ProfileTable<const char*>;
} // namespace

// The set-up window reads more of the logger as it first shows (the receiver's board, the internal channels'
// names, the slip units' outputs). An Abort pressed then ends the read as at any earlier step: no window
// opens with values that were never read, to be written back when it closes; the logger is let go and the
// next set-up reads it whole.
TEST_P(AbortWhileTheWindowFills, OpensNoSetUp)
{
    ASSERT_TRUE(settings.load(QLatin1String(GetParam())));
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    bool pressed = false;
    const auto previous = sim.FrameHook;
    sim.FrameHook = [&, previous](const QByteArray& frame) {
        if (!pressed && LoggerSetupForm() != nullptr) {
            pressed = true;
            pressAbort();
        }
        return previous && previous(frame);
    };

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();

    sim.FrameHook = previous;
    ASSERT_TRUE(pressed);
    EXPECT_EQ(LoggerSetupForm(), nullptr);
    EXPECT_EQ(subsystems.LoggerSetup->Session(), nullptr);
    EXPECT_EQ(subsystems.LoggerSetup->LastOutcome(), TLoggerSetup::Outcome::Aborted);
    EXPECT_FALSE(link().Comms().Busy);
    EXPECT_FALSE(main->ProgressToolbar()->isVisible());
    EXPECT_FALSE(boxes().join(QLatin1Char('|')).contains(QStringLiteral("Written"))) << told();

    Progress().ClearAbort();
    dialogs.clearCalls();
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << told();
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
    form->Close_Btn()->trigger();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << told();
    EXPECT_TRUE(dialogs.errorTexts().isEmpty()) << told();
}

INSTANTIATE_TEST_SUITE_P(EveryWindowThatReadsAsItShows, AbortWhileTheWindowFills,
                         ::testing::Values("third-generation", "inertial", "rw-variant", "slip-sensor"),
                         caseName<const char*>);

namespace
{
constexpr std::uint32_t VehicleCanSerial = 12345; // the third generation's own vehicle CAN interface

/// Records what a widget's line shows as the widget comes on the screen.
class ShownText : public QObject
{
public:
    ShownText(QWidget& watched, const QLineEdit& line) : m_line(line) { watched.installEventFilter(this); }
    QStringList Texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) Texts << m_line.text();
        return QObject::eventFilter(watched, event);
    }

private:
    const QLineEdit& m_line;
};
} // namespace

// The vehicle CAN interface's channel dialog lives on between uses; opened for another channel, or again
// after the set-up was read afresh, it shows no value until that channel's first reading, never the one
// the last channel had.
TEST_F(SetupOutcomes, AVehicleCanChannelOpensWithoutTheLastChannelsLiveValue)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    // Channel 1: bytes 0 and 1 of the vehicle message, Intel, unsigned, scale 0.5 (0x2301 x 0.5 = 4480.5).
    settings.Bus.setVehicleFrame(VehicleCanSerial, QByteArray::fromHex("0123456789ABCDEF"));
    settings.Bus.setParameter(VehicleCanSerial, 2, 1, QByteArray::fromHex("0000000000108000"));
    settings.Bus.setParameter(VehicleCanSerial, 1, 1, QByteArray::fromHex("0000003F00000000"));
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    // Each dialog is closed once it has shown a reading; its texts from the first show on.
    const auto openChannel = [this](TZAVOSetupBase_Form& form, int channel) {
        int slot = 0;
        for (int s = 1; s <= TZAVO_Info::SlotCount; ++s)
            if (form.Context().Session.Info().Module(s).SerialNumber == VehicleCanSerial) slot = s;
        TModuleChannelGrid* grid = form.ModuleGrid(slot);
        std::unique_ptr<ShownText> shown;
        if (auto* reused = form.findChild<TVCISetup*>())
            shown = std::make_unique<ShownText>(*reused, *reused->Frame().LiveData_Edit);
        QString reading;
        WhenModal<TVCISetup>([&reading](TVCISetup& dialog) {
            TCorvantisChannel_Frame& frame = dialog.Frame();
            (void)waitFor([&frame] {
                return frame.LiveData_Edit->text().contains(QLatin1Char('.')) &&
                       frame.LiveData_Edit->text().size() > 5;
            });
            reading = frame.LiveData_Edit->text();
            frame.Cancel_Btn->trigger();
        });
        if (grid != nullptr) grid->ButtonAt(channel, TModuleChannelGrid::NameColumn)->click();
        return std::make_pair(shown ? shown->Texts : QStringList(), reading);
    };
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        ASSERT_NE(form, nullptr) << told();
        ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
        EXPECT_EQ(openChannel(*form, 1).second.toStdString(), "4480.50000");
        const auto [shown, reading] = openChannel(*form, 2);
        EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), "0.000");
        EXPECT_EQ(reading.toStdString(), "0.00000"); // channel 2 reads no signal
        EXPECT_EQ(openChannel(*form, 1).first.join(QLatin1Char('|')).toStdString(), "0.000");
        form->Close_Btn()->trigger();
        ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << told();
    }
}
