// The telemetry link in ZavoTools as assembled, with the Internet Connection dialog as a user drives it: a
// server on a streaming simulated logger shows the logger's samples only, whatever its clients send; without
// the logger a server shows its client's samples; malformed and foreign records are dropped and counted in the
// dialog; the dialog's boxes show their whole value in every language.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"

#include "controls/CvMatrix.h"
#include "core/uInternet.h"
#include "link/uTelemetry.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveMatrix.h"
#include "platform/RegionalSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTcpServer>
#include <QTcpSocket>

namespace
{
constexpr double KmhPerKnot = 1.852;
// The logger drives at 40 km/h; a client claims 100 knots (185.2 km/h).
constexpr std::uint16_t LoggerVelocity = 2160; // hundredths of a knot
constexpr std::uint16_t ClientVelocity = 10000;

QByteArray clientRecord(std::uint16_t velocity, std::uint32_t time = 3600 * 100)
{
    TelemetryRecord record;
    record.Status = 0x08;
    record.Time = time;
    record.Latitude = 3000000; // 50 degrees
    record.Longitude = -60000;
    record.Speed = velocity;
    return encodeTelemetryRecord(record);
}

quint16 freePort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

class AssembledTelemetry : public AssembledProgram
{
protected:
    void TearDown() override
    {
        sim.stopStream();
        AssembledProgram::TearDown();
        (void)Translations::load(Translations::English);
    }

    /// Tools > Internet Connection, with \a act done in the dialog.
    void inDialog(std::function<void(TInternetForm&)> act)
    {
        bool shown = false;
        WhenModal<TInternetForm>([&shown, act = std::move(act)](TInternetForm& form) {
            shown = true;
            act(form);
        });
        click("Internet_Item");
        ASSERT_TRUE(shown);
    }
    /// Starts a server on a free port through the dialog; the port.
    quint16 startServer()
    {
        const quint16 port = freePort();
        inDialog([port](TInternetForm& form) {
            form.findChild<QRadioButton*>(QStringLiteral("Server_Radio"))->click();
            form.findChild<QLineEdit*>(QStringLiteral("ServerPort_Edit"))->setText(QString::number(port));
            form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        return port;
    }
    bool connectClient(quint16 port)
    {
        client.connectToHost(QStringLiteral("127.0.0.1"), port);
        return waitFor([&] { return GlobalVariables->InternetDetails.Connected; });
    }

    SimulatedLogger sim;
    QTcpSocket client;
};
} // namespace

TEST_F(AssembledTelemetry, AServerOnTheStreamingLoggerShowsOnlyTheLoggersSamples)
{
    sim.Current.Velocity = LoggerVelocity;
    sim.startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("NewWindow_Item"))->trigger(); // speed in km/h
    ASSERT_EQ(subsystems.LiveDisplays->LiveWindows().size(), 1);
    auto* speedWindow = qobject_cast<TLiveMatrix*>(subsystems.LiveDisplays->LiveWindows().first());
    ASSERT_NE(speedWindow, nullptr);

    // Every sample the displays, lap timing and the report generator are told of, as it was told.
    QList<double> announcedKnots;
    QStringList shownSpeeds;
    QObject::connect(&link().Reader(), &TLiveReader::sampleReady, &link(), [&] {
        announcedKnots << link().Comms().SpeedKnots;
        shownSpeeds << speedWindow->Matrix().text();
    });

