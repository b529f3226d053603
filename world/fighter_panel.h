// The fighter's heads-up panel as the fighter sees it: the changes of HP,
// MP and combo it reports and the round events. The battle makes and draws
// the panels; the world only calls them.
#pragma once

#include <memory>

#include "world/game_object.h"

class CChara;

class CFighterPanel : public CObjBase {
public:
    ~CFighterPanel() override = default;

    // Layout and values for a new round, at the fighter's round reset.
    virtual void Reset() = 0;
    // The fighter's HP changed by amount; a loss was a hit lasting duration frames.
    virtual void OnHPChange(int amount, int duration) = 0;
    // The fighter's MP changed by amount.
    virtual void OnMPChange(int amount) = 0;
    // A hit's HP loss joins the running combo.
    virtual void AddCombo(int amount) = 0;
    // Status 1: the fighter has won a round.
    virtual void OnWinPoint(int status) = 0;
};

// Makes the panel of a fighter when it loads its graphics. The battle
// installs its maker; with none installed a fighter has no panel.
using FighterPanelMaker = std::unique_ptr<CFighterPanel> (*)(CChara* owner);
void SetFighterPanelMaker(FighterPanelMaker maker);
// The installed maker's panel for owner, or null.
std::unique_ptr<CFighterPanel> MakeFighterPanel(CChara* owner);
