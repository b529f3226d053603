// The menu host: the scene that runs the menu screens one at a time, from the
// title to the stage select, and moves between them by the codes they return,
// fading to black where a change calls for it.
#pragma once

#include <memory>

#include "app/scene.h"

class CD3Dsprite2D;

// The screen the host runs.
enum MenuState {
    MENU_TITLE = 0,
    MENU_MAIN = 1,
    MENU_PLAYER = 2,
    MENU_TEAM = 3,
    MENU_CHARA = 4,
    MENU_HANDICAP = 5,
    MENU_HONSU = 6,
    MENU_STAGE = 7,
    MENU_OPTION = 8,
    MENU_QUIT = 998,    // leave the host with 20: the program ends
    MENU_BATTLE = 999,  // leave the host with 11: the battle starts
};

// What a menu screen's Update returns to the host.
enum MenuExit {
    MENU_EXIT_STAY = 0,
    MENU_EXIT_FORWARD = 10,
    MENU_EXIT_BACK = 20,
    // The main menu's own codes.
    MENU_EXIT_BATTLE = 11,
    MENU_EXIT_OPTIONS = 12,
    MENU_EXIT_QUIT = 21,
    MENU_EXIT_TITLE = 22,
};

// Fader step of every fade the host starts.
constexpr int MENU_FADE_STEP = 20;

// Makes the screen of a host state; null when there is none.
using MenuScreenFactory = CScene* (*)(int state);

class CSceneMenu : public CScene {
public:
    // Loads the menus' pictures into the texture bank and starts the title;
    // tests hand in screens of their own.
    explicit CSceneMenu(MenuScreenFactory factory = nullptr);
    ~CSceneMenu() override;
    // 0 while the menus go on, 11 to start the battle, 20 to end the program.
    int Update() override;
    void Draw() override;
    void OnEscape() override;

    int GetState() const { return state; }
    int GetNextState() const { return nextState; }
    CScene* GetSubScreen() const { return subScreen.get(); }

private:
    // The state a screen's code leads to, or -1 when the code leads nowhere.
    int NextState(int code) const;
    // Deletes the old screen and starts the next one; returns the host's code.
    int CompleteChange();

    MenuScreenFactory createScreen;
    std::unique_ptr<CD3Dsprite2D> background;
    int state = MENU_TITLE;
    int nextState = MENU_TITLE;
    std::unique_ptr<CScene> subScreen;
    bool anyHuman = false;  // a slot was human when the player setup was last left forward
};

// Loads every picture the menu screens use into the texture bank.
void LoadMenuTextures();
