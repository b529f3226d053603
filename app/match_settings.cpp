// The shared match data: player setups, match settings, handicap defaults and options.
#include "app/match_settings.h"

// Holds the match state shared as plain globals, with three functions that put parts of it back to
// defaults. They write separate data, so their order does not matter: SetDefaultPlayerSetups sets
// who plays each slot, ResetHandicaps the handicaps and HP mode, and SetDefaultOptions reaches the
// options through the pointers in g_optionInfo.
PlayerSetup g_players[PLAYER_SLOT_COUNT];

const float g_maxHpRateTable[14] = {0.2f, 0.25f, 0.33f, 0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const int g_mpGainTable[5][3] = {{5, 7, 10}, {7, 15, 25}, {10, 30, 50}, {15, 40, 75}, {20, 50, 100}};

int g_teamMode = 0;
int g_winPointsNeeded = 1;
int g_stageIndex = 0;
bool g_stagePlayed = false;
int g_lastPlayerSlot = 0;
int g_hpMode = 0;
int g_defaultMaxHp = 10000;
int g_defaultMaxHpRate = 4;
int g_handicapDefaults[10] = {0, 10000, 4, 100, 100, 200, 5, 4, 0, 0};
int g_bluffFactors[3] = {1, 10, 100};

int g_optBattleSpeed = 2;
int g_optView = 0;
int g_optCameraShake = 2;
int g_optComSelect = 0;
int g_optDamageNumbers = 0;
int g_optTotalDamage = 0;
int g_optDamageBluff = 0;
int g_optHitCount = 0;
int g_optMessages = 0;
int g_optNextStage = 0;

// The last number in each row repeats that option's initialiser above, so change both together or
// a reset will differ from a fresh start.
const OptionInfo g_optionInfo[OPTION_COUNT] = {
    {&g_optBattleSpeed, 0, 5, 2}, {&g_optView, 0, 4, 0},        {&g_optCameraShake, 0, 4, 2},
    {&g_optComSelect, 0, 2, 0},   {&g_optDamageNumbers, 0, 1, 0}, {&g_optTotalDamage, 0, 1, 0},
    {&g_optDamageBluff, 0, 2, 0}, {&g_optHitCount, 0, 1, 0},     {&g_optMessages, 0, 1, 0},
    {&g_optNextStage, 0, 2, 0},
};

namespace {

struct SlotColour {
    int r, g, b;
};
constexpr SlotColour DEFAULT_COLOURS[PLAYER_SLOT_COUNT] = {
    {255, 0, 0},   {0, 0, 255},   {0, 255, 0},     {255, 255, 0},
    {255, 0, 255}, {0, 255, 255}, {192, 255, 128}, {255, 192, 128},
};

// Slots 0..3 play by default: humans where a pad exists, else computer level 1.
constexpr int DEFAULT_PLAYING_SLOTS = 4;

}  // namespace

// With padCount 2, slots 0 and 1 are human, 2 and 3 computer level 1, and 4 to 7 empty; pads
// beyond the fourth add no humans.
void SetDefaultPlayerSetups(int padCount) {
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        PlayerSetup& player = g_players[i];
        player.colorR = DEFAULT_COLOURS[i].r;
        player.colorG = DEFAULT_COLOURS[i].g;
        player.colorB = DEFAULT_COLOURS[i].b;
        player.chara = i;
        if (i >= DEFAULT_PLAYING_SLOTS)
            player.control = CONTROL_EMPTY;
        else
            player.control = i < padCount ? CONTROL_HUMAN : CONTROL_COM_LOWEST;
        player.team = i;
    }
}

void SetDefaultOptions() {
    for (const OptionInfo& option : g_optionInfo) *option.value = option.byDefault;
    g_bluffFactors[0] = 1;
    g_bluffFactors[1] = 10;
    g_bluffFactors[2] = 100;
}

// Leaves winPoints and matchWinner alone, so a match's score survives the reset.
void ResetHandicaps() {
    for (PlayerSetup& player : g_players) {
        player.maxHp = 10000;
        player.maxHpRate = 4;
        player.mpGain = 4;
        player.mobility = 100;
        // Kept equal to mobility / 100 by hand, since nothing here derives it.
        player.mobilityRate = 1.0f;
        player.attack = 100;
        player.attackRate = 1.0f;
        player.guard = 200;
        player.recovery = 5;
        player.chargeSpeed = 4;
        player.extraHit = 0;
        player.startMp = 0;
    }
    g_hpMode = 0;
    g_defaultMaxHp = 10000;
    g_defaultMaxHpRate = 4;
    // Rows 2 to 9 match mpGain to startMp above, in that order, skipping the two rates.
    const int defaults[10] = {0, 10000, 4, 100, 100, 200, 5, 4, 0, 0};
    for (int row = 0; row < 10; ++row) g_handicapDefaults[row] = defaults[row];
}
