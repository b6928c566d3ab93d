/*
 * Checks the application messages that travel as Qt events: their numbers, their delivery and what
 * is refused. A small receiver records the messages that reach it and chooses whether to report
 * them handled. Sending runs the receiver before the call returns and brings back its result,
 * while posting only queues the message until the event loop runs. Both refuse a null receiver and
 * types outside the message range.
 */
#include "platform/AppMessages.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <gtest/gtest.h>

namespace
{
// A copy of the event's contents, since Qt deletes a posted event once it is delivered and a
// pointer to it would dangle.
struct Seen {
    QEvent::Type type;
    qintptr wParam;
    qintptr lParam;
};

// Stands in for a window: handles every message, answers WM_UNITSCHANGED with a result.
class Receiver : public QObject
{
public:
    QList<Seen> seen;
    // Becomes the return value of event(), and so the handled flag the sender sees. The message is
    // recorded either way.
    bool handles = true;

protected:
    bool event(QEvent* event) override
    {
        if (AppMessageEvent* message = AppMessageEvent::cast(event)) {
            seen.append({message->type(), message->wParam(), message->lParam()});
            if (message->type() == WM_UNITSCHANGED) message->setResult(42);
            return handles;
        }
        // Events that are not application messages go to QObject and stay out of the record, so
        // its size counts messages only.
        return QObject::event(event);
    }
};
} // namespace

TEST(AppMessages, KeepTheirOffsetsFromTheBase)
{
    // Offsets are pinned one by one, so inserting a message in the middle fails here. Offset 11 is
    // left out of the sequence.
    EXPECT_EQ(WM_COMPORTSTATE, WM_APP + 1);
    EXPECT_EQ(WM_NEWLIVEDATA, WM_APP + 2);
    EXPECT_EQ(WM_NOCOMMS, WM_APP + 3);
    EXPECT_EQ(WM_AFTERSHOW, WM_APP + 4);
    EXPECT_EQ(WM_CHANNELSCHANGED, WM_APP + 5);
    EXPECT_EQ(WM_UNITSCHANGED, WM_APP + 6);
    EXPECT_EQ(WM_MATHSCHANNELUPDATED, WM_APP + 7);
    EXPECT_EQ(WM_EXTRACHANNELDATA, WM_APP + 8);
    EXPECT_EQ(WM_SOURCECHANGED, WM_APP + 9);
    EXPECT_EQ(WM_TOOLWINDOWACTIVATED, WM_APP + 10);
    EXPECT_EQ(WM_AFTERCREATE, WM_APP + 12);
    EXPECT_EQ(WM_LANGUAGECHANGED, WM_APP + 13);
    EXPECT_EQ(WM_REPGENFILELOADED, WM_APP + 14);
    EXPECT_EQ(WM_REPGENCOLUMNMOVED, WM_APP + 15);
    EXPECT_EQ(WM_RESTOREPOSITION, WM_APP + 16);
    EXPECT_EQ(WM_PLAYVOICEMEMO, WM_APP + 17);
}

TEST(AppMessages, LieInTheUserEventRange)
{
    // Strictly above QEvent::User, so that bare value is not a message; a later test uses it as a
    // foreign type.
    EXPECT_GT(WM_APP + 1, int(QEvent::User));
    EXPECT_LE(WM_APP + AppMessageLastOffset, int(QEvent::MaxUser));
}

TEST(AppMessages, SentMessageArrivesAtOnceWithItsParameters)
{
    Receiver receiver;
    const AppMessageReply reply = sendAppMessage(&receiver, WM_LANGUAGECHANGED, 2, -7);
    // No event loop has run yet, so the receiver must have been called inside sendAppMessage.
    ASSERT_EQ(receiver.seen.size(), 1);
    EXPECT_EQ(receiver.seen[0].type, WM_LANGUAGECHANGED);
    EXPECT_EQ(receiver.seen[0].wParam, 2);
    EXPECT_EQ(receiver.seen[0].lParam, -7);
    EXPECT_TRUE(reply.handled);
    // The receiver set no result for this message, so the reply carries 0.
    EXPECT_EQ(reply.result, 0);
}

TEST(AppMessages, SentMessageReturnsTheReceiversResult)
{
    Receiver receiver;
    const AppMessageReply reply = sendAppMessage(&receiver, WM_UNITSCHANGED, 1, 0);
    EXPECT_TRUE(reply.handled);
    EXPECT_EQ(reply.result, 42);
}

TEST(AppMessages, UnhandledMessageReportsNotHandled)
{
    Receiver receiver;
    receiver.handles = false;
    EXPECT_FALSE(sendAppMessage(&receiver, WM_NOCOMMS).handled);
    // Not handled does not mean not delivered: the receiver still saw the message once.
    EXPECT_EQ(receiver.seen.size(), 1);
}

TEST(AppMessages, PostedMessageArrivesOnlyWhenTheEventLoopRuns)
{
    Receiver receiver;
    const qintptr handle = reinterpret_cast<qintptr>(&receiver);
    ASSERT_TRUE(postAppMessage(&receiver, WM_AFTERSHOW));
    // A pointer passed as a parameter must come back whole, which needs the pointer-sized qintptr.
    ASSERT_TRUE(postAppMessage(&receiver, WM_PLAYVOICEMEMO, 5, handle));
    EXPECT_TRUE(receiver.seen.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(receiver.seen.size(), 2);
    EXPECT_EQ(receiver.seen[0].type, WM_AFTERSHOW);
    EXPECT_EQ(receiver.seen[1].type, WM_PLAYVOICEMEMO);
    EXPECT_EQ(receiver.seen[1].wParam, 5);
    EXPECT_EQ(receiver.seen[1].lParam, handle);
}

TEST(AppMessages, PostedMessageToADeletedReceiverIsDropped)
{
    auto* receiver = new Receiver;
    ASSERT_TRUE(postAppMessage(receiver, WM_AFTERCREATE));
    // Qt removes the events still queued for an object when that object is destroyed, so nothing
    // is left to deliver to the freed memory.
    delete receiver;
    QCoreApplication::processEvents(); // must not crash
    SUCCEED();
}

TEST(AppMessages, NullReceiverAndForeignTypesAreRefused)
{
    Receiver receiver;
    EXPECT_FALSE(sendAppMessage(nullptr, WM_NEWLIVEDATA).handled);
    EXPECT_FALSE(postAppMessage(nullptr, WM_NEWLIVEDATA));
    EXPECT_FALSE(sendAppMessage(&receiver, QEvent::User).handled);
    // One past the last offset, the nearest number above the range.
    EXPECT_FALSE(postAppMessage(&receiver, appMessageType(AppMessageLastOffset + 1)));
    // Without this run a wrongly accepted post would still sit in the queue, and the empty record
    // would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.seen.isEmpty());
}

TEST(AppMessages, CastRejectsOtherEvents)
{
    QEvent plain(QEvent::Timer);
    QEvent sameNumber(WM_NEWLIVEDATA); // a bare event with our number carries no parameters
    AppMessageEvent message(WM_NEWLIVEDATA, 1, 2);
    EXPECT_EQ(AppMessageEvent::cast(nullptr), nullptr);
    EXPECT_EQ(AppMessageEvent::cast(&plain), nullptr);
    // The cast goes by the class of the event and not by its number, or reading wParam would touch
    // members that a plain QEvent lacks.
    EXPECT_EQ(AppMessageEvent::cast(&sameNumber), nullptr);
    EXPECT_EQ(AppMessageEvent::cast(&message), &message);
}
