#pragma once
// How a toolbar button with a menu behaves: one rule for every toolbar of the program.
class QAction;
class QToolBar;

/// Marks \a dropDown, the item of a menu, as a drop-down with a command of its own: its button runs that
/// command (connected to its triggered signal) and only the arrow opens the menu.
void SetDropDownCommand(QAction& dropDown);
/// Sets the popup mode of every button of \a bar that has a menu: a drop-down marked by SetDropDownCommand
/// runs its command from the button and opens its menu from the arrow; any other opens its menu from the
/// whole button, so no part of it does nothing.
void ApplyDropDownModes(QToolBar& bar);
