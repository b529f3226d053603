// The battle scene: construction, the round flow and the drawing order.
#include "battle/battle_scene.h"

#include <algorithm>
#include <cstdint>

#include "app/bank_ids.h"
#include "app/fade.h"
#include "app/frame_pacing.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_camera.h"
#include "battle/battle_effects.h"
#include "battle/round_banners.h"
#include "battle/stage.h"
#include "battle/stage_variants.h"
#include "battle/status_panel.h"
#include "platform/direct_music.h"
#include "platform/direct_sound.h"
#include "platform/screenshot.h"
#include "platform/sprite.h"
#include "world/chara.h"
#include "world/for_each.h"
#include "world/teams.h"
#include "world/world_frame.h"
#include "world/world_registry.h"

// Runs a match as a chain of rounds. The constructor fills the world with fighters and ends by
// calling StartRound, which rebuilds the stage, the round state and the intro. From then on Update
// settles a pause request, runs either the fight frame or the pause frame and tells the caller
// whether to stay, while Draw shows the matching picture. A decided round waits until the fade
// covers the screen; then the match ends or StartRound runs again. The glyphs and banners are
// globals that would outlive the scene, so both StartRound and the destructor delete them.
int g_introTimer = 0;
bool g_roundOver = false;
int g_afterRoundTimer = 0;
std::unique_ptr<CRoundGlyph> g_roundGlyphs[ROUND_GLYPH_COUNT];
std::unique_ptr<CFightBanner> g_fightBanner;
std::unique_ptr<CWinnerBanner> g_winnerBanner;
std::unique_ptr<CPauseBanner> g_pauseBanner;

