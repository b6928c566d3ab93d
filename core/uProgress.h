#pragma once
// State of the main window's progress toolbar. Long operations (loads, saves, filters, logger transfers) set it
// and poll the abort request; the main window shows it. Kept apart from the window so that logic runs and is
// tested without one.
#include <QObject>
#include <QString>

class TProgress : public QObject {
    Q_OBJECT
public:
    /// Shows the toolbar with a caption and a detail line, the bar at 0 of \a maximum; clears the abort request.
    void Show(const QString& caption, const QString& detail, int maximum);
    /// Hides the toolbar.
    void Hide();
    void SetCaption(const QString& text);     ///< the bold step name
    void SetTimeLeftText(const QString& text); ///< first detail line
    void SetCountText(const QString& text);    ///< second detail line ("Lines Loaded : n / m")
    void SetMaximum(int value);
    void SetPosition(int value);
    /// Moves the bar one position on, but not past the end of the part of the work under way (SetPartEnd):
    /// a step of a transfer whose length is not known in advance.
    void Step();
    /// The position Step() stops at; a negative value lifts it. Show() lifts it too.
    void SetPartEnd(int position) { m_partEnd = position; }
    /// Offers or withholds the toolbar's Abort item for the operation shown (an operation that does not watch
    /// the abort flag hides it); Show() offers it again.
    void SetAbortOffered(bool offered);
    /// Set by the toolbar's Abort item; long loops poll it.
    void RequestAbort();
    void ClearAbort() { m_abortRequested = false; }

    bool IsVisible() const { return m_visible; }
    const QString& Caption() const { return m_caption; }
    const QString& TimeLeftText() const { return m_timeLeft; }
    const QString& CountText() const { return m_count; }
    int Maximum() const { return m_maximum; }
    int Position() const { return m_position; }
    bool AbortRequested() const { return m_abortRequested; }
    bool AbortOffered() const { return m_abortOffered; }
    /// The flag itself, for the waiting helpers that take an abort flag.
    const bool* AbortFlag() const { return &m_abortRequested; }

signals:
    void changed();
    /// Show() began a new operation: its Abort item is offered again.
    void started();
    /// The user asked to abort (after the flag is set).
    void abortRequested();

private:
    bool m_visible = false;
    QString m_caption;
    QString m_timeLeft;
    QString m_count;
    int m_maximum = 0;
    int m_position = 0;
    int m_partEnd = -1;
    bool m_abortRequested = false;
    bool m_abortOffered = true;
};

/// The program's progress state.
TProgress& Progress();

/// A stretch of the bar, from where it stands to \a to, that a piece of work of \a parts parts moves through in
/// equal shares: the steps within a part (TProgress::Step) stop at the end of its share, PartDone() moves the bar
/// there. When the stretch ends the bar stands at \a to, whatever part the work stopped at.
class TProgressStretch
{
public:
    TProgressStretch(int to, int parts);
    ~TProgressStretch();
    TProgressStretch(const TProgressStretch&) = delete;
    TProgressStretch& operator=(const TProgressStretch&) = delete;
    void PartDone();

private:
    [[nodiscard]] int partEnd(int part) const;

    int m_from;
    int m_to;
    int m_parts;
    int m_done = 0;
};
