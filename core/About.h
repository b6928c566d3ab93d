#pragma once
// The About window: program version, the computer's system, processor and memory, the edition's pictures
// and contact links, the support mail, and the credits that scroll on a right click with Shift held.
#include <QTimer>
#include <QWidget>

class QLabel;
class TGlobalVariables;
class TMain;

class TAboutForm : public QWidget
{
    Q_OBJECT
public:
    /// Fills the window for the edition and the computer; mainWindow is only used to place it.
    TAboutForm(TGlobalVariables& globals, QWidget* mainWindow);

    /// Centres the window on the monitor that shows the main window and shows it.
    void ShowAbout();
    /// Opens the support mail in the user's mail program.
    void MailLinkClick();
    /// Starts the credits (right button with Shift held; any other press does nothing).
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    [[nodiscard]] bool CreditsRunning() const { return m_credits.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// A left click on the window's texts or pictures closes it.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void creditsStep();
    QLabel* centredLabel(const char* name, const QString& text, int top);

    TGlobalVariables& m_globals;
    QWidget* m_mainWindow;
    QWidget* m_panel1 = nullptr;
    QWidget* m_paintBox = nullptr;
    QTimer m_credits;
    int m_creditsStep = 0;
    int m_creditsSteps = 0;
};

/// The open About window, nullptr while it is closed.
[[nodiscard]] TAboutForm* AboutForm();
/// The About item: creates the window when none is open and shows it.
void OpenAbout(TMain& main);