namespace {

// D3DX reads D3DX_DEFAULT as a request for the complete mip chain, down to a single texel.
constexpr std::uint32_t FULL_CHAIN = D3DX_DEFAULT;

constexpr int FIGHT_FRAME = 100;       // the glyphs burst and FIGHT comes up
constexpr int TRACK_FRAME = 150;       // FIGHT flies off, tracking and spawning begin
constexpr int FADE_START_FRAME = 300;  // after-round frame the fade to the next round starts
constexpr int FADE_STEP = 20;
constexpr int PAUSE_TINT = 128;

struct BattleTexture {
    int id;
    const char* file;
    std::uint32_t key;
    std::uint32_t mips;
};

// Ids 1 and 5 stay empty; the HP bars depend on the number of players.
constexpr BattleTexture BATTLE_TEXTURES[] = {
    {TEX_CRASH, "graphic\\crash.png", KEY_BLACK, 10},
    {TEX_SMOKE_SMALL, "graphic\\smoke1.png", KEY_BLACK, 10},
    {TEX_SMOKE, "graphic\\smoke2.png", KEY_BLACK, 10},
    {TEX_RING, "graphic\\wave.png", KEY_BLACK, 10},
    {TEX_NUM, "graphic\\num.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_ROUND, "graphic\\round.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_FIGHT, "graphic\\fight.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_WINNER, "graphic\\winner.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_DRAW, "graphic\\draw.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_ROUND_NUM, "graphic\\round_num.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_AURA, "graphic\\wave3.png", KEY_BLACK, 10},
    {TEX_GUARD, "graphic\\guard.png", KEY_BLACK, FULL_CHAIN},
    {TEX_HIT_DIGITS, "graphic\\gazenum.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_DAMAGE_DIGITS, "graphic\\gazenum2.png", KEY_MAGENTA, FULL_CHAIN},
    {TEX_MP_BAR, "graphic\\gaze_mp.png", KEY_BLACK, FULL_CHAIN},
    {TEX_MP_BAR_HIGH, "graphic\\gaze_mp2.png", KEY_BLACK, FULL_CHAIN},
    {TEX_MP_TRAIL, "graphic\\gaze_mpdown.png", KEY_BLACK, FULL_CHAIN},
    {TEX_MP_LIGHT, "graphic\\gaze_mplight.png", KEY_BLACK, FULL_CHAIN},
    {TEX_MP_LIGHT_SIDE, "graphic\\gaze_mplight_side.png", KEY_BLACK, FULL_CHAIN},
    {TEX_WIN_POINT, "graphic\\winpoint.png", KEY_BLACK, FULL_CHAIN},
    {TEX_COM, "graphic\\com.png", KEY_BLACK, FULL_CHAIN},
    {TEX_DAMAGE_CAPTION, "graphic\\totaldamege.png", KEY_BLACK, FULL_CHAIN},
    {TEX_HIT_CAPTION, "graphic\\hit.png", KEY_BLACK, FULL_CHAIN},
    {TEX_GAUGE, "graphic\\tgaze.png", KEY_BLACK, FULL_CHAIN},
    {TEX_GAUGE_FRAME, "graphic\\tgaze_waku.png", KEY_BLACK, FULL_CHAIN},
    {TEX_STAMP, "graphic\\lose.png", KEY_BLACK, FULL_CHAIN},
    {TEX_MARKER, "graphic\\navi_pl.png", KEY_BLACK, FULL_CHAIN},
    {TEX_MARKER_CURSOR, "graphic\\navi_cursor.png", KEY_BLACK, FULL_CHAIN},
    {TEX_PAUSE, "graphic\\pause.png", KEY_BLACK, FULL_CHAIN},
    {TEX_TEAM_ICON, "graphic\\teamicon.png", KEY_BLACK, FULL_CHAIN},
};

void LoadBattleTextures() {
    for (const BattleTexture& t : BATTLE_TEXTURES) LoadTexture(t.id, t.file, t.key, t.mips, true);
    // More than four players share the screen's width: the narrow HP bars.
    const bool wide = g_lastPlayerSlot < 4;
    // The choice goes by the last player slot: 3 still gives the wide pair, 4 gives the narrow
    // one. Both pairs load under the same ids, so code that draws the bars can use one id for
    // either width.
    LoadTexture(TEX_HP_BAR, wide ? "graphic\\gaze_hp.png" : "graphic\\gaze_hp2.png", KEY_BLACK, FULL_CHAIN, true);
    LoadTexture(TEX_HP_TRAIL, wide ? "graphic\\gaze_hpdown.png" : "graphic\\gaze_hp2down.png", KEY_BLACK, FULL_CHAIN, true);
}


}  // namespace

// Option 0 walks the stages in order and wraps: once a round has been played, 0 gives 1, 1 gives
// 2, and 2 becomes 3 and so returns to 0. Before that, options 0 and 1 both keep the chosen index.
int ChooseStageIndex(int index, int nextStageOption, bool played) {
    if (nextStageOption == 0) {
        if (played) ++index;
        return index > 2 ? 0 : index;
    }
    // The cast cuts the roll down to a whole number, so 2.7 gives stage 2. The clamp covers a roll
    // of exactly 3, which would otherwise name a fourth stage.
    if (nextStageOption == 1 && played) {
        // The same stage may come again.
        return std::clamp(static_cast<int>(RandomRange(0, 3)), 0, 2);
    }
    return index;
}

// The index counts from 0 while the class names count from 1, so index 1 makes CStage02.
std::unique_ptr<CStage> CreateStage(int index) {
    switch (index) {
    case 1:
        return std::make_unique<CStage02>();
    case 2:
        return std::make_unique<CStage03>();
    default:
        return std::make_unique<CStage01>();
    }
}

CSceneBattle::CSceneBattle(CharacterMaker makeCharacter) {
    ClearWorld();
    FreeTextures();
    // The camera must exist before StartRound at the end of the constructor, which reaches it
    // through g_battleCamera without a null check.
    camera = std::make_unique<CD3Dcamera_battle>();
    g_battleCamera = camera.get();
    g_camera = g_battleCamera;
    if (g_directSound) {
        g_directSound->SetDistanceFactor(1.0f);
        g_directSound->SetListenerOrientation(0, 0, 0, 0, 0, 1);
    }
    LoadBattleTextures();
    SetFighterPanelMaker(MakeStatusPanel);
    SetWorldEffects(&BattleEffects());

    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        const PlayerSetup& player = g_players[i];
        if (player.control == CONTROL_EMPTY) continue;
        // A character that cannot be made leaves the slot without a fighter.
        CChara* fighter = makeCharacter ? makeCharacter(player.chara) : nullptr;
        if (!fighter) continue;
        SetFighter(i, fighter);
        fighter->charaId = player.chara;
        // Outside team mode the slot number serves as the team, so no two fighters share one.
        fighter->SetTeam(g_teamMode ? player.team : i);
        fighter->LoadGraphics();
        // Control values from CONTROL_COM_LOWEST up to just below CONTROL_EMPTY mean a computer
        // player. Any other value that got this far gives the fighter the pad with its slot's
        // number.
        if (player.control >= CONTROL_COM_LOWEST && player.control < CONTROL_EMPTY) {
            fighter->SetComControl(player.control - 1);
        } else {
            fighter->SetPadControl(i);
        }
    }
    // Win points last for the whole match, so they are cleared here and not in StartRound.
    for (PlayerSetup& player : g_players) {
        player.winPoints = 0;
        player.matchWinner = false;
    }
    // StartRound adds one, which makes the first round number 1.
    g_roundNumber = 0;
    quitRequested = false;
    StartRound();
}

