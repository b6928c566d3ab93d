// The serial terminal window on the simulated logger's pseudo-terminal: what it shows of received bytes, what
// reaches the logger of what is typed (compared with the logger's record of every byte), timed sending, the
// debug stream, the log file beside the bounded views, the special byte and the transmit list file.
#include "LinkOverPty.h"

#include "support/SimulatedDebugStream.h"

#include "link/uASCII.h"
#include "link/uGPSCommands.h"
#include "link/uTerminal.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace
{
// Any result other than Done, such as running out of time, counts as false. It reports nothing
// itself, so the caller has to check the value.
bool waitFor(const std::function<bool()>& condition, int ms = TestSupport::DeviceConversationMs)
{
    return Waiting::waitUntil(condition, ms) == Waiting::WaitResult::Done;
}

class TerminalTest : public LinkOverPty
{
protected:
    // English is loaded because the tests compare messages word for word. A failed assertion in
    // here keeps the test's body from running.
    void SetUp() override
    {
        LinkOverPty::SetUp();
        (void)Translations::load(Translations::English);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The form was built on the port and the communication objects, so it goes before the base
        // class takes the link down. The pointer is null if the form was never opened or is
        // already gone, and deleting null does nothing.
        delete form.data();
        LinkOverPty::TearDown();
    }
    // Builds the form on the temporary data folder and shows it. A test that needs a TERMINAL.TXT
    // must write it before this call. Call it once per test, since TearDown() deletes only the
    // form that the pointer holds last.
    TTerminalForm& open()
    {
        TTerminalHooks hooks;
        hooks.Polynomial = 0x1021;
        hooks.DataFolder = folder.path();
        hooks.LinkNavigator = [this](const QList<QAction*>& actions) { linked = actions; };
        form = new TTerminalForm(port, comms, gps, std::move(hooks));
        // The fixture itself joins the port's received bytes to the form. Qt drops the connection
        // when either of them is destroyed.
        QObject::connect(&port.Comm1(), &SerialPort::rxChar, form.data(), &TTerminalForm::ReceiveText);
        form->show();
        return *form;
    }
    // Finds a widget by object name and type, and gives null when nothing matches. click() and
    // type() use the result directly, so the names must be exactly those the form sets.
    template <typename T> T* child(const QString& name) const { return form->findChild<T*>(name); }
    // Acts as a user's click does: a check box changes its state, a radio button is chosen and a
    // disabled button does nothing.
    void click(const QString& name) const { child<QAbstractButton>(name)->click(); }
    void type(const QString& text) const { child<QComboBox>(QStringLiteral("Transmit_Edit"))->setEditText(text); }
    void send(const QString& text) const
    {
        type(text);
        click(QStringLiteral("Send_Transmit"));
    }
    /// Sends \a bytes from the logger and waits until the terminal has read them all.
    bool receive(const QByteArray& bytes, const std::function<bool()>& shown)
    {
        // The bytes may arrive in several reads, so the condition must describe the finished state
        // and not the first sign of it.
        sim.writeRaw(bytes);
        return waitFor(shown);
    }

    QTemporaryDir folder;
    TGPSCommands gps{layer, globals().ZAVOType};
    // Becomes null by itself when the form is destroyed.
    QPointer<TTerminalForm> form;
    QList<QAction*> linked;
};
} // namespace

