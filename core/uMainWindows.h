#pragma once
// The openers of the main window's own small windows: summary, About, memory stores, radius of turn and
// the window arrangement.
class TMain;
struct TMainServices;

/// Gives those items their openers.
void InstallMainWindowDialogs(TMain& main, TMainServices& services);
