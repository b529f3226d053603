// The battle: one match of rounds. It creates the fighters of the active
// players, runs each round's intro, fight, decision and fade, keeps the win
// points, ends the match when a side has won enough rounds, and handles the
// pause (F1) and quitting (Escape).
#pragma once

#include <memory>

#include "app/scene.h"

class CChara;
class CD3D_ScreenShot;
class CD3Dcamera_battle;
class CFightBanner;
class CPauseBanner;
class CRoundGlyph;
class CStage;
class CWinnerBanner;

// What the battle's Update returns.
enum BattleExit {
    BATTLE_STAY = 0,
    BATTLE_MATCH_WON = 11,  // on to the winner screen
    BATTLE_QUIT = 20,       // back to the menu host
};

constexpr int ROUND_GLYPH_COUNT = 10;
constexpr int INTRO_FRAMES = 500;
constexpr int INTRO_DONE = 501;
constexpr int ROUND_NUMBER_CAP = 100000;

// Round state the battle owns; reset by the battle's construction or the
// round start. g_roundNumber lives with the glyphs that read it.
extern int g_introTimer;        // battle frames since the round start; 501 once the intro is gone
extern bool g_roundOver;        // the round has been decided
extern int g_afterRoundTimer;   // frames since the decision, 1 in the deciding frame
extern std::unique_ptr<CRoundGlyph> g_roundGlyphs[ROUND_GLYPH_COUNT];  // 0..4 ROUND, 5..9 the digit places
extern std::unique_ptr<CFightBanner> g_fightBanner;    // intro frames 100 to 500
extern std::unique_ptr<CWinnerBanner> g_winnerBanner;  // from the decision to the next round start
extern std::unique_ptr<CPauseBanner> g_pauseBanner;    // while paused

// Makes the fighter of a character, or null when there is none.
using CharacterMaker = CChara* (*)(int charaId);

// The stage index of a round by the next-stage option: in order, at random
// or unchanged once a round has been played on the chosen stage.
int ChooseStageIndex(int index, int nextStageOption, bool played);
// The stage class of a stage index; stage 1 for an unknown index.
std::unique_ptr<CStage> CreateStage(int index);

// Whether the battle runs its fight frame or its pause frame.
enum BattleMode {
    BATTLE_FIGHTING = 0,
    BATTLE_PAUSED = 1,
};

class CSceneBattle : public CScene {
public:
    // Sets up the whole battle and starts the first round; makeCharacter
    // makes each player's fighter (the scene factory hands it the game's
    // characters).
    explicit CSceneBattle(CharacterMaker makeCharacter);
    ~CSceneBattle() override;
    // A BattleExit.
    int Update() override;
    void Draw() override;
    // The first press darkens the screen and quits once it is covered.
    void OnEscape() override;
    // Pauses or resumes at the next Update.
    void OnF1() override;

    int GetMode() const { return mode; }
    // The round's stage, also the world's running map.
    CStage* GetStage() const { return stage.get(); }
    bool IsQuitRequested() const { return quitRequested; }

private:
    void StartRound();
    int UpdateFight();
    int UpdatePause();
    void UpdateIntro();
    int UpdateRoundEnd();
    void DrawFight();
    void DrawPause();
    void DeleteIntro();
    void DeleteBanners();

    int mode = BATTLE_FIGHTING;  // a BattleMode
    bool pauseRequest = false;
    std::unique_ptr<CD3Dcamera_battle> camera;  // g_battleCamera while the battle lives
    std::unique_ptr<CStage> stage;
    std::unique_ptr<CD3D_ScreenShot> screenshot;  // the frozen picture while paused
    bool quitRequested = false;
};
