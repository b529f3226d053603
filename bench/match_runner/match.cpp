// The headless match: the fake platform set up once, then for each match the
// game's own root on the fake clock, its loading scene, the player setups and
// the battle run frame by frame as the game runs them (update, drawing, the
// fader), and the damage each fighter takes, gathered into combos the way its
// status panel adds them up.
#include "bench/match_runner/match.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/data_file.h"
#include "game/game_app.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "game/startup.h"
#include "battle/battle_scene.h"
#include "battle/round_banners.h"
#include "battle/stage.h"
#include "battle/status_panel.h"
#include "bench/match_runner/world_invariants.h"
#include "platform/direct3d.h"
#include "tests/support/fake_host.h"
#include "world/chara.h"
#include "world/com_controller.h"
#include "world/teams.h"
#include "world/world_registry.h"

namespace {

// The fake backends live as long as the process runs matches.
std::unique_ptr<testsupport::FakeHost> g_platform;
std::filesystem::path g_workDir;
std::filesystem::path g_callerDir;
// The match the next battle scene is made for.
const MatchSpec* g_pendingMatch = nullptr;

// Stands in for the menus: the players are set when the battle is made.
class CSceneMatchSetup : public CScene {
public:
    int Update() override { return EXIT_NEXT; }
};

// What follows the battle; the match is over by then.
class CSceneMatchOver : public CScene {
public:
    int Update() override { return EXIT_STAY; }
};

// The game's own loading and battle scenes, the battle seeded as it is made.
CScene* CreateMatchScene(int sceneId) {
    switch (sceneId) {
    case SCENE_LOADING: return CreateGameScene(SCENE_LOADING);
    case SCENE_MENU: return new CSceneMatchSetup;
    case SCENE_BATTLE:
        if (g_pendingMatch) {
            SetUpMatch(*g_pendingMatch);
            SeedRandom(g_pendingMatch->seed);
        }
        return CreateGameScene(SCENE_BATTLE);
    default: return new CSceneMatchOver;
    }
}

// Root frames the loading scene and the stand-in menu may take.
constexpr int START_FRAMES_MOST = 100;

// The damage one fighter is taking: the combo its panel would show.
struct ComboTrack {
    // False until the first loss. Closing a track resets the whole struct, so the wait, the combo
    // and the split by source start from zero when it next opens.
    bool open = false;
    int wait = 0;  // frames until the panel lets the total go
    Combo combo;
    // Damage split by DamageSource. The largest entry names the combo, so damage decides and not
    // the number of hits: 900 from one strong attack outweighs 700 from five light ones.
    int bySource[SOURCE_COUNT] = {};
};

// Any action not listed gives SOURCE_OTHER, which SourceOf takes as the sign to search the
// history, so a new attack state has to be added here to be counted under its own kind.
int SourceOfAction(int action) {
    switch (action) {
    case ACT_ATTACK_HELD: case ACT_LIGHT: case ACT_UP_ATTACK_HELD: case ACT_UP_LIGHT: return SOURCE_LIGHT;
    case ACT_STRONG_HELD: case ACT_COMBO_END: case ACT_STRONG:
    case ACT_UP_STRONG_HELD: case ACT_UP_COMBO_END: case ACT_UP_STRONG: return SOURCE_STRONG;
    case ACT_GRAB: case ACT_CARRY: case ACT_THROW:
    case ACT_POWER_GRAB: case ACT_POWER_CARRY: case ACT_POWER_THROW: return SOURCE_THROW;
    case ACT_SPECIAL_CHARGE: case ACT_SPECIAL: return SOURCE_SPECIAL;
    case ACT_SUPER_CHARGE: case ACT_SUPER: return SOURCE_SUPER;
    case ACT_SUPER_MAX: return SOURCE_SUPER_MAX;
    default: return SOURCE_OTHER;
    }
}

// The attacker's move now, or else the MP move it made lately: shots and
// drops fly on after the move has ended.
int SourceOf(const CChara& attacker) {
    const int now = SourceOfAction(attacker.actionState);
    if (now != SOURCE_OTHER) return now;
    // Past light, strong and throw actions are passed over. A history of ACT_LIGHT and then
    // ACT_SPECIAL gives SOURCE_SPECIAL, while one holding only ACT_LIGHT falls through to
    // SOURCE_OTHER. The first MP move in index order decides.
    for (int n = 0; n < HISTORY_LENGTH; ++n) {
        const int past = attacker.GetPastAction(n);
        if (past == ACT_SPECIAL || past == ACT_SUPER || past == ACT_SUPER_MAX) return SourceOfAction(past);
    }
    return SOURCE_OTHER;
}

// The one fighter of another side, or null when there are several.
const CChara* SoleOpponent(int victim) {
    // Also null when no opponent is left. The victim's own slot must be filled, because its team
    // is read for the comparison; empty slots are skipped before their team is touched.
    const CChara* found = nullptr;
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        const CChara* f = g_fighters[slot];
        if (!f || slot == victim || f->GetTeam() == g_fighters[victim]->GetTeam()) continue;
        if (found) return nullptr;
        found = f;
    }
    return found;
}

}  // namespace