TEST_F(TerminalTest, ReceivedBytesShowAsTextHexSideLinesAndCounts)
{
    open();
    EXPECT_EQ(linked.size(), 5); // its menu is in the main window's navigator
    child<QCheckBox>(QStringLiteral("Counter_CheckBox"))->setChecked(true);
    click(QStringLiteral("RadioGroup12")); // side view in decimal
    // The length is given because the zero byte would otherwise end the text. The view then holds
    // 7 characters: H, the three of <0>, CR, LF and one more line feed.
    ASSERT_TRUE(receive(QByteArray("H\0\r\n", 4), [&] { return form->ReceiveViewText().size() == 7; }));
    EXPECT_EQ(form->ReceiveViewText(), QStringLiteral("H<0>\r\n\n"));
    EXPECT_EQ(form->SideViewText(), QStringLiteral("72\n0\n13\n10\n"));
    // ReceiveViewText() can be ahead of the widget, so the views are brought up to date before the
    // widget's text is read. The widget gives CR LF back as one line break, hence one character
    // fewer per pair.
    form->RefreshViews();
    EXPECT_EQ(child<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(), QStringLiteral("H<0>\n\n"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Char_Label"))->text(), QStringLiteral("4"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("SpecialChar_Label"))->text(), QStringLiteral("1")); // byte 13
    // The counters keep one size while they count (no layout per read), and it holds a ten-digit count.
    for (const char* name : {"Char_Label", "SpecialChar_Label"}) {
        auto* counter = child<QLabel>(QString::fromLatin1(name));
        EXPECT_EQ(counter->minimumSize(), counter->maximumSize()) << name;
        EXPECT_GE(counter->contentsRect().width(), counter->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")))
            << name;
    }

    click(QStringLiteral("Output_RadioGroup1"));
    // Only the end is compared, so what the view held before the change of format does not matter.
    ASSERT_TRUE(receive(hex("00 FF"), [&] { return form->ReceiveViewText().endsWith(QStringLiteral("00 FF ")); }));
    click(QStringLiteral("RadioGroup13")); // a new format empties the side view
    EXPECT_TRUE(form->SideViewText().isEmpty());
    click(QStringLiteral("Button1"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Char_Label"))->text(), QStringLiteral("0"));
}

TEST_F(TerminalTest, TypedTextReachesTheLoggerByteForByte)
{
    struct Case {
        const char* text;
        int lineEnd; // button of the line-end group
        const char* bytes;
    };
    // <65> is a byte in decimal and <$7A> one in hex. A doubled < stands for the character itself,
    // so <<65> goes out as the four characters <65>. The line ends 0 to 3 add nothing, CR, LF, and
    // CR LF.
    const QList<Case> cases{{"<65><66>", 3, "41 42 0D 0A"}, {"<<65>", 0, "3C 36 35 3E"},
                            {"ab", 1, "61 62 0D"},          {"<$7A>", 2, "7A 0A"}};
    open();
    for (const Case& c : cases) {
        // The record is emptied for each case, so the comparison sees this case's bytes alone.
        sim.Received.clear();
        click(QStringLiteral("CRLF_RadioGroup%1").arg(c.lineEnd));
        send(QString::fromLatin1(c.text));
        const QByteArray expected = hex(c.bytes);
        // Waits for at least the expected length and then compares the whole record, so surplus
        // bytes that have already come fail the case as well.
        EXPECT_TRUE(waitFor([&] { return sim.Received.size() >= expected.size(); })) << c.text;
        EXPECT_EQ(sim.Received.toHex(' '), expected.toHex(' ')) << c.text;
    }
    EXPECT_EQ(form->TransmitCount(), cases.size());
    // The history keeps the text as typed, not the bytes sent, and starts a new line after <<65>
    // although that went out without a line end.
    EXPECT_TRUE(form->TransmitHistory().startsWith(QStringLiteral("<65><66>\r\n<<65>\r\n")));

    sim.Received.clear();
    // 300 does not fit in a byte, so the whole text is refused.
    send(QStringLiteral("<300>"));
    EXPECT_EQ(boxes().value(0), QStringLiteral("Error in text to transmit"));
    // That nothing is sent cannot be waited for as a condition, so the events run for a short time
    // in which wrong bytes would show up.
    QTest::qWait(50);
    EXPECT_TRUE(sim.Received.isEmpty());
}

TEST_F(TerminalTest, ReadyMadeCommandsReachTheLoggerAsWholeFramesWhateverTheLineEnd)
{
    open();
    // Without a line end and with CR LF the result must be the same: a ready-made command is a
    // finished frame, and bytes added to it would reach the logger as noise.
    for (const int lineEnd : {0, 3}) {
        sim.Received.clear();
        sim.Frames.clear();
        click(QStringLiteral("CRLF_RadioGroup%1").arg(lineEnd));
        send(QStringLiteral("coldstart"));
        ASSERT_TRUE(waitFor([&] { return sim.Frames.size() == 1; })) << lineEnd;
        EXPECT_EQ(sim.Frames[0], hex("07 05 01 6A 44"));
        // Frames has what the simulator recognised, Received every byte. Equal contents show that
        // nothing went out before or after the frame.
        EXPECT_EQ(sim.Received, hex("07 05 01 6A 44"));
    }
    sim.Frames.clear();
    send(QStringLiteral("Serial data OFF"));
    ASSERT_TRUE(waitFor([&] { return !sim.Frames.isEmpty(); }));
    EXPECT_EQ(sim.Frames[0], hex("07 06 02 FF 9B 1F"));
    EXPECT_TRUE(waitFor([&] { return !sim.serialOutputOn(); })); // the logger took it
}

TEST_F(TerminalTest, ReceiverTextGoesThroughAndItsAnswerIsShown)
{
    // The answer must be in place before the text is sent, since the simulator replies as soon as
    // the frame arrives.
    sim.PassThroughAnswers << qMakePair(QByteArray("$PASHQ,PRT"), QByteArray("$PASHR,PRT,A,5\r\n"));
    open();
    click(QStringLiteral("CRLF_RadioGroup1"));
    send(QStringLiteral("<GPS>$PASHQ,PRT"));
    ASSERT_EQ(sim.Frames.size(), 1);
    // The second byte, 0B, equals 11, the length of $PASHQ,PRT with the CR that line end 1 adds.
    EXPECT_EQ(sim.Frames[0].left(2), hex("06 0B"));
    EXPECT_EQ(sim.Frames[0].mid(2, 11), QByteArray("$PASHQ,PRT\r"));
    // the answer may come after the send has stopped waiting for it, on a busy machine
    EXPECT_TRUE(waitFor([&] { return form->ReceiveViewText().startsWith(QStringLiteral("\r\n<GPS>$PASHR,PRT,A,5")); }))
        << form->ReceiveViewText().toStdString();
    EXPECT_TRUE(form->TransmitHistory().startsWith(QStringLiteral("<GPS>$PASHQ,PRT\r")));
}

TEST_F(TerminalTest, SendRepeatedlySendsTheCountAndUnticksItself)
{
    open();
    child<QSlider>(QStringLiteral("TrackBar1"))->setValue(4); // 20 ms
    EXPECT_EQ(form->TimerInterval(), 20);
    type(QStringLiteral("x"));
    child<QSpinBox>(QStringLiteral("Repeat_Edit"))->setValue(3);
    click(QStringLiteral("CheckBox2"));
    EXPECT_TRUE(form->TimerActive());
    ASSERT_TRUE(waitFor([&] { return !form->TimerActive(); }));
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("CheckBox2"))->isChecked());
    // Waits three more periods of 20 ms, so a fourth send would be seen. The result also shows
    // that a newly opened form adds no line end.
    QTest::qWait(60);
    EXPECT_EQ(sim.Received, QByteArray("xxx"));

    // A count of 0 unticks the box again; periodic sending unticks the repeat box.
    child<QSpinBox>(QStringLiteral("Repeat_Edit"))->setValue(0);
    // The click ticks the box, and the form has to take the tick away again by itself.
    click(QStringLiteral("CheckBox2"));
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("CheckBox2"))->isChecked());
    EXPECT_FALSE(form->TimerActive());
}

TEST_F(TerminalTest, TheDelayStepsSetTheTimerAndItsLabel)
{
    open();
    const int expected[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    auto* slider = child<QSlider>(QStringLiteral("TrackBar1"));
    EXPECT_EQ(slider->maximum(), 12);
    // A slider signals only when its value changes. Each step differs from the one before, so
    // every pass after the first is sure to run the form's handler.
    for (int step = 12; step >= 0; --step) {
        slider->setValue(step);
        EXPECT_EQ(form->TimerInterval(), expected[step]);
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label1"))->text(), QString::number(expected[step]) + "ms");
    }
}

TEST_F(TerminalTest, SendingOnAClosedPortSaysSoAndSendsNothing)
{
    open();
    port.Comm1().close();
    // With five repeats asked for, a form that went on after the first failure would leave more
    // than one message.
    child<QSpinBox>(QStringLiteral("Repeat_Edit"))->setValue(5);
    type(QStringLiteral("hello"));
    click(QStringLiteral("CheckBox2"));
    EXPECT_TRUE(waitFor([&] { return !form->TimerActive(); }));
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Not connected")}); // told once, the repeats stop
    EXPECT_FALSE(form->TimerActive());
    EXPECT_TRUE(sim.Received.isEmpty());
    // A send that failed is not counted.
    EXPECT_EQ(form->TransmitCount(), 0);
}

TEST_F(TerminalTest, DebugStreamIsDecodedAtAnyOffsetAndSwitchedOff)
{
    open();
    // The switch is given in small letters here and in capitals below, so both must be recognised.
    send(QStringLiteral("zavo teko debug"));
    EXPECT_TRUE(form->DebugMode());
    QByteArray expected;
    for (int frame = 0; frame < 6; ++frame) {
        const auto values = SimulatedDebugStream::sampleValues(frame);
        // The filler grows from 0 to 5 bytes, so the frames do not lie at regular distances and
        // the decoder has to find each start. No # appears in the expected text, so the filler
        // must not be shown.
        SimulatedDebugStream::send(sim, values, QByteArray(frame, '#'));
        expected += SimulatedDebugStream::expectedLine(values);
    }
    ASSERT_TRUE(waitFor([&] { return form->ReceiveViewText().size() == expected.size(); }));
    EXPECT_EQ(form->ReceiveViewText().toLatin1(), expected);
    send(QStringLiteral("ZAVO TEKO DEBUG OFF"));
    EXPECT_FALSE(form->DebugMode());
    EXPECT_TRUE(sim.Received.isEmpty()); // the switches are not sent
}

TEST_F(TerminalTest, TheLogFileKeepsEverythingWhileTheViewStaysBounded)
{
    open();
    const QString path = folder.filePath(QStringLiteral("serial"));
    // The answer is queued before the menu item is triggered, because the file dialog is asked for
    // during the trigger.
    dialogs.pushPath(path);
    form->findChild<QAction*>(QStringLiteral("Log_Item"))->trigger();
    ASSERT_TRUE(form->Logging());
    QByteArray sent;
    for (int i = 0; i < 400 * 1024; ++i) // one long line: the view must not slow down on it
        sent.append(i == 1000 ? '\n' : char('a' + i % 26));
    sent.append("0123456789"); // an end that occurs once: the letters repeat every 26 bytes
    sim.writeRaw(sent);
    // The last 40 bytes are 30 letters and the ten digits, so the condition cannot hold before the
    // end has arrived. The time is longer than usual for the 400 KB.
    ASSERT_TRUE(waitFor([&] { return form->ReceiveViewText().endsWith(QLatin1String(sent.right(40))); }, 20000))
        << form->ReceiveViewText().size();
    // The view keeps at most 65536 of the 409610 characters; the rest can be found only in the
    // file.
    EXPECT_LE(form->ReceiveViewText().size(), 64 * 1024);
    // Triggering the item again ends the log. This must come before the file is read, because the
    // closing lines are written only now.
    form->findChild<QAction*>(QStringLiteral("Log_Item"))->trigger();
    EXPECT_FALSE(form->Logging());

    QFile file(path + QStringLiteral(".txt")); // a name without extension gets ".txt"
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The heading ends with a line of 38 dashes and CR LF, 40 bytes together, so the received
    // bytes begin 40 after the start of that line.
    const qsizetype start = content.indexOf(QByteArray(38, '-') + "\r\n") + 40;
    EXPECT_EQ(content.mid(start, sent.size()), sent);
    EXPECT_TRUE(content.mid(start + sent.size()).startsWith("\r\n" + QByteArray(38, '-') + "\r\nEnd Log "));

    // Overwriting asks; No leaves the file alone.
    dialogs.pushPath(path + QStringLiteral(".txt"));
    // The answers are queued in the order in which the form asks: first the path, then whether to
    // overwrite.
    dialogs.pushButton(QMessageBox::No);
    form->findChild<QAction*>(QStringLiteral("Log_Item"))->trigger();
    EXPECT_FALSE(form->Logging());
    EXPECT_TRUE(boxes().last().endsWith(QStringLiteral("already exists\r\nDo you wish to overwrite it ?")));
}

TEST_F(TerminalTest, ALogThatCannotBeCreatedIsToldAndStaysOff)
{
    open();
    // Opening a file does not create the folders above it, so this path fails.
    dialogs.pushPath(folder.filePath(QStringLiteral("no/such/folder/log.txt")));
    form->findChild<QAction*>(QStringLiteral("Log_Item"))->trigger();
    EXPECT_FALSE(form->Logging());
    EXPECT_TRUE(boxes().last().startsWith(QStringLiteral("Unable to create ")));
    // Triggering ticks the item before the log is known to work, so the form has to take the tick
    // away when it fails.
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("Log_Item"))->isChecked());
}

