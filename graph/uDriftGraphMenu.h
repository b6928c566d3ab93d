#pragma once
// The drift (1) and performance (2) editions' graph menus: sectors, drift mode, split mode, replay and the
// acceleration and braking results, put in front of the graph's menu once per graph window. Items whose
// tools are not built yet are shown disabled.
#include "platform/PlotModule.h"

class TGraphMenu;
class TGlobalVariables;

/// Adapts graph's menu for editions 1 and 2; nothing in other editions or when it was done already.
void BuildDriftGraphMenu(TGraphMenu& graph, const TGlobalVariables& globals);
/// BuildDriftGraphMenu, as the graph module offers it to the rest of the program.
extern "C" ZAVO_PLOT_EXPORT void zavoBuildDriftGraphMenu(TGraphMenu& graph, const TGlobalVariables& globals);
