/*
 * Gives live windows their beep, window alert and colour choice through one replaceable object,
 * with a shared desktop version as the fallback.
 */
#include "uLiveAlerter.h"

#include <QApplication>
#include <QColorDialog>

namespace
{
class DesktopAlerter : public ILiveAlerter
{
public:
    void Beep() override { QApplication::beep(); }
    void Flash(QWidget& window) override { QApplication::alert(&window, 500); }
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& current) override
    {
        const QColor chosen = QColorDialog::getColor(current, parent);
        // Qt returns an invalid colour when the dialog is cancelled.
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    }
};

ILiveAlerter* installed = nullptr;
} // namespace

ILiveAlerter& LiveAlerter()
{
    static DesktopAlerter desktop;
    return installed != nullptr ? *installed : desktop;
}

void SetLiveAlerter(ILiveAlerter* alerter)
{
    installed = alerter;
}
