// The menu host.
#include "frontend/menu_host.h"

#include <cstdio>

#include "app/bank_ids.h"
#include "app/config_file.h"
#include "app/fade.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "frontend/menu_screens.h"
#include "platform/sprite.h"

namespace {

// Runs the menu as a chain of screens, of which one exists at a time. Update passes each frame to
// the current screen, and NextState turns its exit code into the screen to follow. That choice is
// only noted in nextState; once the fader is done, CompleteChange destroys the old screen and
// creates the new one. A change is pending as long as state and nextState differ. OnEscape sets
// nextState directly, and quitting or starting the battle is reported to the caller through the
// return value of Update.
constexpr std::uint32_t ALL_MIP_LEVELS = static_cast<std::uint32_t>(-1);

struct MenuPicture {
    int id;
    const char* path;
    std::uint32_t colorKey;
};

// Ids 0 to 19 (8 is not used); the stage select's follow them.
constexpr MenuPicture MENU_PICTURES[] = {
    {TEX_MENU_MARKERS, "graphic\\navi_pl.png", KEY_BLACK},
    {TEX_MENU_TITLE_VESK, "graphic\\title_vesk.png", KEY_BLACK},
    {TEX_MENU_TITLE, "graphic\\title.png", KEY_BLACK},
    {TEX_MENU_BACKGROUND, "graphic\\menu.png", KEY_BLACK},
    {TEX_MENU_TITLE_WORD_1, "graphic\\titlelogo_vesk.png", KEY_BLACK},
    {TEX_MENU_TITLE_WORD_2, "graphic\\titlelogo_tarn.png", KEY_BLACK},
    {TEX_MENU_TITLE_WORD_3, "graphic\\titlelogo_ossel.png", KEY_BLACK},
    {TEX_MENU_TITLE_LOGO, "graphic\\titlelogo.png", KEY_BLACK},
    {TEX_MENU_TITLE_RING, "graphic\\title_ring.png", KEY_BLACK},
    {TEX_MENU_MAIN_ITEMS, "graphic\\title_index.png", KEY_MAGENTA},
    {TEX_MENU_CONTROL_TYPES, "graphic\\menu_index_pl.png", KEY_BLACK},
    {TEX_MENU_PLAYER_NUMBERS, "graphic\\menu_index_plnum.png", KEY_BLACK},
    {TEX_MENU_HONSU_ITEMS, "graphic\\menu_index_honsu.png", KEY_BLACK},
    {TEX_MENU_PLAYER_CAPTION, "graphic\\menu_name_player.png", KEY_BLACK},
    {TEX_MENU_CHARA_CAPTION, "graphic\\menu_name_chara.png", KEY_BLACK},
    {TEX_MENU_HONSU_CAPTION, "graphic\\menu_name_honsu.png", KEY_BLACK},
    {TEX_MENU_COM_BADGE, "graphic\\com.png", KEY_BLACK},
    {TEX_MENU_TEAM_ICONS, "graphic\\teamicon.png", KEY_BLACK},
    {TEX_MENU_TEAM_CAPTION, "graphic\\menu_name_team.png", KEY_BLACK},
};

// The characters whose face, figure and name the menus show.
constexpr int MENU_CHARA_COUNT = 8;

// The folders count from 1 while the character index counts from 0: chara 0 with the face format
// gives graphic\\chara\\01\\face.png.
void LoadCharaPicture(int id, const char* format, int chara) {
    char path[64];
    std::snprintf(path, sizeof path, format, chara + 1);
    LoadTexture(id, path, KEY_MAGENTA, ALL_MIP_LEVELS, true);
}

// The fader left transparent and fading towards clear: no fade is seen.
void ClearFader() {
    if (g_fader != nullptr) {
        g_fader->FadeIn(MENU_FADE_STEP);
        g_fader->SetAlpha(0);
    }
}

void StartFadeOut() {
    if (g_fader != nullptr) {
        g_fader->FadeOut(MENU_FADE_STEP);
    }
}

bool AnySlotHuman() {
    // Looks through all of g_players; one human is enough.
    for (const PlayerSetup& player : g_players) {
        if (player.control == CONTROL_HUMAN) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LoadMenuTextures() {
    for (const MenuPicture& picture : MENU_PICTURES) {
        LoadTexture(picture.id, picture.path, picture.colorKey, ALL_MIP_LEVELS, true);
    }
    LoadStageSelectTextures();
    for (int c = 0; c < MENU_CHARA_COUNT; ++c) {
        LoadCharaPicture(TEX_MENU_FACE_FIRST + c, "graphic\\chara\\%02d\\face.png", c);
        LoadCharaPicture(TEX_MENU_FIGURE_FIRST + c, "graphic\\chara\\%02d\\figure.png", c);
        LoadCharaPicture(TEX_MENU_NAME_FIRST + c, "graphic\\chara\\%02d\\name.png", c);
    }
}

// A null factory falls back to NewMenuScreen. The textures are loaded first because the background
// fetches one of them right away, stretching a 320 by 240 area over the 640 by 480 sprite.
CSceneMenu::CSceneMenu(MenuScreenFactory factory) : createScreen(factory != nullptr ? factory : NewMenuScreen) {
    LoadMenuTextures();
    background = std::make_unique<CD3Dsprite2D>(0.0f, 0.0f, 640.0f, 480.0f);
    background->SetTexture(GetTexture(TEX_MENU_BACKGROUND));
    background->SetUV(0, 0, 320, 240);
    subScreen.reset(createScreen(MENU_TITLE));
    ClearFader();
}

CSceneMenu::~CSceneMenu() = default;

int CSceneMenu::NextState(int code) const {
    switch (state) {
    case MENU_TITLE:
        // A result of -1 means the code leads nowhere from this screen; Update then drops it and
        // the screen goes on running.
        return code == MENU_EXIT_FORWARD ? MENU_MAIN : -1;
    case MENU_MAIN:
        switch (code) {
        case MENU_EXIT_BATTLE:
            return MENU_PLAYER;
        case MENU_EXIT_OPTIONS:
            return MENU_OPTION;
        case MENU_EXIT_QUIT:
            return MENU_QUIT;
        case MENU_EXIT_TITLE:
            return MENU_TITLE;
        default:
            return -1;
        }
    case MENU_PLAYER:
        return code == MENU_EXIT_FORWARD ? MENU_CHARA : code == MENU_EXIT_BACK ? MENU_MAIN : -1;
    case MENU_TEAM:
        if (code == MENU_EXIT_FORWARD) {
            return MENU_HANDICAP;
        }
        // Without a human slot the way back passes over the character select and ends at the
        // player setup.
        return code == MENU_EXIT_BACK ? (anyHuman ? MENU_CHARA : MENU_PLAYER) : -1;
    case MENU_CHARA:
        if (code == MENU_EXIT_FORWARD) {
            return g_teamMode == 1 ? MENU_TEAM : MENU_HANDICAP;
        }
        return code == MENU_EXIT_BACK ? MENU_PLAYER : -1;
    case MENU_HANDICAP:
        if (code == MENU_EXIT_FORWARD) {
            return MENU_HONSU;
        }
        if (code != MENU_EXIT_BACK) {
            return -1;
        }
        // Retraces the way in: the team screen if team mode is 1, else the same choice as going
        // back from there. With team mode off and no human slot this gives MENU_PLAYER.
        return g_teamMode == 1 ? MENU_TEAM : anyHuman ? MENU_CHARA : MENU_PLAYER;
    case MENU_HONSU:
        return code == MENU_EXIT_FORWARD ? MENU_STAGE : code == MENU_EXIT_BACK ? MENU_HANDICAP : -1;
    case MENU_STAGE:
        return code == MENU_EXIT_FORWARD ? MENU_BATTLE : code == MENU_EXIT_BACK ? MENU_HONSU : -1;
    case MENU_OPTION:
        return code == MENU_EXIT_BACK ? MENU_MAIN : -1;
    default:
        return -1;
    }
}

int CSceneMenu::Update() {
    if (g_fader != nullptr) {
        g_fader->Update();
    }
    // No screen and no pending change: this is the state after CompleteChange has reported the
    // battle or the quit, so there is nothing left to run.
    if (subScreen == nullptr && nextState == state) {
        return 0;
    }
    if (nextState == state) {
        int code = subScreen->Update();
        if (code == MENU_EXIT_STAY) {
            return 0;
        }
        int next = NextState(code);
        if (next < 0) {
            return 0;
        }
        if (state == MENU_PLAYER && next == MENU_CHARA) {
            // Taken as the player setup is left, because NextState needs it later when the player
            // goes back from the team or handicap screen.
            anyHuman = AnySlotHuman();
        }
        if (state == MENU_OPTION) {
            SaveConfig();
        }
        // Leaving the main menu and entering the battle go through black.
        if (state == MENU_MAIN || next == MENU_BATTLE) {
            StartFadeOut();
        }
        nextState = next;
        return 0;
    }
    // While a change is pending the old screen gets no updates but is still drawn, so it stays
    // visible under the fade. Without a fader the change completes on the next call.
    if (g_fader != nullptr && !g_fader->IsDone()) {
        return 0;
    }
    return CompleteChange();
}

int CSceneMenu::CompleteChange() {
    // The old screen is destroyed before the factory makes the next one, so the two never exist
    // together. For quit and battle none follows.
    subScreen.reset();
    switch (nextState) {
    case MENU_QUIT:
        state = nextState;
        return EXIT_BACK;
    case MENU_BATTLE:
        state = nextState;
        return EXIT_NEXT;
    case MENU_TITLE:
    case MENU_MAIN:
    case MENU_OPTION:
        ClearFader();
        break;
    case MENU_PLAYER:
        // The player setup is revealed by a fade from black only after the main menu.
        if (state == MENU_MAIN && g_fader != nullptr) {
            g_fader->FadeIn(MENU_FADE_STEP);
        }
        break;
    default:
        break;
    }
    subScreen.reset(createScreen(nextState));
    state = nextState;
    return 0;
}

void CSceneMenu::Draw() {
    // The range test relies on the order of the MENU_ values. Title and main menu get no
    // background from here.
    if (state >= MENU_PLAYER && state <= MENU_OPTION) {
        background->Draw(0, 0, 0);
    }
    if (subScreen != nullptr) {
        subScreen->Draw();
    }
}

void CSceneMenu::OnEscape() {
    if (state == MENU_TITLE || state == MENU_MAIN) {
        // Bypasses NextState and replaces a change that is already pending. Title and main menu
        // lead to the quit, the screens after them back to the title.
        nextState = MENU_QUIT;
        StartFadeOut();
    } else if (state >= MENU_PLAYER && state <= MENU_OPTION) {
        nextState = MENU_TITLE;
        StartFadeOut();
        PlaySound(SOUND_ESCAPE, false);
    }
}