void SetUpMatch(const MatchSpec& spec) {
    SetDefaultPlayerSetups(0);
    ResetHandicaps();
    for (PlayerSetup& p : g_players) p.control = CONTROL_EMPTY;
    bool teams = false;
    const int n = std::min<int>(spec.fighters.size(), MAX_MATCH_FIGHTERS);
    for (int i = 0; i < n; ++i) {
        const FighterSpec& f = spec.fighters[i];
        PlayerSetup& p = g_players[i];
        p.chara = std::clamp(f.chara, 0, 7);
        p.control = f.level == LEVEL_IDLE ? CONTROL_HUMAN : std::clamp(f.level, 1, 5);
        p.team = f.team >= 0 ? f.team : i;
        teams = teams || f.team >= 0;
        p.maxHp = f.maxHp;
        p.attack = f.attack;
        p.attackRate = f.attack / 100.0f;
        p.mobility = f.mobility;
        p.mobilityRate = f.mobility / 100.0f;
        p.guard = f.guard;
        p.mpGain = std::clamp(f.mpGain, 0, 4);
    }
    g_lastPlayerSlot = std::max(0, n - 1);
    g_teamMode = teams ? 1 : 0;
    g_winPointsNeeded = std::clamp(spec.roundsToWin, 1, 6);
    g_stageIndex = std::clamp(spec.stage, 0, 2);
    g_stagePlayed = false;
}

namespace {

// The level of whoever can have hit the victim: the one standing opponent,
// or the level all its opponents share; 0 when that is not clear.
void Attribute(int victim, Combo& combo) {
    int level = 0;
    int chara = -1;
    int opponents = 0;
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        const CChara* f = g_fighters[slot];
        if (!f || slot == victim || f->GetTeam() == g_fighters[victim]->GetTeam()) continue;
        const int l = g_players[slot].control;
        // The first opponent sets the level and a different one turns it to -1, which no later
        // level (1 to 5) can equal again. Opponents at 5 and 5 give level 5, those at 5 and 3 give
        // -1, reported as 0. The character is named only for a single opponent.
        level = opponents == 0 || level == l ? l : -1;
        chara = f->GetCharaId();
        ++opponents;
    }
    combo.attackerLevel = std::max(level, 0);
    combo.attackerChara = opponents == 1 ? chara : -1;
}

