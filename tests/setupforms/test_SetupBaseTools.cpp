// The Info page's tools against the simulated logger: the health check's report (RAM test, card geometry,
// printed to PDF), the clock synchronisation's frame and labels, and the output configuration entry.
#include "SetupFormFixture.h"

#include "setupforms/uHealthCheck_Results.h"
#include "platform/Printing.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace
{
// The card geometry as the logger sends it after its status byte: 41 + 9 characters, then the numbers.
QByteArray cardGeometry(std::uint8_t sectorsPerCluster)
{
    // The name is padded to its fixed width, because the fields are found by position. The status
    // byte, 50 characters and 14 bytes put the sectors-per-cluster value at offset 65.
    QByteArray r = QByteArray("\x01", 1) + QByteArray("CARD 64MB").leftJustified(41, ' ') + QByteArray("REV 1.00 ");
    r += QByteArray::fromHex("0200040000010020002001F30213");
    r += static_cast<char>(sectorsPerCluster);
    r += QByteArray::fromHex("F0000F00004002");
    return r;
}

class SetupToolsTest : public SetupFormTest
{
protected:
    /// The logger answers the card request with geometry (nothing when empty) before its other parts.
    void answerCard(const QByteArray& geometry)
    {
        // Keeps a copy of the earlier hook, which the new one calls for every frame that is not
        // the card request. Calling this twice stacks the hooks, and the latest answers first.
        auto previous = sim.FrameHook;
        sim.FrameHook = [this, previous, geometry](const QByteArray& frame) {
            if (frame.size() >= 3 && quint8(frame[0]) == 0x07 && quint8(frame[2]) == 20) {
                // With empty geometry the request still counts as handled, but nothing is sent, so
                // the caller meets a silent logger.
                if (!geometry.isEmpty())
                    sim.reply(sim.withCrc(QByteArray("\xFF", 1) + geometry));
                return true;
            }
            return previous && previous(frame);
        };
    }
    void prepareLogger(int model, int firmwareRevision)
    {
        TZAVOType& type = globals().ZAVOType;
        type.SetModel(static_cast<quint8>(model));
        type.SetFirmwareRevision(firmwareRevision);
        type.SetSerialNumber(QStringLiteral("012345"));
        // On model 1 this version draws no out-of-date message when the form shows, so no extra
        // box gets in among the answers that the tests queue.
        type.SetFirmwareVersion(QStringLiteral("ZAVO L 1.10"));
    }
    QStringList reportAfterHealthCheck(TZAVOSetupBase_Form& f)
    {
        f.Health_Item()->trigger();
        TResults_Form* results = ResultsForm();
        // An empty list means that no report was opened, which callers can check before they index
        // into it.
        return results ? results->Lines() : QStringList();
    }
    void TearDown() override
    {
        // The report goes before the base class clears up. Deleting is harmless when a test has
        // already closed it, since the pointer is then null.
        delete ResultsForm();
        SetupFormTest::TearDown();
    }
};
} // namespace

