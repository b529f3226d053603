// One headless match between computer players: its setup, the battle run
// frame by frame as the game runs it, and what came of it.
#pragma once

#include <string>
#include <vector>

constexpr int MAX_MATCH_FIGHTERS = 8;
// A fighter's level that makes it a player who presses nothing.
constexpr int LEVEL_IDLE = 0;

// One player slot of a match.
struct FighterSpec {
    int chara = 0;     // character 0..7
    int level = 5;     // computer level 1..5, or LEVEL_IDLE
    int team = -1;     // team 0..7; -1: a side of its own
    int maxHp = 10000;
    int attack = 100;  // attack handicap in per cent
    int mobility = 100;
    int guard = 200;
    int mpGain = 4;
};

struct MatchSpec {
    unsigned int seed = 1;
    int stage = 0;             // the stage of the first round, 0..2
    int roundsToWin = 2;
    int frameCap = 36000;
    bool checkInvariants = false;
    int traceEvery = 0;        // > 0: a line per fighter every so many frames, on stderr
    bool traceStalls = false;  // the same once a round has gone stallFrames without damage
    int stallFrames = 3600;
    std::vector<FighterSpec> fighters;
};

// What kind of move of the attacker a hit came from.
enum DamageSource {
    SOURCE_LIGHT = 0,   // light attacks, forward and upward
    SOURCE_STRONG = 1,  // combo ends and strong attacks
    SOURCE_THROW = 2,   // grabs, carries and throws
    SOURCE_SPECIAL = 3,
    SOURCE_SUPER = 4,
    SOURCE_SUPER_MAX = 5,
    SOURCE_OTHER = 6,   // nothing the attacker is doing or did lately
    SOURCE_COUNT = 7,
};

// One combo: the losses a fighter took while the previous loss was still on
// its status panel (its reaction time plus 50 frames), as the panel adds
// them up; or, stricter, the losses it took before it was free again.
struct Combo {
    int damage = 0;
    int hits = 0;
    int attackerLevel = 0;  // the sole opponent's level; 0 when several could have hit
    int attackerChara = -1;
    int source = SOURCE_OTHER;  // the kind of move that did most of it
};

// Why a match stopped.
enum MatchEnd {
    END_WON = 0,     // a side won the rounds needed
    END_CAP = 1,     // the frame cap came first
    END_BROKEN = 2,  // a world invariant failed
    END_LOST = 3,    // its worker died before it reported the match
};

struct MatchResult {
    MatchEnd end = END_CAP;
    int winnerSlot = -1;      // the match winner's slot, -1 without one
    int winnerTeam = -1;      // the winning side
    int frames = 0;
    int rounds = 0;           // rounds started
    int drawnRounds = 0;
    int longestQuiet = 0;     // most frames in a row without damage to a fighter
    int quietAtEnd = 0;       // frames without damage before the match stopped
    std::vector<Combo> combos;          // as the victim's status panel shows them
    std::vector<Combo> unbrokenCombos;  // hits landed before the victim was free again
    // One against one: damage and hits dealt by each character, by source.
    int sourceDamage[8][SOURCE_COUNT] = {};
    int sourceHits[8][SOURCE_COUNT] = {};
    std::string problem;      // the failed invariant
};

// Runs the match on a new root: its loading scene, then the battle from its
// construction to its end or the cap, each frame as the game runs it,
// drawing included. The platform must be up (StartHeadlessGame).
MatchResult RunMatch(const MatchSpec& spec);

// The player setups, teams, rounds and stage of the match, as the menus
// leave them for the battle.
void SetUpMatch(const MatchSpec& spec);

// The fake platform in a working folder of its own that holds the pack from
// packPath; false with a message on stderr when the pack or its tables cannot
// be read. Stopping goes back to the folder it started from.
bool StartHeadlessGame(const std::string& packPath);
void StopHeadlessGame();
