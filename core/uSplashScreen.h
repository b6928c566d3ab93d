#pragma once
// The splash window shown while ZavoTools starts: a picture of the edition drawn here, up for at least
// 250 ms and until every start-up window exists, then faded out. The timing is a plain state machine so it
// can be checked without a screen.
#include <QWidget>

class QPropertyAnimation;
class QTimer;

/// When the splash may close.
class TSplashTiming
{
public:
    /// The first wait.
    static constexpr int FirstIntervalMs = 250;
    /// The wait used when the start-up windows exist after the timer has already fired.
    static constexpr int ReadyIntervalMs = 5;

    /// What the owner must do after an event.
    enum class Action { None, RestartTimer, StartFade };

    /// The timer starts with FirstIntervalMs.
    void Start() { m_timerRunning = true; }
    /// The timer fired: StartFade once the start-up windows exist (the timer stops), else None.
    [[nodiscard]] Action TimerFired();
    /// Every start-up window exists: RestartTimer (with ReadyIntervalMs) when the timer has already
    /// fired, else None.
    [[nodiscard]] Action MainFormReady();
    /// The fade has ended.
    void FadeFinished() { m_fading = false; }
    /// Closing is allowed once the timer has stopped and the fade has ended.
    [[nodiscard]] bool CanClose() const { return !m_timerRunning && !m_fading; }

    [[nodiscard]] bool HasFired() const { return m_fired; }
    [[nodiscard]] bool IsMainFormReady() const { return m_mainFormReady; }

private:
    bool m_timerRunning = false;
    bool m_fired = false;
    bool m_mainFormReady = false;
    bool m_fading = false;
};

class TSplashScreen : public QWidget
{
    Q_OBJECT
public:
    /// How long the fade lasts.
    static constexpr int FadeMs = 2500;
    /// Picture size.
    static constexpr int PictureWidth = 400;
    static constexpr int PictureHeight = 214;

    /// A frameless splash for the edition (0 ZAVO Tools, 1 Kestrane, 2 Pellarmont, 3 UNDQ, 4 Pro).
    explicit TSplashScreen(int edition, QWidget* parent = nullptr);
    ~TSplashScreen() override;

    /// Shows the splash and starts its timer.
    void Start();
    /// Every start-up window exists.
    void SetMainFormReady();
    /// Closing is allowed.
    [[nodiscard]] bool CanClose() const { return m_timing.CanClose(); }

    /// The edition's picture as drawn on the splash.
    [[nodiscard]] static QPixmap Picture(int edition, const QString& version);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void timerFired();

    int m_edition;
    QPixmap m_picture;
    TSplashTiming m_timing;
    QTimer* m_timer;
    QPropertyAnimation* m_fade = nullptr;
};