// Where each fighter is and what its computer player is after.
void TraceFrame(int frame) {
    int items = 0;
    for (const CGameObject* o : g_items) items += o != nullptr;
    std::fprintf(stderr, "frame %d round %d items %d", frame, g_roundNumber, items);
    if (g_stage) {
        std::fprintf(stderr, " (stage counts %d of %d bottles, timer %d next %d)", g_stage->bottleCount,
                     g_stage->bottleMax, g_stage->bottleTimer, g_stage->bottleNext);
    }
    std::fprintf(stderr, "\n");
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        const CChara* f = g_fighters[slot];
        if (!f) continue;
        std::fprintf(stderr, "  slot %d: x %.0f y %.0f v (%.1f,%.1f) hp %d mp %d action %d timer %d charge %d reaction %d airborne %d",
                     slot, f->GetX(), f->GetY(), f->GetVX(), f->GetVY(), f->hp, f->mp, f->actionState, f->actionTimer,
                     f->charge, f->reaction, f->airborne);
        if (f->holder) std::fprintf(stderr, " held");
        // The cast to CComController is made only when IsCom says the controller is a computer
        // player's; otherwise the pointer is null and the line ends after the fighter's own state.
        if (const auto* com = f->IsCom() ? static_cast<const CComController*>(f->controller) : nullptr) {
            std::fprintf(stderr, " | com state %d plan %d move %d vertical %d zone %s", com->state, com->plan,
                         com->moveCommand, com->verticalCommand, com->zoneValid ? "" : "none");
            if (com->zoneValid) {
                std::fprintf(stderr, "(%.0f,%.0f)-(%.0f,%.0f) around %s", com->wantedZone.left, com->wantedZone.top,
                             com->wantedZone.right, com->wantedZone.bottom,
                             com->zoneObject == com->item ? "item" : "target");
                std::fprintf(stderr, " body (%.0f,%.0f)-(%.0f,%.0f)", f->GetLeft(), f->GetTop(), f->GetRight(),
                             f->GetBottom());
            }
            // The controller finds its item anew each frame; the one it kept may be gone.
            if (com->item && std::find(std::begin(g_items), std::end(g_items), com->item) != std::end(g_items))
                std::fprintf(stderr, " item at (%.0f,%.0f)", com->item->GetX(), com->item->GetY());
        }
        std::fprintf(stderr, "\n");
    }
}

}  // namespace

bool StartHeadlessGame(const std::string& packPath) {
    const std::filesystem::path pack = std::filesystem::absolute(packPath);
    if (!std::filesystem::exists(pack)) {
        std::fprintf(stderr, "no pack at %s\n", pack.c_str());
        return false;
    }
    // A working folder of our own: the pack is found there by its name.
    char pattern[] = "/tmp/qx-match-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    g_workDir = pattern;
    g_callerDir = std::filesystem::current_path();
    std::filesystem::create_symlink(pack, g_workDir / "quorvenix2.dat");
    std::filesystem::current_path(g_workDir);

    g_platform = std::make_unique<testsupport::FakeHost>();
    // Nothing reads the drawing log here, and a long run would fill memory with it.
    g_platform->graphics.record = false;
    SetScreenSize(640, 480);
    InitDirectX(&g_platform->window, true);

    // The loading scene reads the pack again for every match; a bad one is
    // told here, once.
    OpenDataFile();
    InitWorld();
    const bool readable = g_dataFile && LoadGameData();
    FreeGameData();
    CloseDataFile();
    ClearWorld();
    if (!readable) {
        std::fprintf(stderr, "the pack's tables could not be read\n");
        return false;
    }
    return true;
}

void StopHeadlessGame() {
    delete g_app;
    g_app = nullptr;
    ReleaseDirectX();
    g_platform.reset();
    if (!g_workDir.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(g_callerDir, ignored);
        std::filesystem::remove_all(g_workDir, ignored);
        g_workDir.clear();
    }
}

