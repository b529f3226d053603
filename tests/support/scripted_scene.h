// A scene for tests of what runs scenes (the root, the menu host): its
// Update answers from a script the test shares with it, and every call it
// receives can be logged.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/scene.h"

namespace testsupport {

// What the scenes made on it return, and what they saw.
struct SceneScript {
    std::deque<int> codes;      // Update returns these, front first,
    int steady = EXIT_STAY;     // then this
    int updates = 0;            // Update calls of every scene on the script
    bool acceptsEscape = true;  // Escape reaches OnEscape
    // When set, every call in order: "create 1", "update 1", "draw 1",
    // "escape 1", "f1 1", "delete 1", with the scene's id.
    std::vector<std::string>* log = nullptr;
};

// A script whose scenes return code at every update.
inline SceneScript AlwaysReturning(int code) {
    SceneScript script;
    script.steady = code;
    return script;
}

class ScriptedScene : public CScene {
public:
    // The script outlives the scene.
    explicit ScriptedScene(SceneScript* script, int id = 0);
    ~ScriptedScene() override;
    int Update() override;
    void Draw() override;
    void OnEscape() override;
    void OnF1() override;

    const int id;

private:
    void Note(const char* call);

    SceneScript* script;
};

}  // namespace testsupport
