// A fixture for the menu screens: the fake platform, the black fader, pads a
// test presses and holds, and the four menu sounds loaded so a test can read
// back which of them played.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/app_fixture.h"
#include "app/fade.h"
#include "app/frame_interval.h"
#include "game/game_app.h"
#include "app/resource_banks.h"
#include "tests/support/scripted_pad.h"

using testsupport::ScriptedPad;

class MenuTest : public AppTest {
protected:
    static constexpr int PAD_COUNT = 2;
    // Sound ids the menus play.
    static constexpr int MENU_SOUNDS[] = {0, 1, 2, 7};

    void SetUp() override {
        AppTest::SetUp();
        g_fader = new CFade(0, 0, 0);
        for (int i = 0; i < PAD_COUNT; ++i) {
            pads[i] = new ScriptedPad();
            g_pads[i] = pads[i];
        }
        g_padCount = PAD_COUNT;
        for (int id : MENU_SOUNDS) {
            std::string path = "sound\\menu" + std::to_string(id) + ".wav";
            WriteLooseWav(path);
            LoadSound(id, path.c_str(), 1);
            soundOfBuffer[audio.buffers.rbegin()->first] = id;
        }
        SetFrameInterval(FRAME_MS);
    }
    void TearDown() override {
        FreeSounds();
        FreeTextures();
        for (int i = 0; i < PAD_COUNT; ++i) {
            delete pads[i];
            g_pads[i] = nullptr;
        }
        g_padCount = 0;
        delete g_fader;
        g_fader = nullptr;
        SetFrameInterval(0);
        AppTest::TearDown();
    }

    // Holds (or lets go of) a button on a pad from the next poll on.
    void Hold(int button, bool down = true, int pad = 0) { pads[pad]->Set(button, down); }
    // Polls the pads, as the root does before the scene's update.
    void Poll() {
        for (int i = 0; i < PAD_COUNT; ++i) {
            pads[i]->Update();
        }
    }
    // The sound ids played since the last call, in order.
    std::vector<int> TakeSounds() {
        std::vector<int> ids;
        for (int buffer : audio.played) {
            ids.push_back(soundOfBuffer.count(buffer) != 0 ? soundOfBuffer[buffer] : -1);
        }
        audio.played.clear();
        return ids;
    }

    static constexpr int FRAME_MS = 16;
    ScriptedPad* pads[PAD_COUNT] = {};
    std::map<int, int> soundOfBuffer;
};
