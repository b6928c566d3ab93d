#pragma once
// The five tests the report generator brings with it (Brake, Brake Trigger, Circuit, Accel, Zero To Zero):
// their conditions and result columns, put into the model when a default-test button has no file of the
// user's. Plain logic, no widgets.
#include <QString>

class TRepGenModel;
struct TGridInfo;

/// The built-in tests, numbered as the default-test buttons.
enum class TBuiltInTest { Brake = 1, BrakeTrigger = 2, Circuit = 3, Accel = 4, ZeroToZero = 5 };

/// Replaces the model's test conditions and its 37 column definitions by those of \a test; every result
/// row stays. \a autoSaveBase is the auto-save folder and base name the test names (auto-save stays off).
void ApplyBuiltInTest(TRepGenModel& model, TBuiltInTest test, const QString& autoSaveBase);

/// The test's name without extension ("Brake Test" ...), as the results show it.
[[nodiscard]] QString BuiltInTestName(TBuiltInTest test);

/// The test's name as the window's title shows it, in the user's language ("Brake Test" ... in English).
[[nodiscard]] QString BuiltInTestTitle(TBuiltInTest test);

/// The column headers in \a grid that the program wrote in any language (a built-in test's or the column
/// set-up's header of the column's kind, with the unit it shows) become those of the language now chosen; a
/// header the user typed stays as it is. For tests and defaults stored while another language was chosen.
void HeadersInLanguage(TGridInfo& grid);

/// A test's name as a title shows it: a built-in test's name, in whichever language it was stored, in the
/// language now chosen; the name of a user's test as it is.
[[nodiscard]] QString TestNameInLanguage(const QString& name);
