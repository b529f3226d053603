// A fixture for the setup screens on top of the menu fixture: up to eight
// scripted pads, 20 ms frames, the start-up defaults of the shared match
// data, and runs of frames that stop at the screen's exit code.
#pragma once

#include <initializer_list>

#include "app/match_settings.h"
#include "app/random.h"
#include "app/scene.h"
#include "menu_fixture.h"

class SetupScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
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
        for (int i = PAD_COUNT; i < MAX_PADS; ++i) g_pads[i] = nullptr;
        ClearForcedRandomResults();
        MenuTest::TearDown();
    }

    ScriptedPad& Pad(int i) { return i < PAD_COUNT ? *pads[i] : extraPads[i - PAD_COUNT]; }

    void UsePads(int count) {
        for (int i = 0; i < MAX_PADS; ++i) g_pads[i] = i < count ? &Pad(i) : nullptr;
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
        for (int b : buttons) Pad(pad).Set(b, true);
        int code = Step(screen);
        for (int b : buttons) Pad(pad).Set(b, false);
        if (code == 0) code = Step(screen);
        return code;
    }

    // Presses a button once and runs until the screen returns its code.
    int PressUntilExit(CScene& screen, int button, int pad = 0, int limit = 400) {
        int code = Press(screen, {button}, pad);
        for (int f = 0; f < limit && code == 0; ++f) code = Step(screen);
        return code;
    }

    ScriptedPad extraPads[MAX_PADS - PAD_COUNT];
};
