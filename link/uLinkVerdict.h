#pragma once
// What a conversation with the logger hands back to its caller: how it ended and the messages the user
// should be told, each by its translation key. The link never opens a box itself: the window that asked
// shows the messages (uLinkMessages.h), so a sequence of steps can stop at the step that failed and offer
// to retry it.
#include <QByteArray>
#include <QList>
#include <QString>

/// How a conversation ended.
enum class LinkVerdict {
    Done,          ///< the logger did what was asked
    NoResponse,    ///< nothing came back within the waits
    ChecksumError, ///< the reply's CRC was wrong
    Incorrect,     ///< a reply of the wrong shape or length
    Locked,        ///< the logger refused: its memory is locked
    Failed,        ///< the logger answered but the command did not succeed
    Aborted,       ///< the user pressed Abort
    Refused,       ///< another conversation was waiting; nothing was sent
};

/// The logger did not answer, or not readably: the link, not the request, is at fault.
[[nodiscard]] constexpr bool LinkLost(LinkVerdict verdict)
{
    return verdict == LinkVerdict::NoResponse || verdict == LinkVerdict::ChecksumError ||
           verdict == LinkVerdict::Incorrect;
}

/// One message for the user: an information or error box.
struct TLinkMessage {
    enum class Kind { Information, Error };
    Kind Look = Kind::Information;
    const char* Key = nullptr;       ///< IDS_ key of the first line
    QString Detail;                  ///< text after it as it stands (command number, the reply's bytes)
    const char* SecondKey = nullptr; ///< IDS_ key of a second line after a line break; nullptr: none

    /// The message in the loaded language.
    [[nodiscard]] QString text() const;
    [[nodiscard]] static TLinkMessage information(const char* key, const QString& detail = {});
    [[nodiscard]] static TLinkMessage error(const char* key, const QString& detail = {},
                                            const char* secondKey = nullptr);
};

/// The verdict of a conversation and what to tell the user, in the order it happened.
struct TLinkStatus {
    LinkVerdict Verdict = LinkVerdict::Done;
    QList<TLinkMessage> Messages;

    [[nodiscard]] bool ok() const { return Verdict == LinkVerdict::Done; }
    /// Sets the verdict and appends a message.
    void fail(LinkVerdict verdict, const TLinkMessage& message)
    {
        Verdict = verdict;
        Messages << message;
    }
    /// Takes over another conversation's messages (a step of this one).
    void add(const TLinkStatus& step) { Messages << step.Messages; }
};

/// A conversation's value with its status.
template <typename T>
struct TLinkResult {
    T Value{};
    TLinkStatus Status;
    [[nodiscard]] bool ok() const { return Status.ok(); }
};

/// The reply of SendCommand or SendRequest: empty Value unless the status is Done.
using TCommandResult = TLinkResult<QByteArray>;