    ASSERT_TRUE(connectClient(startServer()));
    QSignalSpy received(&link().Telemetry(), &TTelemetryLink::recordReceived);
    QByteArray records;
    for (int k = 0; k < 40; ++k)
        records += clientRecord(ClientVelocity, 3600 * 100 + k * 5);
    records += clientRecord(ClientVelocity, 24 * 3600 * 100); // past midnight: no logger sends that
    records += "NOT TELEMETRY\r\n";
    client.write(records);
    ASSERT_TRUE(waitFor([&] { return received.size() == 40 && link().Telemetry().RecordsDropped() == 2; }))
        << received.size() << " received, " << link().Telemetry().RecordsDropped() << " dropped";
    // A few more of the logger's samples, after which any client sample taken would have been shown.
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 5; }));

    ASSERT_FALSE(announcedKnots.isEmpty());
    for (qsizetype k = 0; k < announcedKnots.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(announcedKnots[k], LoggerVelocity / 100.0);
        EXPECT_LT(RegionalSettings::ReadNumber(shownSpeeds[k]).value_or(0.0), 100.0) << shownSpeeds[k].toStdString();
    }
    EXPECT_NEAR(RegionalSettings::ReadNumber(speedWindow->Matrix().text()).value_or(0.0), 40.0, 0.1)
        << speedWindow->Matrix().text().toStdString();
    EXPECT_EQ(state(), QStringLiteral("Serial data OK"));
    // The client gets the logger's samples.
    ASSERT_TRUE(waitFor([&] { return client.bytesAvailable() >= TelemetryRecordLength; }));
    const std::optional<TelemetryRecord> sent = decodeTelemetryRecord(client.read(TelemetryRecordLength));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Speed, LoggerVelocity);

    // The dialog tells what the link it ends had dropped.
    inDialog([](TInternetForm& form) {
        auto* stateLabel = form.findChild<QLabel*>(QStringLiteral("State_Label"));
        EXPECT_TRUE(stateLabel != nullptr && stateLabel->isVisible());
        EXPECT_EQ(stateLabel != nullptr ? stateLabel->text() : QString(),
                  QStringLiteral("Malformed or foreign records dropped: 2"));
        form.findChild<QRadioButton*>(QStringLiteral("None_Radio"))->click();
        form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    EXPECT_EQ(link().Telemetry().type(), TTelemetryLink::None);
}

// A base station: the source is the logger's, but no logger is there; the server shows its client's vehicle.
TEST_F(AssembledTelemetry, WithoutTheLoggerAServerShowsItsClientsSamplesAndDropsMalformedOnes)
{
    start();
    // "Please select a COM Port" is answered by the scripted dialogs.
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(GlobalVariables->RealTimeMode);
    ASSERT_TRUE(connectClient(startServer()));

    client.write(clientRecord(ClientVelocity));
    ASSERT_TRUE(waitFor([&] { return link().Comms().SpeedKnots == ClientVelocity / 100.0; }));
    EXPECT_DOUBLE_EQ(link().Comms().Speed, ClientVelocity / 100.0 * KmhPerKnot);

    // A record with a latitude past the pole, then a good one at another speed.
    QByteArray beyond = clientRecord(5000);
    beyond.replace(9, 4, QByteArray::fromHex("7FFFFFFF"));
    client.write(beyond + clientRecord(3000));
    ASSERT_TRUE(waitFor([&] { return link().Comms().SpeedKnots == 30.0; }));
    EXPECT_EQ(link().Telemetry().RecordsDropped(), 1);
    EXPECT_DOUBLE_EQ(link().Comms().PreviousSpeedKnots, ClientVelocity / 100.0); // the bad one never counted
}

// "127.0.0.1" read ".0.1" and 47561 "561": each box shows its whole value, in every language.
TEST_F(AssembledTelemetry, TheDialogsBoxesShowTheirWholeValueInEveryLanguage)
{
    start();
    // "Please select a COM Port" is answered by the scripted dialogs.
    main->Item(QStringLiteral("Source_Item"))->trigger();
    // The room a box leaves for its text, as it lays the text out when it paints: inside its frame, its text
    // margins and a margin of 2 pixels on each side.
    const auto shownWhole = [](QLineEdit& edit, const QString& value) {
        edit.setText(value);
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = edit.contentsRect();
        option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
        const QRect inside = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                                 .marginsRemoved(edit.textMargins());
        return inside.width() - 2 * 2 >= edit.fontMetrics().horizontalAdvance(value);
    };
    for (int language : {Translations::English, Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Translations::load(language));
        inDialog([&](TInternetForm& form) {
            // The size the window manager gave it, as on a desktop: from then on a layout only grows a window
            // as far as its minimum.
            form.resize(form.size());
            auto* address = form.findChild<QLineEdit*>(QStringLiteral("Address_Edit"));
            auto* clientPort = form.findChild<QLineEdit*>(QStringLiteral("clientPort_Edit"));
            auto* serverPort = form.findChild<QLineEdit*>(QStringLiteral("ServerPort_Edit"));
            auto* skipCount = form.findChild<QLineEdit*>(QStringLiteral("SkipCount_Edit"));
            form.findChild<QRadioButton*>(QStringLiteral("Client_Radio"))->click();
            EXPECT_TRUE(shownWhole(*address, QStringLiteral("127.0.0.1")));
            EXPECT_TRUE(shownWhole(*address, QStringLiteral("255.255.255.255")));
            EXPECT_TRUE(shownWhole(*clientPort, QStringLiteral("47561")));
            form.findChild<QRadioButton*>(QStringLiteral("Server_Radio"))->click();
            EXPECT_TRUE(shownWhole(*serverPort, QStringLiteral("65535")));
            form.findChild<QPushButton*>(QStringLiteral("Advanced_Btn"))->click();
            EXPECT_TRUE(shownWhole(*skipCount, QStringLiteral("100")));
            form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); // back from the advanced page
            form.findChild<QRadioButton*>(QStringLiteral("None_Radio"))->click();
            form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
    }
}