TEST_F(TerminalTest, AFailedLogWriteStopsTheLogWithAMessage)
{
    open();
    dialogs.pushPath(folder.filePath(QStringLiteral("small.txt")));
    form->findChild<QAction*>(QStringLiteral("Log_Item"))->trigger();
    ASSERT_TRUE(form->Logging());
    // A file-size limit makes the next writes fail as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write return an error, which is what the form has to handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. With the hard limit unchanged, an ordinary user's process
    // may raise it again.
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and asserted later, because the limit holds for the whole process: an
    // assertion that left here would make file writes in later tests fail.
    const bool stopped = receive(QByteArray(4096, 'q'), [&] { return !form->Logging(); });
    // The limit is lifted before the signal's handler comes back; the other way round, a write in
    // between could end the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(boxes().last().startsWith(QStringLiteral("The terminal log could not be written and has been stopped:")));
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("Log_Item"))->isChecked());
    EXPECT_TRUE(waitFor([&] { return form->ReceiveViewText().size() == 4096; })); // the view still shows it
}

TEST_F(TerminalTest, TheSpecialByteTakesOnlyWholeNumbersUpTo255)
{
    open();
    auto* edit = child<QSpinBox>(QStringLiteral("SpecialChar_Edit"));
    EXPECT_EQ(edit->value(), 13);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->value(), 13); // letters cannot be typed
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("300"));
    // Which of the typed digits are kept is left open; the rule is only that the value stays
    // within a byte.
    EXPECT_LE(edit->value(), 255);
    edit->setValue(65);
    child<QCheckBox>(QStringLiteral("Counter_CheckBox"))->setChecked(true);
    ASSERT_TRUE(receive("AAB", [&] { return form->Counts().Total == 3; }));
    // The byte to count is now 65, the letter A, which occurs twice among the three received.
    EXPECT_EQ(form->Counts().Special, 2u);
}

