#pragma once
// The question for the log rate of a file that names none and has no usable time column.
#include <optional>

class QWidget;

namespace TLogRate_Dialog {
/// Shows the input box; the typed rate in Hz (0 when the text is not a number), nothing when cancelled.
std::optional<double> Ask(QWidget* parent);
} // namespace TLogRate_Dialog
