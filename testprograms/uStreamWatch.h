#pragma once
// Whether the logger's live stream still comes. The window tells it of every sample; a silence longer than
// the limit makes the stream lost until the next sample. Both test programs blank their live readouts and
// take back a run in progress while it is lost, rather than show the last values as if they were live.
#include <QObject>
#include <QTimer>

namespace TestPrograms
{

class TStreamWatch : public QObject
{
    Q_OBJECT
public:
    /// lostAfterMs: the silence after which the stream counts as lost.
    explicit TStreamWatch(int lostAfterMs, QObject* parent = nullptr);

    /// Watches from now on, before any sample has come.
    void Start();
    /// A sample came: the stream is there (again) and the silence counts from now.
    void Sample();
    /// True from the end of a silence to the next sample.
    [[nodiscard]] bool Lost() const { return m_lost; }

signals:
    /// No sample for the limit, and again after each further limit without one (what was started meanwhile
    /// has no stream either).
    void lost();

private:
    QTimer m_timer;
    bool m_lost = false;
};

} // namespace TestPrograms
