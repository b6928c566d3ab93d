#pragma once
// The five tests the report generator brings with it (Brake, Brake Trigger, Circuit, Accel, Zero To Zero):
// their conditions and result columns, put into the model when a default-test button has no file of the
// user's. Plain logic, no widgets.
#include <QString>

class TRepGenModel;

/// The built-in tests, numbered as the default-test buttons.
enum class TBuiltInTest { Brake = 1, BrakeTrigger = 2, Circuit = 3, Accel = 4, ZeroToZero = 5 };

/// Replaces the model's test conditions and its 37 column definitions by those of \a test; every result
/// row stays. \a autoSaveBase is the auto-save folder and base name the test names (auto-save stays off).
void ApplyBuiltInTest(TRepGenModel& model, TBuiltInTest test, const QString& autoSaveBase);

/// The test's name without extension ("Brake Test" ...), as the results show it.
[[nodiscard]] QString BuiltInTestName(TBuiltInTest test);