MatchResult RunMatch(const MatchSpec& spec) {
    MatchResult result;
    // A root of its own for every match, as the program starts: nothing of
    // one match reaches the next, so any match replays alone.
    delete g_app;
    g_pendingMatch = &spec;
    g_app = new CGameApp(CreateMatchScene);
    host::FakeClock& clock = g_platform->clock;
    // One frame of the root, at the moment it falls due.
    auto runFrame = [&clock] {
        clock.Advance(static_cast<std::uint32_t>(std::max(g_app->TimeUntilNextFrame(), 1)));
        g_app->Update();
    };
    for (int frame = 0; g_app->GetSceneId() != SCENE_BATTLE && frame < START_FRAMES_MOST; ++frame) runFrame();
    if (g_app->GetSceneId() != SCENE_BATTLE) {
        result.end = END_BROKEN;
        result.problem = "the battle did not start";
        return result;
    }

    ComboTrack shown[FIGHTER_SLOTS];     // as the status panel adds them up
    ComboTrack unbroken[FIGHTER_SLOTS];  // until the victim is free again
    int lastHp[FIGHTER_SLOTS] = {};
    int round = -1;
    int quiet = 0;
    bool decided = false;
    auto close = [](ComboTrack& t, std::vector<Combo>& into) {
        if (t.open) {
            t.combo.source = static_cast<int>(std::max_element(std::begin(t.bySource), std::end(t.bySource)) -
                                              std::begin(t.bySource));
            into.push_back(t.combo);
        }
        t = ComboTrack{};
    };
    auto add = [](ComboTrack& t, int victim, int loss, int source) {
        if (!t.open) {
            t.open = true;
            Attribute(victim, t.combo);
        }
        t.combo.damage += loss;
        ++t.combo.hits;
        if (source >= 0) t.bySource[source] += loss;
    };

    for (int frame = 1; frame <= spec.frameCap; ++frame) {
        runFrame();
        result.frames = frame;
        const bool battleOver = g_app->GetSceneId() != SCENE_BATTLE;

        if (g_roundNumber != round) {
            round = g_roundNumber;
            ++result.rounds;
            quiet = 0;
            decided = false;
            for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
                close(shown[slot], result.combos);
                close(unbroken[slot], result.unbrokenCombos);
                lastHp[slot] = g_fighters[slot] ? g_fighters[slot]->hp : 0;
            }
        }
        if (g_roundOver && !decided) {
            decided = true;
            if (g_roundResult == ROUND_DRAW) ++result.drawnRounds;
        }
        bool damaged = false;
        for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
            const CChara* f = g_fighters[slot];
            if (!f) continue;
            const int loss = lastHp[slot] - f->hp;
            lastHp[slot] = f->hp;
            if (loss > 0) {
                damaged = true;
                int source = -1;
                if (const CChara* attacker = SoleOpponent(slot)) {
                    source = SourceOf(*attacker);
                    const int chara = std::clamp(attacker->GetCharaId(), 0, 7);
                    result.sourceDamage[chara][source] += loss;
                    ++result.sourceHits[chara][source];
                }
                add(shown[slot], slot, loss, source);
                add(unbroken[slot], slot, loss, source);
                if (auto* panel = dynamic_cast<CStatusPanel*>(f->hudPanel.get())) {
                    shown[slot].wait = panel->hpTrailWait;
                }
            } else if (f->reaction == REACT_NORMAL) {
                close(unbroken[slot], result.unbrokenCombos);
            }
            // The panel's own countdown, run once a frame after the update.
            ComboTrack& t = shown[slot];
            if (t.open && t.wait > 0 && --t.wait == 0) close(t, result.combos);
        }
        quiet = damaged ? 0 : quiet + 1;
        if (spec.traceStalls && quiet == spec.stallFrames && !g_roundOver) {
            std::fprintf(stderr, "seed %u: %d frames without damage\n", spec.seed, quiet);
            TraceFrame(frame);
        }
        result.longestQuiet = std::max(result.longestQuiet, quiet);
        result.quietAtEnd = quiet;

        if (spec.traceEvery > 0 && frame % spec.traceEvery == 0) TraceFrame(frame);
        // Once the battle has ended its world is gone: nothing is left to check.
        if (spec.checkInvariants && !battleOver) {
            result.problem = CheckWorldInvariants();
            if (!result.problem.empty()) {
                result.problem = "frame " + std::to_string(frame) + ": " + result.problem;
                result.end = END_BROKEN;
                break;
            }
        }
        if (battleOver) {
            result.end = g_app->GetSceneId() == SCENE_WINNER ? END_WON : END_BROKEN;
            if (result.end == END_BROKEN) result.problem = "the battle was left without a winner";
            break;
        }
    }
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        close(shown[slot], result.combos);
        close(unbroken[slot], result.unbrokenCombos);
    }
    // The battle is gone once it ended; the setups keep who won.
    for (int slot = 0; slot < static_cast<int>(spec.fighters.size()) && slot < FIGHTER_SLOTS; ++slot) {
        if (result.end == END_WON && g_players[slot].control != CONTROL_EMPTY && g_players[slot].matchWinner) {
            if (result.winnerSlot < 0) result.winnerSlot = slot;
            result.winnerTeam = g_players[slot].team;
        }
    }
    delete g_app;
    g_app = nullptr;
    g_pendingMatch = nullptr;
    // The fake sound and music keep what they played.
    g_platform->audio.played.clear();
    g_platform->audio.stopped.clear();
    g_platform->music.started.clear();
    return result;
}
