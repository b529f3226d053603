// The scene base: default hooks and the key entry points.
#include "app/scene.h"

int CScene::Update() {
    return 1;
}

void CScene::PressEscape() {
    if (acceptsEscape) {
        OnEscape();
    }
}

void CScene::PressF1() {
    OnF1();
}
