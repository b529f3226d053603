// A fixture with every platform object started on the fake backends and a
// fake clock, in a fresh working directory; the root, when a test makes one,
// and the platform objects are torn down in the shut-down order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "app/startup.h"
#include "app/work_dir_fixture.h"
#include "host/fake/fake_audio.h"
#include "host/fake/fake_clock.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_input.h"
#include "host/fake/fake_music.h"
#include "host/fake/fake_window.h"
#include "platform/direct3d.h"
#include "platform/wav_bytes.h"

class AppTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        host::SetClock(&clock);
        host::SetGraphics(&graphics);
        host::SetInput(&input);
        host::SetAudio(&audio);
        host::SetMusic(&music);
        host::SetWindowSystem(&windows);
        SetScreenSize(640, 480);
        // The pace the program starts at; a root leaves the one it ended at.
        g_speedMode = 0;
        if (startPlatform) {
            InitDirectX(&window, true);
        }
    }
    void TearDown() override {
        delete g_app;
        g_app = nullptr;
        ReleaseDirectX();
        host::SetWindowSystem(nullptr);
        host::SetMusic(nullptr);
        host::SetAudio(nullptr);
        host::SetInput(nullptr);
        host::SetGraphics(nullptr);
        host::SetClock(nullptr);
        WorkDirTest::TearDown();
    }

    host::FakeDevice& Device() { return *graphics.device; }

    // A short 8-bit mono WAV file at the loose path a logical name falls back to.
    static void WriteLooseWav(const std::string& logicalName) {
        std::string path = logicalName;
        std::replace(path.begin(), path.end(), '\\', '/');
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteWholeFile(path, wav_bytes::Wave(64));
    }

    // Cleared by a test's constructor that starts the platform itself.
    bool startPlatform = true;
    host::FakeClock clock;
    host::FakeGraphics graphics;
    host::FakeInput input;
    host::FakeAudio audio;
    host::FakeMusic music;
    host::FakeWindowSystem windows;
    host::FakeWindow window;
};
