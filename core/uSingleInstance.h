#pragma once
// One running ZavoTools per user. The first start listens on a local socket named from the main window's
// caption; a later start connects, hands over its whole command line, waits only until the first has taken
// it, and ends. A socket left by a crashed first instance refuses connections and is replaced. A lock file
// keeps two starts at the same moment from both becoming the first.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class SocketListener;
class SocketStream;

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    /// What the check found.
    enum class Outcome {
        First,      ///< no other instance: this one listens now (or goes on without listening, see Listening())
        HandedOver, ///< a running instance took the command line: this process ends with exit code 0
    };

    /// Longest hand-over accepted; a command line cannot be longer than the system allows anyway.
    static constexpr qint64 MaxHandOverSize = 8 * 1024 * 1024;
    /// How long a second start waits for the running instance to confirm delivery.
    static constexpr int AcknowledgeTimeoutMs = 3000;

    /// The service of the program whose main window has this caption.
    explicit TSingleInstance(const QString& caption, QObject* parent = nullptr);
    ~TSingleInstance() override;

    /// The socket name for a caption: the caption with every character other than a letter, digit, '-'
    /// or '_' replaced by '_', followed by '-' and the user id.
    [[nodiscard]] static QString ServerName(const QString& caption);

    /// Hands arguments to a running instance, or becomes the first instance. Never throws; a failure to
    /// listen is logged and the program starts as the first instance without the service.
    [[nodiscard]] Outcome Check(const QStringList& arguments);
    /// True while this instance accepts hand-overs.
    [[nodiscard]] bool Listening() const;

    /// Hand-overs that arrived while nobody was connected to handOver(), oldest first; taking them also
    /// means later ones are emitted at once.
    [[nodiscard]] QList<QStringList> TakePending();

signals:
    /// A later start handed over its arguments (possibly none).
    void handOver(const QStringList& arguments);

private:
    bool sendTo(SocketStream& socket, const QStringList& arguments);
    bool listen();
    void accept(SocketStream* socket);
    void readFrom(SocketStream* socket);
    void deliver(const QStringList& arguments);

    QString m_name;
    SocketListener* m_server = nullptr; // child
    QList<QStringList> m_pending;
    bool m_pendingTaken = false;
};
