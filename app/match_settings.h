// The shared match data: player setups, match settings, handicap defaults and options.
#pragma once

constexpr int PLAYER_SLOT_COUNT = 8;
constexpr int OPTION_COUNT = 10;

// PlayerSetup::control values; 1..5 are computer levels.
constexpr int CONTROL_HUMAN = 0;
constexpr int CONTROL_COM_LOWEST = 1;
constexpr int CONTROL_EMPTY = 6;

// One player slot's setup; the front end writes it and the battle reads it.
struct PlayerSetup {
    int colorR = 0;  // the player's colour, 0..255 each
    int colorG = 0;
    int colorB = 0;
    int chara = 0;        // character 0..7
    int control = 0;      // 0 human (pad i), 1..5 computer level, 6 not playing
    int team = 0;         // team 0..7 in team mode
    int winPoints = 0;    // rounds won in the current match
    bool matchWinner = false;
    int maxHp = 10000;    // 1000..100000, used when g_hpMode is 0
    int maxHpRate = 4;    // 0..13 into g_maxHpRateTable, used when g_hpMode is 1
    int mpGain = 4;       // 0..4 into g_mpGainTable
    int mobility = 100;   // per cent as edited, 10..200
    float mobilityRate = 1.0f;  // mobility / 100, what the battle reads
    int attack = 100;     // per cent as edited, 10..1000
    float attackRate = 1.0f;    // attack / 100, what the battle reads
    int guard = 200;      // guard gauge size 10..1000
    int recovery = 5;     // 1..15 per press when recovering
    int chargeSpeed = 4;  // 1..15 charge per press
    int extraHit = 0;     // 0 takes part in extra hits, 1 does not
    int startMp = 0;      // 0 none, 1 half, 2 full, 3 carried over
};

extern PlayerSetup g_players[PLAYER_SLOT_COUNT];

// Maximum-HP factor by maxHpRate (0.33, not one third).
extern const float g_maxHpRateTable[14];
// MP gained from an item, by mpGain level and item kind 0..2.
extern const int g_mpGainTable[5][3];

// Match settings.
extern int g_teamMode;          // 0 every fighter for himself, 1 teams
extern int g_winPointsNeeded;   // 1..6
extern int g_stageIndex;        // 0..2
extern bool g_stagePlayed;      // a round has started on the chosen stage
extern int g_lastPlayerSlot;    // highest slot that plays, 0..7
extern int g_hpMode;            // 0 each player's maxHp, 1 character HP x factor
extern int g_defaultMaxHp;      // the handicap defaults panel's maximum-HP row
extern int g_defaultMaxHpRate;
extern int g_handicapDefaults[10];  // defaults panel values by row (rows 0, 1 unused)
extern int g_bluffFactors[3];       // damage-number factors 1, 10, 100

// The ten options, in the order of the options screen and the settings file.
extern int g_optBattleSpeed;    // 0..5: 30, 40, 60, 90, 120, 200 fps
extern int g_optView;           // 0..4: what the battle camera keeps in view
extern int g_optCameraShake;    // 0..4: none .. extra large
extern int g_optComSelect;      // 0 auto without repeats, 1 auto with repeats, 2 by hand
extern int g_optDamageNumbers;  // 0 shown, 1 hidden
extern int g_optTotalDamage;    // 0 shown, 1 hidden
extern int g_optDamageBluff;    // 0 x1, 1 x10, 2 x100
extern int g_optHitCount;       // 0 shown, 1 hidden
extern int g_optMessages;       // 0 shown, 1 hidden
extern int g_optNextStage;      // 0 in order, 1 at random, 2 unchanged

// Range and default of one option, in settings-file order.
struct OptionInfo {
    int* value;
    int lowest;
    int highest;
    int byDefault;
};
extern const OptionInfo g_optionInfo[OPTION_COUNT];

// Colour, character, control (by the pads that exist) and team of every slot.
void SetDefaultPlayerSetups(int padCount);
// The ten options to their defaults and the bluff factors to 1, 10, 100.
void SetDefaultOptions();
// Every slot's handicaps, the HP mode and the defaults panel to their defaults.
void ResetHandicaps();
