#pragma once
// How a port item of a port submenu shows its state: the chosen port open or closed, and a port that
// another program holds (it cannot be chosen). Both port menus, the logger's and the component's, use it.
class QAction;

/// State of one port item.
struct TPortItemState {
    bool Chosen = false;        ///< the port this menu's owner has chosen
    bool Open = false;          ///< the chosen port is open (only meaningful when Chosen)
    bool HeldElsewhere = false; ///< another program holds the device
};

/// Ticks the chosen item, gives it the open or closed picture and says which in its tool tip; an item held
/// elsewhere is disabled and says so in its text.
void ShowPortItemState(QAction& item, const TPortItemState& state);
