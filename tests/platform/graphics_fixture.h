// A fixture with the recording drawing device installed and the graphics
// layer started on it, in a fresh working directory for the error log.
#pragma once

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/work_dir_fixture.h"
#include "host/fake/fake_graphics.h"
#include "png_file.h"
#include "host/fake/fake_window.h"
#include "platform/camera.h"
#include "platform/direct3d.h"
#include "platform/error_log.h"
#include "platform/font.h"

class GraphicsTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        g_errorLogStarted = false;
        host::SetGraphics(&fake);
        SetScreenSize(640, 480);
    }
    void TearDown() override {
        ReleaseGraphics();
        host::SetGraphics(nullptr);
        WorkDirTest::TearDown();
    }

    // Starts the layer windowed and forgets the calls start-up made.
    void Start() {
        ASSERT_TRUE(CreateGraphics(&window, true));
        fake.calls.clear();
    }

    host::FakeDevice& Device() { return *fake.device; }

    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile("dxerror.log"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    static void WritePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb) {
        ASSERT_TRUE(WritePngFile(path, w, h, argb));
    }

    host::FakeGraphics fake;
    host::FakeWindow window;
};