// The world is emptied first, while the textures, camera and stage still exist. The global camera
// pointers are cleared before the camera itself is deleted, so they never point at a dead object.
CSceneBattle::~CSceneBattle() {
    ClearWorld();
    SetFighterPanelMaker(nullptr);
    SetWorldEffects(nullptr);
    FreeTextures();
    screenshot.reset();
    // Another camera may have become the current one in the meantime; that one is left in place.
    if (g_camera == g_battleCamera) g_camera = nullptr;
    g_battleCamera = nullptr;
    camera.reset();
    stage.reset();
    DeleteIntro();
    DeleteBanners();
}

void CSceneBattle::DeleteIntro() {
    for (auto& glyph : g_roundGlyphs) glyph.reset();
    g_fightBanner.reset();
}

void CSceneBattle::DeleteBanners() {
    g_winnerBanner.reset();
    g_pauseBanner.reset();
}

// Called by the constructor for the first round and by UpdateRoundEnd for later ones. The fighters
// are kept and only reset, while the object pools, stage, glyphs and banners are replaced.
void CSceneBattle::StartRound() {
    ClearObjectPools();
    g_battleCamera->StartOpening();

    g_stageIndex = ChooseStageIndex(g_stageIndex, g_optNextStage, g_stagePlayed);
    // Set after the choice, so a round that begins with the flag clear is played on the index as
    // it stands, and the option takes effect from the next round on.
    g_stagePlayed = true;
    // The old stage goes before the new one becomes the running map.
    stage.reset();
    stage = CreateStage(g_stageIndex);
    stage->Load();

    ForEach(g_fighters, [](CChara* fighter) { fighter->ResetForRound(); });
    CountTeams();

    g_introTimer = 0;
    g_roundOver = false;
    g_afterRoundTimer = 0;
    if (g_roundNumber < ROUND_NUMBER_CAP) ++g_roundNumber;

    mode = BATTLE_FIGHTING;
    pauseRequest = false;
    screenshot.reset();
    DeleteIntro();
    DeleteBanners();
    // Glyph 5 is never made: entries 5..9 hold the digit places 6..10.
    for (int i = 0; i < ROUND_GLYPH_COUNT; ++i) g_roundGlyphs[i] = std::make_unique<CRoundGlyph>(i < 5 ? i : i + 1);

    if (g_directMusic) g_directMusic->PlaySlot(stage->GetMusic(), true);
    if (g_fader) g_fader->FadeIn(FADE_STEP);
}

