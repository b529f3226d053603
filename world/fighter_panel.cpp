// The installed maker of fighter panels.
#include "world/fighter_panel.h"

namespace {

FighterPanelMaker g_panelMaker = nullptr;

}  // namespace

void SetFighterPanelMaker(FighterPanelMaker maker) { g_panelMaker = maker; }

std::unique_ptr<CFighterPanel> MakeFighterPanel(CChara* owner) {
    return g_panelMaker ? g_panelMaker(owner) : nullptr;
}
