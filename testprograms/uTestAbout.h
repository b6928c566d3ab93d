#pragma once
// The test programs' About window: program, version, system, processor and memory on a panel. A click
// collapses it toward its centre and closes it; Shift with the right button on the picture rolls the
// credits up the window, then shows the panel again.
#include <QDialog>
#include <QStringList>
#include <QTimer>

class QFrame;
class QLabel;
class QVariantAnimation;

namespace TestPrograms
{

class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    /// True while the credits roll.
    [[nodiscard]] bool RollingCredits() const { return m_creditsTimer.isActive(); }
    /// True while the window collapses before it closes.
    [[nodiscard]] bool Closing() const { return m_closing; }
    [[nodiscard]] QLabel* Picture() const { return m_picture; }
    [[nodiscard]] QFrame* Panel() const { return m_panel; }
    /// Pixels the credits have moved up so far.
    [[nodiscard]] int CreditsOffset() const { return m_creditsOffset; }
    /// Steps of one pixel the credits take: ten lines and the picture's height.
    [[nodiscard]] int CreditsSteps() const;
    /// The lines the credits roll, blank ones included.
    [[nodiscard]] static QStringList CreditLines();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void press(const QMouseEvent& event, bool onPicture);
    void startCredits();
    void creditsStep();
    void collapse();

    QFrame* m_panel = nullptr;
    QLabel* m_picture = nullptr;
    QTimer m_creditsTimer;
    int m_creditsOffset = 0;
    bool m_closing = false;
};

} // namespace TestPrograms
