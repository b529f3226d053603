// The base of every screen of the game, the numbers of the root's scenes and
// the exit codes a scene hands back to the root.
#pragma once

// The root's current scene.
enum SceneId {
    SCENE_LOADING = 0,  // CSceneLoad
    SCENE_MENU = 1,     // the menu host
    SCENE_BATTLE = 2,   // the battle
    SCENE_WINNER = 3,   // the match winner screen
    SCENE_END = 999,    // the program ends; no scene
};

// What a scene's Update returns to the root.
enum SceneExit {
    EXIT_STAY = 0,       // keep running this scene
    EXIT_FINISHED = 10,  // the scene is done
    EXIT_NEXT = 11,      // start the battle, or go on to the next scene
    EXIT_BACK = 20,      // back, or quit
};

class CScene {
public:
    CScene() = default;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    // Every scene is deleted through this.
    virtual ~CScene() = default;
    // One frame of the scene's logic; returns a SceneExit code (0 to stay).
    // Every scene overrides it; the base asks to be replaced.
    virtual int Update();
    // Draws the scene between the device's scene begin and end.
    virtual void Draw() {}
    // The Escape key was pressed (once per key press).
    virtual void OnEscape() {}
    // The F1 key was pressed (once per key press).
    virtual void OnF1() {}

    // The window's key handling calls these; Escape is gated by acceptsEscape.
    void PressEscape();
    void PressF1();

protected:
    bool acceptsEscape = true;
};