TEST_F(SetupToolsTest, AHealthCheckReportsRamAndCardAndPrints)
{
    prepareLogger(1, 21);
    answerCard(cardGeometry(4));
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    // The answer is queued before the check starts, because the question comes up while trigger()
    // is still running.
    dialogs.pushButton(QMessageBox::Yes); // run the RAM test

    const QStringList lines = reportAfterHealthCheck(f);

    ASSERT_FALSE(lines.isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(f.isVisible()); // the report stands in for the form until it closes
    EXPECT_TRUE(lines.contains(QStringLiteral("RAM passes test")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Serial number : 012345")));
    const int cf = lines.indexOf(QStringLiteral("CF Info :"));
    ASSERT_GE(cf, 0);
    // The card's 13 lines start two after the heading and end the report. With the heading at
    // index 10 they would be 12 to 24, and the report would have 25 lines.
    ASSERT_EQ(lines.size(), cf + 2 + 13);
    EXPECT_EQ(lines[cf + 2], QStringLiteral("CARD 64MB").leftJustified(41, QLatin1Char(' ')));
    EXPECT_EQ(lines.last(), QStringLiteral("16386 FAT Locations"));
    EXPECT_TRUE(std::none_of(dialogs.calls().begin(), dialogs.calls().end(), [](const auto& call) {
        return call.text.contains(QStringLiteral("formatted by Microsoft Windows"));
    }));

    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    // Replaces the printer dialog with a function that selects a PDF file and accepts. It refers
    // to a local variable, so the earlier chooser is put back right after printing.
    const Printing::Chooser previous = Printing::setChooser([&pdf](QPrinter& printer, QWidget*, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ResultsForm()->PrintItem()->trigger();
    (void)Printing::setChooser(previous);
    // Without pdftotext on the machine the printed text is not examined, but the printing itself
    // has still run. The "-" argument sends the text to standard output.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(20000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(printed.contains(QStringLiteral("RAM passes test"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("16386 FAT Locations"))) << printed.toStdString();
    }

    ResultsForm()->CloseItem()->trigger();
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out a deferred delete here, so it is sent explicitly
    // before the report is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ResultsForm(), nullptr);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SetupToolsTest, ACardFormattedWithFewSectorsPerClusterIsWarnedOf)
{
    prepareLogger(1, 20);
    // Two sectors per cluster bring the warning that four did not. Firmware revision 20 also
    // leaves the FAT locations unknown, where 21 reported a number from the same trailing bytes.
    answerCard(cardGeometry(2));
    TZAVOSetupBase_Form& f = makeForm();
    dialogs.pushButton(QMessageBox::No);
    const QStringList lines = reportAfterHealthCheck(f);
    EXPECT_TRUE(lines.contains(QStringLiteral("RAM Not Tested")));
    EXPECT_EQ(lines.last(), QStringLiteral("Unknown FAT Locations"));
    EXPECT_TRUE(boxes().last().contains(QStringLiteral("formatted by Microsoft Windows")));
}

TEST_F(SetupToolsTest, ASilentCardRequestAndAModelWithoutCard)
{
    prepareLogger(1, 31);
    answerCard({});
    TZAVOSetupBase_Form& f = makeForm();
    dialogs.pushButton(QMessageBox::No);
    QStringList lines = reportAfterHealthCheck(f);
    const int cf = lines.indexOf(QStringLiteral("CF Info :"));
    ASSERT_GE(cf, 0);
    // value() gives an empty string when the index is past the end, so a report that is too short
    // fails the comparison instead of stopping the run.
    EXPECT_EQ(lines.value(cf + 2), QStringLiteral("Incorrect response from ZAVO"));
    delete ResultsForm();

    prepareLogger(4, 31);
    // With the RAM test declined and no card on model 4, the whole check must leave the frame
    // count as it is.
    const int framesBefore = sim.Frames.size();
    dialogs.pushButton(QMessageBox::No);
    lines = reportAfterHealthCheck(f);
    EXPECT_EQ(lines.last(), QStringLiteral("N/A"));
    EXPECT_EQ(sim.Frames.size(), framesBefore); // no card asked for
}

TEST_F(SetupToolsTest, TheReportsEmailLinkEncodesEachLine)
{
    TResults_Form results(false);
    results.SetLines({QStringLiteral("A & B"), QStringLiteral("50% #1?")});
    const QByteArray url = results.EmailUrl().toEncoded();
    EXPECT_TRUE(url.startsWith("mailto:")) << url.toStdString();
    EXPECT_TRUE(url.contains("subject=ZAVO%20Test%20Results")) << url.toStdString();
    // Each line ends in an encoded CR LF, the last one too. Left unencoded, "&" would begin
    // another mailto field and "#" would cut the rest off as a fragment.
    EXPECT_TRUE(url.contains("A%20%26%20B%0D%0A50%25%20%231%3F%0D%0A")) << url.toStdString();
    EXPECT_FALSE(TResults_Form(true).EmailItem()->isVisible());
}

TEST_F(SetupToolsTest, ClockSynchronisationSendsDateAndTimeWithoutSecondsAndShowsBothClocks)
{
    prepareLogger(1, 31);
    TZAVOSetupBase_Form& f = makeForm();
    f.SynchroniseClock(QDate(2024, 12, 31), QTime(23, 59, 59));
    const auto sent = std::find_if(sim.Frames.begin(), sim.Frames.end(), [](const QByteArray& frame) {
        return frame.size() >= 3 && quint8(frame[0]) == 0x07 && quint8(frame[2]) == 0x03;
    });
    ASSERT_NE(sent, sim.Frames.end());
    // After the command come day 31, month 12, year 24, hour 23 and minute 59, in hex 1f 0c 18 17
    // 3b. The second byte, 0a, equals the frame's 10 bytes, and the 59 seconds appear nowhere.
    EXPECT_EQ(sent->left(8).toHex(' '), QByteArray("07 0a 03 1f 0c 18 17 3b"));
    EXPECT_EQ(sent->size(), 10);
    EXPECT_EQ(f.PCClockLabel()->text(), QStringLiteral("31/12/24   23:59"));
    EXPECT_EQ(f.LoggerClockLabel()->text(), session->Info().InfoTabInfo.LoggerClock);
    // Two empty texts would also pass the comparison above, so the label must hold something.
    EXPECT_FALSE(f.LoggerClockLabel()->text().isEmpty());
}

TEST_F(SetupToolsTest, OutputConfigurationReadsTheOutputBlocksFirstExceptOnModel3)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVOSetupBase_Form& f = makeForm();
    int opened = 0;
    f.OpenOutputConfiguration = [&opened](TZAVOSetupBase_Form&) { ++opened; };
    const auto reads = [this] {
        return std::count_if(sim.Frames.begin(), sim.Frames.end(),
                             [](const QByteArray& frame) { return !frame.isEmpty() && quint8(frame[0]) == 0x04; });
    };
    // Counted after the session was read, so only the frames caused by the menu entry enter the
    // difference.
    auto before = reads();
    f.OPConfig_Item()->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_GE(reads() - before, 2);

    globals().ZAVOType.SetModel(3);
    before = reads();
    f.OPConfig_Item()->trigger();
    EXPECT_EQ(opened, 2);
    // On model 3 the window still opens, but not one further read frame is sent.
    EXPECT_EQ(reads(), before);
}
