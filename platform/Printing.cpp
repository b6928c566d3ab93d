/*
 * Sends each request for a printer through one replaceable, process-wide function, with Qt's own
 * dialog as the fallback.
 */
#include "Printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Printing
{
namespace
{
Chooser& installed()
{
    // Built on first use, so setChooser works even during static initialisation.
    static Chooser chooser;
    return chooser;
}
} // namespace

bool choose(QPrinter& printer, QWidget* parent, bool askUser)
{
    if (installed())
        return installed()(printer, parent, askUser);
    if (!askUser)
        return true;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Chooser setChooser(Chooser chooser)
{
    Chooser previous = std::move(installed());
    installed() = std::move(chooser);
    return previous;
}
} // namespace Printing
