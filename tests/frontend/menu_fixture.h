// A fixture for the setup screens: the recording drawing device, scripted
// pads in the root's pad table, a fixed frame interval and the start-up
// defaults of the shared match data.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/frame_interval.h"
#include "app/game_app.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/scene.h"
#include "platform/graphics_fixture.h"
#include "platform/player_controller.h"

// A pad whose buttons a test holds down and lets go.
class ScriptedPad : public CPlayerController {
public:
    void OnUpdate() override {
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b) SetFromHeld(b, down[b]);
    }
    bool down[PAD_BUTTON_COUNT] = {};
};

class MenuTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
        SetFrameInterval(20);
        UsePads(2);
        SetDefaultPlayerSetups(2);
        SetDefaultOptions();
        ResetHandicaps();
        g_lastPlayerSlot = 3;
        g_teamMode = 0;
        g_winPointsNeeded = 1;
        g_stageIndex = 0;
        g_stagePlayed = true;
        SeedRandom(1);
    }
    void TearDown() override {
        for (CPlayerController*& pad : g_pads) pad = nullptr;
        g_padCount = 0;
        SetFrameInterval(0);
        ClearForcedRandomResults();
        GraphicsTest::TearDown();
    }

    void UsePads(int count) {
        for (int i = 0; i < MAX_PADS; ++i) g_pads[i] = i < count ? &pads[i] : nullptr;
        g_padCount = count;
    }

    // Runs frames: the pads update, then the screen; returns the first exit code.
    int Step(CScene& screen, int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            for (int i = 0; i < g_padCount; ++i) g_pads[i]->Update();
            const int code = screen.Update();
            if (code != 0) return code;
        }
        return 0;
    }

    // Holds the buttons on one pad for one frame, then lets them go for one.
    int Press(CScene& screen, std::initializer_list<int> buttons, int pad = 0) {
        for (int b : buttons) pads[pad].down[b] = true;
        int code = Step(screen);
        for (int b : buttons) pads[pad].down[b] = false;
        if (code == 0) code = Step(screen);
        return code;
    }

    // Presses a button once and runs until the screen returns its code.
    int PressUntilExit(CScene& screen, int button, int pad = 0, int limit = 400) {
        int code = Press(screen, {button}, pad);
        for (int f = 0; f < limit && code == 0; ++f) code = Step(screen);
        return code;
    }

    ScriptedPad pads[MAX_PADS];
};
