/*
 * Marks menu actions through a dynamic property and later turns that mark into the popup mode of
 * their toolbar buttons.
 */
#include "uToolbarDropDown.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace
{
constexpr char DropDownCommandProperty[] = "dropDownCommand";
} // namespace

void SetDropDownCommand(QAction& dropDown)
{
    dropDown.setProperty(DropDownCommandProperty, true);
}

void ApplyDropDownModes(QToolBar& bar)
{
    for (QAction* action : bar.actions()) {
        auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
        if (button == nullptr || action->menu() == nullptr) continue;
        // An unmarked action has no such property; the invalid variant it returns reads as false,
        // which gives InstantPopup.
        button->setPopupMode(action->property(DropDownCommandProperty).toBool() ? QToolButton::MenuButtonPopup
                                                                                : QToolButton::InstantPopup);
    }
}