int CSceneBattle::Update() {
    // The request is cleared in either branch, so one press switches once, and several presses
    // between two Updates count as one. The switch comes before the frame is chosen: the Update
    // that pauses already runs the pause frame, and the world does not step in it.
    if (mode == BATTLE_FIGHTING && pauseRequest) {
        screenshot = std::make_unique<CD3D_ScreenShot>();
        if (screenshot->sprite) screenshot->sprite->SetRGB(PAUSE_TINT, PAUSE_TINT, PAUSE_TINT);
        g_pauseBanner.reset();
        g_pauseBanner = std::make_unique<CPauseBanner>();
        mode = BATTLE_PAUSED;
        SetMenuSpeed();
        pauseRequest = false;
    } else if (mode == BATTLE_PAUSED && pauseRequest) {
        screenshot.reset();
        g_pauseBanner.reset();
        mode = BATTLE_FIGHTING;
        SetBattleSpeed();
        pauseRequest = false;
    }
    const int result = mode == BATTLE_FIGHTING ? UpdateFight() : UpdatePause();
    // Tested after either kind of frame, so a quit also completes while the battle is paused. It
    // overrides the frame's own result.
    if (quitRequested && g_fader && g_fader->IsFadedOut()) return BATTLE_QUIT;
    return result;
}

// UpdateRoundEnd comes last because it may call StartRound, which deletes the stage and banners
// the earlier steps use. It also creates the winner banner after the banner step, so a new banner
// is first updated in the next frame.
int CSceneBattle::UpdateFight() {
    stage->Update();
    WorldStep();
    UpdateIntro();
    if (g_winnerBanner) g_winnerBanner->Update();
    return UpdateRoundEnd();
}

void CSceneBattle::UpdateIntro() {
    // The intro objects are gone only after a frame in which they were drawn
    // at 500; testing this first keeps them on screen for that frame.
    if (g_introTimer == INTRO_FRAMES) {
        DeleteIntro();
        g_introTimer = INTRO_DONE;
        return;
    }
    if (g_introTimer >= INTRO_FRAMES) return;

    ++g_introTimer;
    // The glyphs are used without a null check: StartRound makes all ten when it sets the timer to
    // 0, and they are deleted only as the timer moves to INTRO_DONE.
    for (const auto& glyph : g_roundGlyphs) {
        if (g_introTimer == FIGHT_FRAME) glyph->Shatter();
        glyph->Update();
    }
    if (g_introTimer == FIGHT_FRAME) {
        g_fightBanner.reset();
        g_fightBanner = std::make_unique<CFightBanner>();
    }
    if (g_introTimer == TRACK_FRAME) {
        // The banner made at frame 100 is still there, since nothing between the two frames
        // deletes it.
        g_fightBanner->ZoomOut();
        g_battleCamera->SetMode(CAMERA_TRACK);
        stage->StartSpawning();
    }
    if (g_fightBanner) g_fightBanner->Update();
}

// Asks DecideWinner each fight frame until the round is decided, then counts frames, starts the
// fade at 300 and acts once the screen is covered. The counter is already 1 in the deciding frame,
// so the fade starts 299 frames after it.
int CSceneBattle::UpdateRoundEnd() {
    if (!g_roundOver) {
        const int result = DecideWinner();
        if (result == ROUND_WON || result == ROUND_DRAW) {
            g_roundOver = true;
            if (result == ROUND_WON) {
                const int best = GetBestPlayer();
                // Without a fighter in the best player's slot the camera keeps its present mode;
                // the sound and the banner still come.
                if (best >= 0 && best < FIGHTER_SLOTS && g_fighters[best]) {
                    g_battleCamera->Follow(g_fighters[best]);
                }
                PlaySound(SOUND_ROUND_OVER, false);
            }
            g_winnerBanner.reset();
            g_winnerBanner = std::make_unique<CWinnerBanner>(result == ROUND_DRAW);
        }
    }
    if (!g_roundOver) return BATTLE_STAY;

    ++g_afterRoundTimer;
    // A quit already darkens the screen; its fade is not started again.
    if (g_afterRoundTimer == FADE_START_FRAME && !quitRequested && g_fader) {
        g_fader->SetDirection(FADE_TO_COLOR, FADE_STEP);
    }
    if (!g_fader || !g_fader->IsFadedOut()) return BATTLE_STAY;
    // The quit is tested before MarkWinners, so leaving during the closing fade does not mark a
    // winner for this round.
    if (quitRequested) return BATTLE_QUIT;
    // When this ends the match, g_roundOver stays set, so the caller has to leave the scene: a
    // further Update would come here again.
    if (MarkWinners(g_winPointsNeeded)) return BATTLE_MATCH_WON;
    StartRound();
    return BATTLE_STAY;
}

