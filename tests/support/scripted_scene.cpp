// The scripted scene (see scripted_scene.h).
#include "tests/support/scripted_scene.h"

namespace testsupport {

// Replays a script as a scene: updates hand back its queued codes and calls are logged by id. The
// script must outlive the scene, whose destructor still logs through it.
ScriptedScene::ScriptedScene(SceneScript* script, int id) : id(id), script(script) {
    acceptsEscape = script->acceptsEscape;
    Note("create");
}

ScriptedScene::~ScriptedScene() { Note("delete"); }

int ScriptedScene::Update() {
    Note("update");
    ++script->updates;
    // Codes {3, 5} with steady 1 return 3, 5, 1, 1.
    if (script->codes.empty()) return script->steady;
    const int code = script->codes.front();
    script->codes.pop_front();
    return code;
}

void ScriptedScene::Draw() { Note("draw"); }

void ScriptedScene::OnEscape() { Note("escape"); }

void ScriptedScene::OnF1() { Note("f1"); }

void ScriptedScene::Note(const char* call) {
    // Without a log nothing is noted; scene 2 drawing adds "draw 2".
    if (script->log) script->log->push_back(std::string(call) + " " + std::to_string(id));
}

}  // namespace testsupport
