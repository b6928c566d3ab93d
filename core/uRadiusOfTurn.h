#pragma once
// The radius-of-turn set-up: the largest radius shown and how many samples smooth the heading. The check
// lives in RadiusOfTurnRules, without widgets; TRadiusOfTurn is the window on top and frees itself on close.
#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class TGlobalVariables;
class TMain;

/// The outcome of checking the boxes: the values, or the key of the message that refuses them.
struct TRadiusOfTurnCheck {
    bool Ok = false;
    const char* ErrorKey = nullptr;
    double MaxRadius = 0.0;
    int SmoothBy = 0;
};

namespace RadiusOfTurnRules
{
/// The radius must be a number above 0 ('.' or decimalSeparator), the smoothing a whole number of 1 or more.
[[nodiscard]] TRadiusOfTurnCheck Check(const QString& radius, const QString& smooth, QChar decimalSeparator);
/// Writes "Max Turn Radius" and "Smooth By" under "\Options\Radius of Turn".
void Write(double maxRadius, int smoothBy);
} // namespace RadiusOfTurnRules

class TRadiusOfTurn : public QDialog
{
    Q_OBJECT
public:
    /// resetLiveState starts the live radius afresh after a new smoothing; it may be empty.
    TRadiusOfTurn(TGlobalVariables& globals, std::function<void()> resetLiveState, QWidget* parent = nullptr);

    /// OK: stores both values and closes, or tells what is wrong and keeps the dialog open.
    void BitBtn1Click();
    void BitBtn2Click() { QDialog::reject(); }

    /// Only OK and Cancel close the dialog.
    void reject() override {}

private:
    TGlobalVariables& m_globals;
    std::function<void()> m_resetLiveState;
    QLineEdit* m_maxRadius = nullptr;
    QLineEdit* m_smooth = nullptr;
};

/// The open radius-of-turn dialog, nullptr while it is closed.
[[nodiscard]] TRadiusOfTurn* RadiusOfTurn();
/// The Radius of Turn item: creates the dialog when none is open and shows it.
void OpenRadiusOfTurn(TMain& main);
