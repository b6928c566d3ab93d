#pragma once
// Messages between the windows of one program. Each one is a QEvent type of its own, numbered from a fixed
// base with the same offsets the windows have always used, and carries two integer parameters. A window
// handles them in its event() override.
#include <QEvent>
#include <QtGlobal>

class QObject;

/// First number of the program's own messages; every message below is this base plus its offset.
constexpr int WM_APP = 0x8000;

/// The message type of WM_APP + offset.
constexpr QEvent::Type appMessageType(int offset)
{
    return static_cast<QEvent::Type>(WM_APP + offset);
}

constexpr QEvent::Type WM_COMPORTSTATE = appMessageType(1);
constexpr QEvent::Type WM_NEWLIVEDATA = appMessageType(2);
constexpr QEvent::Type WM_NOCOMMS = appMessageType(3);
constexpr QEvent::Type WM_AFTERSHOW = appMessageType(4);
constexpr QEvent::Type WM_CHANNELSCHANGED = appMessageType(5);
constexpr QEvent::Type WM_UNITSCHANGED = appMessageType(6);
constexpr QEvent::Type WM_MATHSCHANNELUPDATED = appMessageType(7);
constexpr QEvent::Type WM_EXTRACHANNELDATA = appMessageType(8);
constexpr QEvent::Type WM_SOURCECHANGED = appMessageType(9);
constexpr QEvent::Type WM_TOOLWINDOWACTIVATED = appMessageType(10);
constexpr QEvent::Type WM_AFTERCREATE = appMessageType(12);
constexpr QEvent::Type WM_LANGUAGECHANGED = appMessageType(13);
constexpr QEvent::Type WM_REPGENFILELOADED = appMessageType(14);
constexpr QEvent::Type WM_REPGENCOLUMNMOVED = appMessageType(15);
constexpr QEvent::Type WM_RESTOREPOSITION = appMessageType(16);
constexpr QEvent::Type WM_PLAYVOICEMEMO = appMessageType(17);

/// Highest offset in use; types above WM_APP + this are not ours.
constexpr int AppMessageLastOffset = 17;

/// One message with its two parameters and the result the receiver may set.
class AppMessageEvent : public QEvent
{
public:
    /// A message of the given type with its parameters.
    AppMessageEvent(QEvent::Type type, qintptr wParam, qintptr lParam);

    /// First parameter.
    [[nodiscard]] qintptr wParam() const { return m_wParam; }
    /// Second parameter.
    [[nodiscard]] qintptr lParam() const { return m_lParam; }
    /// Result handed back to a synchronous sender; 0 unless the receiver sets one.
    [[nodiscard]] qintptr result() const { return m_result; }
    /// Sets the result that sendAppMessage returns.
    void setResult(qintptr result) { m_result = result; }

    /// True when the type lies in the range of our messages.
    [[nodiscard]] static bool isAppMessageType(QEvent::Type type);
    /// The event as a message, or nullptr when it is none of ours (any event, also nullptr, may go in).
    [[nodiscard]] static AppMessageEvent* cast(QEvent* event);

private:
    qintptr m_wParam = 0;
    qintptr m_lParam = 0;
    qintptr m_result = 0;
};

/// What a synchronous send came back with.
struct AppMessageReply {
    bool handled = false; ///< the receiver's event() returned true
    qintptr result = 0;   ///< what the receiver put in setResult()
};

/// Delivers a message to receiver at once, like a synchronous send; returns whether it was handled and its
/// result. A null receiver or a type that is not one of ours gives an unhandled reply.
AppMessageReply sendAppMessage(QObject* receiver, QEvent::Type type, qintptr wParam = 0, qintptr lParam = 0);

/// Queues a message for receiver; it arrives when the event loop next runs. Returns false for a null
/// receiver or a type that is not one of ours.
bool postAppMessage(QObject* receiver, QEvent::Type type, qintptr wParam = 0, qintptr lParam = 0);
