// A fixture with every platform object started on the fake backends and a
// fake clock, in a fresh working directory; the root, when a test makes one,
// and the platform objects are torn down in the shut-down order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/game_app.h"
#include "game/startup.h"
#include "app/work_dir_fixture.h"
#include "platform/direct3d.h"
#include "platform/wav_bytes.h"
#include "tests/support/fake_host.h"

class AppTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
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
    // Installed for the fixture's whole life; the names below are its parts.
    testsupport::FakeHost fakes;
    host::FakeClock& clock = fakes.clock;
    host::FakeGraphics& graphics = fakes.graphics;
    host::FakeInput& input = fakes.input;
    host::FakeAudio& audio = fakes.audio;
    host::FakeMusic& music = fakes.music;
    host::FakeWindowSystem& windows = fakes.windows;
    host::FakeWindow& window = fakes.window;
};
