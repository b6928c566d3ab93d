#pragma once
// Chooses the printer a window prints on: the print dialog when the user is to be asked, else the default
// printer. Tests replace the choice (for example with a PDF file) without a modal dialog.
#include <functional>

class QPrinter;
class QWidget;

namespace Printing
{
/// Sets up printer for one print; askUser shows the print dialog. False when the user cancelled.
using Chooser = std::function<bool(QPrinter& printer, QWidget* parent, bool askUser)>;

/// Runs the installed chooser (the print dialog or the default printer when none is installed).
[[nodiscard]] bool choose(QPrinter& printer, QWidget* parent, bool askUser);
/// Installs chooser (empty: the system's) and returns the one installed before.
Chooser setChooser(Chooser chooser);
} // namespace Printing