int CSceneBattle::UpdatePause() {
    g_pauseBanner->Update();
    return BATTLE_STAY;
}

void CSceneBattle::OnEscape() {
    // Later presses are ignored, so they neither restart the fade nor repeat the sound.
    if (quitRequested) return;
    quitRequested = true;
    if (g_fader) g_fader->SetDirection(FADE_TO_COLOR, FADE_STEP);
    PlaySound(SOUND_ESCAPE, false);
}

void CSceneBattle::OnF1() {
    pauseRequest = true;
    PlaySound(SOUND_CONFIRM, false);
}

void CSceneBattle::Draw() {
    if (mode == BATTLE_FIGHTING) {
        DrawFight();
    } else {
        DrawPause();
    }
}

// Draws back to front in two passes. The late pass starts only after every object and the front
// layer have had their first draw, so late parts lie over all of them. Markers, gauges, the intro
// and the winner banner follow on top.
void CSceneBattle::DrawFight() {
    CD3Dcamera_battle* camera = g_battleCamera;
    camera->Update();
    camera->ApplyView();
    camera->ApplyProjection();
    // The background is drawn before the shake so that it stands still.
    stage->DrawBackground();
    // The shake changes the camera after the background is drawn, so view and projection have to
    // be applied again for everything that follows.
    camera->ShakeStep();
    camera->ApplyView();
    camera->ApplyProjection();
    stage->DrawBackLayer();

    auto draw = [](CGameObject* o) { o->Draw(); };
    ForEach(g_items, draw);
    ForEach(g_obstacles, draw);
    ForEach(g_fighters, [](CChara* fighter) {
        fighter->PrepareDraw();
        fighter->Draw();
    });
    ForEach(g_attacks, draw);
    stage->DrawFrontLayer();
    ForEach(g_effects, draw);

    auto drawLate = [](CGameObject* o) { o->DrawLate(); };
    ForEach(g_items, drawLate);
    ForEach(g_obstacles, drawLate);
    ForEach(g_fighters, drawLate);
    ForEach(g_attacks, drawLate);
    ForEach(g_effects, drawLate);

    ForEach(g_fighters, [](CChara* fighter) { fighter->DrawMarker(); });
    ForEach(g_fighters, [](CChara* fighter) { fighter->DrawGauges(); });

    // The timer still reads 500 in the last intro frame, hence the inclusive test. FIGHT is null
    // until frame 100, so it is checked separately.
    if (g_introTimer <= INTRO_FRAMES) {
        for (const auto& glyph : g_roundGlyphs) {
            if (glyph) draw(glyph.get());
        }
        if (g_fightBanner) g_fightBanner->Draw();
        for (const auto& glyph : g_roundGlyphs) {
            if (glyph) drawLate(glyph.get());
        }
        if (g_fightBanner) g_fightBanner->DrawLate();
    }
    if (g_winnerBanner) {
        g_winnerBanner->Draw();
        g_winnerBanner->DrawLate();
    }
}

void CSceneBattle::DrawPause() {
    screenshot->Draw();
    g_pauseBanner->Draw();
    g_pauseBanner->DrawLate();
}
