#pragma once
// The zoomed readout: one number in large LED digits in a small window of its own, for the set-up forms
// that magnify a channel's live value. A form holds its readout through TLiveDataReadout, which does
// nothing when there is no readout, so a readout that could not be made never breaks the form.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QToolBar;
class TCvMatrix;

class TLiveData : public QWidget
{
    Q_OBJECT
public:
    /// The LED cells of the readout.
    static constexpr int Cells = 12;

    explicit TLiveData(QWidget* parent = nullptr);

    /// The LED matrix the users write into.
    [[nodiscard]] TCvMatrix& Display1() const { return *m_display; }
    /// Shows value as ReadoutText does.
    void WriteValue(double value);
    /// A value in the "0000000.00000" layout fitted to the 12 cells. That layout needs 13 cells (the point
    /// takes a cell of its own), so padding zeros go first: 0 <= value < 1000000 shows "000000.00000". A
    /// wider value then loses decimals from the right, rounded, so no digit that carries the value is cut;
    /// a value that fits in no way, or is not a number, shows a row of dashes. The separator is the
    /// language's.
    [[nodiscard]] static QString ReadoutText(double value);

signals:
    /// The readout was closed ("Close", Ctrl+F4 or by its holder).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QToolBar* m_toolBar;
    QAction* m_close;
    TCvMatrix* m_display;
};

/// One form's zoomed readout, which may not exist: every call does nothing without one.
class TLiveDataReadout
{
public:
    /// Whether a window is the active one; the real check asks the application, tests answer themselves.
    using ActiveQuery = std::function<bool(const QWidget&)>;

    TLiveDataReadout();
    ~TLiveDataReadout();
    TLiveDataReadout(const TLiveDataReadout&) = delete;
    TLiveDataReadout& operator=(const TLiveDataReadout&) = delete;

    /// Makes the readout (a window of its own, not owned by the form's window).
    void Create();
    [[nodiscard]] TLiveData* Window() const { return m_window; }
    [[nodiscard]] bool IsShown() const;

    /// Shows the readout centred on the screen and makes it active.
    void Show();
    /// A new reading: written while the readout is the active window. When it is not, the readout closes
    /// and the result is false, so the form turns its switch off.
    bool NewReading(double value);
    /// Closes the readout (the switch turned off, the form closing).
    void Close();

    void SetActiveQuery(ActiveQuery query) { m_isActive = std::move(query); }

private:
    QPointer<TLiveData> m_window;
    ActiveQuery m_isActive;
};
