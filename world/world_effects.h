// What the world shows of its hits and of changes of HP and MP: sparks,
// stars, smoke, numbers and the guard sign. The battle installs the effects
// that draw them; with none installed nothing is shown.
#pragma once

// Colours of the digits of a number.
enum NumberColor {
    NUMBER_WHITE = 0,       // damage
    NUMBER_RED = 1,         // a panel's hit count
    NUMBER_GREEN = 2,       // healing
    NUMBER_LIGHT_BLUE = 3,  // MP gained
    NUMBER_YELLOW = 4,      // a panel's combo damage
};

// Every call shows nothing here; the battle's effects override them all.
class CWorldEffects {
public:
    virtual ~CWorldEffects() = default;

    // The burst of light streaks of a landed hit.
    virtual void SpawnHitSpark(float, float, float, int, int, int) {}
    // The smaller blue burst of a guarded hit.
    virtual void SpawnGuardSpark(float, float, float) {}
    // n star flashes, rim colour then centre colour.
    virtual void SpawnHitStars(float, float, float, int, int, int, int, int, int, int) {}
    // n puffs of smoke of one colour.
    virtual void SpawnHitSmoke(float, float, float, int, int, int, int) {}
    // A number popping up over a body at a world point, in a NumberColor.
    virtual void ShowNumber(float, float, float, int, int) {}
    // The GUARD sign over a body that guarded a hit.
    virtual void ShowGuardSign(float, float, float) {}
};

// Installs the effects the world's calls reach; null shows nothing.
void SetWorldEffects(CWorldEffects* effects);
// The installed effects, or ones that show nothing.
CWorldEffects& WorldEffects();

// The number shown for a damage, heal or combo total under the
// damage-exaggeration option.
int ExaggerateDamage(int value);
