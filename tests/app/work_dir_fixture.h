// A fixture that runs each test in a fresh empty working directory, removed afterwards,
// so files the code writes beside itself never land in the tree or meet another test's.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class WorkDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "qx-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    static std::string ReadWholeFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteWholeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Names of everything in the working directory.
    static std::vector<std::string> ListWorkDir() {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(".")) names.push_back(item.path().filename());
        return names;
    }

    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
