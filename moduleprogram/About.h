#pragma once
// The About window: program version, system, memory and the maker's contact details; a click closes it,
// Shift with the right button rolls the credits.
#include <QDialog>
#include <QStringList>

class QLabel;
class QFrame;

namespace Ostrelle
{
class TGlobalVariables;

class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(const TGlobalVariables& globals, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* VersionLabel() const { return m_version; }
    [[nodiscard]] QLabel* TotalMemoryLabel() const { return m_total; }
    /// True while the credits roll.
    [[nodiscard]] bool RollingCredits() const { return m_rolling; }
    /// The lines the credits roll, blank ones included.
    [[nodiscard]] static QStringList CreditLines();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rollCredits();

    QFrame* m_panel = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_total = nullptr;
    bool m_rolling = false;
    int m_creditsOffset = 0;
};

/// Shows the About window modally.
void ShowAbout(const TGlobalVariables& globals, QWidget* parent);

} // namespace Ostrelle
