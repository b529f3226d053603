// The settings file: round trip, damaged files, and saves that cannot lose the old file.
#include "app/config_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "app/match_settings.h"
#include "app/work_dir_fixture.h"

namespace {

// Ten little-endian ints as the file holds them.
std::string ConfigBytes(const std::vector<int>& values) {
    std::string bytes;
    for (int value : values)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xFF);
    return bytes;
}

std::vector<int> CurrentOptions() {
    std::vector<int> values;
    // Values are read through the table's pointers, so the result follows the order of
    // g_optionInfo, which the tests expect to be the order in the file too.
    for (const OptionInfo& option : g_optionInfo) values.push_back(*option.value);
    return values;
}

class ConfigFileTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        // The options are globals that outlive a test, so they are reset on both sides of it.
        SetDefaultOptions();
    }
    void TearDown() override {
        SetDefaultOptions();
        WorkDirTest::TearDown();
    }
};

// In the order of g_optionInfo; the damaged-file cases fall back to these slot by slot.
const std::vector<int> DEFAULTS = {2, 0, 2, 0, 0, 0, 0, 0, 0, 0};

TEST_F(ConfigFileTest, SavedOptionsAreReadOnTheNextStart) {
    g_optBattleSpeed = 5;
    g_optNextStage = 1;
    g_optView = 4;
    g_optMessages = 1;
    ASSERT_TRUE(SaveConfig());
    // Battle speed is the first int and the view the second; the third keeps its default 2, and
    // the two options set to 1 are the last two.
    EXPECT_EQ(ReadWholeFile("qx2config.dat"), ConfigBytes({5, 4, 2, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(ListWorkDir(), std::vector<std::string>{"qx2config.dat"});  // no temporary left
    // Back to the defaults first, so the values compared below can only have come from the file.
    SetDefaultOptions();
    LoadConfig();
    EXPECT_EQ(CurrentOptions(), (std::vector<int>{5, 4, 2, 0, 0, 0, 0, 0, 1, 1}));
}

TEST_F(ConfigFileTest, DamagedFilesGiveDefaultsWhereValuesAreBadOrMissing) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> expected;
    };
    // Bad values are replaced one by one: 6 in the first slot becomes 2 and -1 in the second
    // becomes 0, while the 4 in the third stays. The short file ends two bytes into its fourth
    // int, so that slot and the later ones take their defaults.
    const Case cases[] = {
        {"out of range values", ConfigBytes({6, -1, 4, 3, 1, 2, 2, 1, 1, 3}), {2, 0, 4, 0, 1, 0, 2, 1, 1, 0}},
        {"short file", ConfigBytes({5, 4, 1}) + std::string("\x01\x00", 2), {5, 4, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"garbage", std::string(40, '\xA7'), DEFAULTS},
        {"empty file", "", DEFAULTS},
        {"longer file keeps its first forty bytes", ConfigBytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9}),
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile("qx2config.dat", c.bytes);
        g_optBattleSpeed = 4;  // whatever was set before must not survive a bad value
        LoadConfig();
        EXPECT_EQ(CurrentOptions(), c.expected);
    }
}

// A missing file differs from an empty one: the empty file resets the options, the missing one
// leaves the 4 in place.
TEST_F(ConfigFileTest, MissingFileChangesNothing) {
    g_optCameraShake = 4;
    LoadConfig();
    EXPECT_EQ(g_optCameraShake, 4);
}

TEST_F(ConfigFileTest, FailedSaveKeepsTheStoredSettings) {
    const std::string stored = ConfigBytes({3, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    WriteWholeFile("qx2config.dat", stored);
    // A directory in the temporary file's place makes the save fail before the rename.
    std::filesystem::create_directory("qx2config.dat.tmp");
    // Differs from the stored 3, so a save that got through would show in the file's bytes.
    g_optBattleSpeed = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveConfig());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadWholeFile("qx2config.dat"), stored);
    // The whole captured text is compared, so the failed save must print this one line and nothing
    // else, with the system's own words for the error.
    EXPECT_EQ(log, "quorvenix2: qx2config.dat not saved: Is a directory; the stored settings stay as they were\n");
}

TEST_F(ConfigFileTest, TemporaryLeftByAnInterruptedSaveIsRemoved) {
    const std::string stored = ConfigBytes({3, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (bool withSettings : {true, false}) {
        SCOPED_TRACE(withSettings ? "next start with a settings file" : "next start without one");
        // The second round must start without the settings file that the first round wrote.
        std::filesystem::remove("qx2config.dat");
        if (withSettings) WriteWholeFile("qx2config.dat", stored);
        WriteWholeFile("qx2config.dat.tmp", "\x05");
        // LoadConfig clears the leftover whether or not there are settings to read. Its content is
        // not taken over: the speed ends at the stored 3, not at the 5 in the leftover.
        LoadConfig();
        EXPECT_FALSE(std::filesystem::exists("qx2config.dat.tmp"));
        if (withSettings) {
            EXPECT_EQ(g_optBattleSpeed, 3);
        }
    }
    // Longer than the 40 bytes of a settings file, and in the way of the next save, which must
    // still succeed and leave one file.
    WriteWholeFile("qx2config.dat.tmp", std::string(64, 'x'));
    ASSERT_TRUE(SaveConfig());
    EXPECT_EQ(ListWorkDir(), std::vector<std::string>{"qx2config.dat"});
}

}  // namespace