TEST_F(TerminalTest, TheTransmitListIsMergedFromAndSavedToItsFile)
{
    QFile list(folder.filePath(QStringLiteral("TERMINAL.TXT")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Only hello is new: coldstart is a ready-made text already, HELLO repeats hello in other
    // letters, and the blank line is no entry.
    list.write("coldstart\r\nhello\r\nHELLO\r\n\r\n");
    list.close();
    open();
    QStringList expected = Terminal::readyMadeTexts();
    expected << QStringLiteral("hello");
    EXPECT_EQ(form->TransmitList(), expected);
    // The list keeps the text as typed; <1> is turned into a byte only when it is sent.
    type(QStringLiteral("<1>bye"));
    click(QStringLiteral("SaveTxText_Btn"));
    click(QStringLiteral("SaveTxText_Btn")); // once only
    expected << QStringLiteral("<1>bye");
    EXPECT_EQ(form->TransmitList(), expected);
    form->close();
    // Closing the form writes the file. Read back, it has one empty line more than the list, the
    // piece after the last line end.
    EXPECT_EQ(Terminal::readTransmitFile(list.fileName()).Lines, expected + QStringList{QString()});
}

TEST_F(TerminalTest, ATransmitListFileBeyondTheLimitIsCutAndTheUserIsTold)
{
    QFile list(folder.filePath(QStringLiteral("TERMINAL.TXT")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The lines are all different numbers, so the list is shortened by the limit and not by the
    // merging of equal entries.
    for (int i = 0; i < 3 * Terminal::MaxTransmitEntries; ++i)
        list.write(QByteArray::number(i) + "\r\n");
    list.close();
    open();
    EXPECT_EQ(child<QComboBox>(QStringLiteral("Transmit_Edit"))->count(), Terminal::MaxTransmitEntries);
    // The message may come only after open() has returned, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return !dialogs.calls().isEmpty(); }));
    EXPECT_EQ(dialogs.calls().first().kind, MessageKind::Information);
    EXPECT_TRUE(dialogs.calls().first().text.contains(QString::number(Terminal::MaxTransmitEntries)));
    EXPECT_TRUE(dialogs.calls().first().text.contains(QDir::toNativeSeparators(list.fileName())));
}

TEST_F(TerminalTest, TheAsciiChartOpensFromTheMenuAndShowsItsLegend)
{
    open();
    form->findChild<QAction*>(QStringLiteral("Ascii_Item"))->trigger();
    TASCII* chart = form->Chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Grid()->item(5, 2)->text(), QStringLiteral("A")); // 0x41: row 5, column 2
    EXPECT_EQ(chart->Grid()->item(5, 2)->background().color(), QColor(238, 221, 255));
    EXPECT_EQ(chart->Grid()->columnWidth(5), 30);
    EXPECT_EQ(chart->Grid()->rowHeight(5), 20);
    chart->ShowLegend();
    EXPECT_TRUE(boxes().value(0).startsWith(QStringLiteral("NUL - Null char\r\nSOH - ")));
    // The plain pointer would be left dangling once the chart is deleted; this one turns null and
    // can be tested.
    const QPointer<TASCII> guard(chart);
    QTest::keyClick(chart, Qt::Key_F4, Qt::ControlModifier);
    // The deletion is only posted when the chart closes. Sending the posted deletions here carries
    // it out without a return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // The form must forget the deleted chart too, so that the menu can open a new one.
    EXPECT_EQ(form->Chart(), nullptr);
}
