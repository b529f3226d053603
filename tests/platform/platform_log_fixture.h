// A fresh working directory and a fresh run of the failure log for each test
// of the platform objects, with the log read back as lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/work_dir_fixture.h"
#include "platform/error_log.h"

class PlatformLogTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        g_errorLogStarted = false;
    }

    static std::vector<std::string> LogLines() {
        std::istringstream in(ReadWholeFile("dxerror.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};
