#pragma once
// The notices the suite's programs send each other ("Corvantis Product: Is Anyone There", "... yes I am",
// "Corvantis Product Closing"). Each program that joins listens on a local socket of its own in one folder
// per user; a broadcast connects to every socket found there and writes the notice. A socket left behind by
// a program that crashed refuses the connection and is removed by the next broadcast, so nothing stale ever
// blocks a start.
#include <QObject>
#include <QString>

class SocketListener;
class SocketStream;

class ProgramBus : public QObject
{
    Q_OBJECT
public:
    /// The notices, spelled as the programs have always named them.
    static constexpr char IsAnyoneThere[] = "Corvantis Product: Is Anyone There";
    static constexpr char YesIAm[] = "Corvantis Product: yes I am";
    static constexpr char Closing[] = "Corvantis Product Closing";

    /// Longest notice accepted (name and text together, in bytes); longer frames close the connection.
    static constexpr int MaxFrameSize = 64 * 1024;

    /// A bus member in folder; an empty folder means defaultFolder().
    explicit ProgramBus(const QString& folder = QString(), QObject* parent = nullptr);
    /// Leaves the bus.
    ~ProgramBus() override;

    /// The folder of the user's bus: $CORVANTIS_BUS_DIR when set, else "corvantis-bus-<uid>" in the
    /// runtime folder ($XDG_RUNTIME_DIR, else the temporary folder).
    [[nodiscard]] static QString defaultFolder();

    /// Starts listening; false when the folder or the socket cannot be made (the program goes on without
    /// the bus). Joining twice does nothing more.
    [[nodiscard]] bool join();
    /// Stops listening and removes this program's socket.
    void leave();
    /// True while joined.
    [[nodiscard]] bool joined() const { return m_server != nullptr; }
    /// This program's socket path; empty while not joined.
    [[nodiscard]] QString endpoint() const;
    /// The folder in use.
    [[nodiscard]] const QString& folder() const { return m_folder; }

    /// Sends a notice with its text to every other member; returns how many took it. Sockets of programs
    /// that have gone are removed. Waits at most a short moment per member.
    int broadcast(const QString& message, const QString& text);

signals:
    /// A notice from another member.
    void received(const QString& message, const QString& text);

private:
    void acceptConnection(SocketStream* socket);
    void readFrom(SocketStream* socket);

    QString m_folder;
    QString m_endpoint;
    SocketListener* m_server = nullptr; // child while joined
};
