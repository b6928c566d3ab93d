#pragma once
// The report generator's five default-test buttons (Brake, Trigger, Circuit, Accel, 0 - 0) as the settings
// store keeps them: a user's test file, its caption and its icon under "\Report Generator\Default Tests\" + n.
// A button without a file runs its built-in test. Plain settings logic, no widgets.
#include <QString>

/// One button as it is shown.
struct TDefaultTestButton {
    QString FileName; ///< the user's test file; empty for the built-in test
    QString Caption;  ///< the caption shown (the stored one, else the translated default)
    int Icon = 0;     ///< index of the button's picture
};

namespace DefaultTestButtons
{
/// Buttons are numbered 1 to Count, as their tags.
inline constexpr int Count = 5;

/// The settings section of button \a n.
[[nodiscard]] QString Section(int n);
/// The picture a button has until the user chooses another: 31, 28, 30, 27, 29; 0 for a bad number.
[[nodiscard]] int DefaultIcon(int n);
/// The message key of the button's own caption ("IDS_BRAKETEST" ...); nullptr for a bad number.
[[nodiscard]] const char* CaptionKey(int n);
/// The file name of the built-in test ("Brake Test.cvf" ...); empty for a bad number.
[[nodiscard]] QString BuiltInFileName(int n);

/// Reads button \a n as the window's creation does: a stored file that no longer exists deletes the
/// button's whole key (it returns to its built-in test); the caption defaults to the translated one and the
/// icon to DefaultIcon, written back when missing.
[[nodiscard]] TDefaultTestButton Read(int n);
/// The stored file of button \a n, empty when none.
[[nodiscard]] QString FileName(int n);
/// "Assign current test settings": the button runs \a path from now on, captioned with its name without the
/// last four characters (its extension); returns that caption.
QString Assign(int n, const QString& path);
/// "Assign icon": stores \a icon as the button's picture.
void AssignIcon(int n, int icon);
/// "Return to default": deletes the button's key; returns the button as it now shows.
TDefaultTestButton ReturnToDefault(int n);
} // namespace DefaultTestButtons
