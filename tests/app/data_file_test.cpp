// The packed data file: directory, restoring each type, the one-at-a-time
// protocol and the loose-file fallbacks, over a small pack the test writes.
#include "app/data_file.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/work_dir_fixture.h"

namespace {

// A data file in its restored form and the part of it the pack keeps.
struct PackedFile {
    const char* name;
    std::string restored;
    size_t headSize;
    size_t tailSize;
    // What the pack holds is the restored file without its first headSize and last tailSize bytes;
    // restoring has to put both back.
    std::string Stored() const { return restored.substr(headSize, restored.size() - headSize - tailSize); }
};

std::string LittleEndian32(uint32_t value) {
    std::string bytes;
    // Low byte first, the order RIFF uses for its sizes.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// A 1x1 PNG with its chunks as written by an encoder (the CRCs are not checked here).
std::string SmallPng() {
    // The lengths are given because the chunks contain zero bytes. The fixture leaves out the
    // first 18 bytes (signature 8, chunk length 4, "IHDR" 4 and two bytes of the width) and the
    // last 12, which are the whole IEND chunk.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89", 33) +
           std::string("\0\0\0\x0dIDAT\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\0\x05\0\x01\xff\x89\x99\x3d\x1d", 25) +
           std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

std::string SmallWav() {
    const std::string samples = "\x80\x90\xa0\x90\x80\x70";
    // The RIFF size counts what follows it: "WAVE" 4, the format chunk 24, the data chunk's header
    // 8, and the samples, here 36 + 6 = 42. The pack leaves out the first 40 bytes, so a stored
    // WAV begins with the data length.
    return "RIFF" + LittleEndian32(36 + samples.size()) + "WAVEfmt " +
           std::string("\x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x22\x56\0\0\x01\0\x08\0", 20) + "data" +
           LittleEndian32(samples.size()) + samples;
}

std::string SmallMidi() {
    // The pack leaves out 9 bytes: "MThd", its length and the first byte of the format number. The
    // stored part therefore begins in the middle of a two-byte field.
    return std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + "MTrk" + std::string("\0\0\0\x04\0\xff\x2f\0", 8);
}

class DataFileTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        // The two numbers are the bytes missing at the head and at the tail; a plain table is
        // stored whole.
        files_ = {
            {"data\\table.dat", "whole table bytes", 0, 0},
            {"graphic\\chara\\01\\2.png", SmallPng(), 18, 12},
            {"wave\\3d_000.wav", SmallWav(), 40, 0},
            {"midi\\000.mid", SmallMidi(), 9, 0},
        };
        std::string pack;
        for (const PackedFile& file : files_) {
            const int start = static_cast<int>(pack.size());
            pack += file.Stored();
            // The end position is inclusive, hence the -1: the 17 bytes of the table take 0 to 16
            // and the PNG starts at 17. No type is passed, so it has to come from the name's
            // extension.
            AddDataEntry(start, static_cast<int>(pack.size()) - 1, file.name, DATA_TYPE_NONE);
        }
        WriteWholeFile("quorvenix2.dat", pack);
        g_dataFile = std::fopen("quorvenix2.dat", "rb");
        ASSERT_NE(g_dataFile, nullptr);
    }
    void TearDown() override {
        // Closing also empties the directory, which is global, so entries do not carry over into
        // the next test.
        CloseDataFile();
        WorkDirTest::TearDown();
    }

    std::vector<PackedFile> files_;
};

bool FdIsOpen(const std::string& procPath) {
    const int fd = std::stoi(procPath.substr(std::string("/proc/self/fd/").size()));
    // Asking for the flags of a closed descriptor fails with -1, which makes this a test for open
    // without touching the file.
    return fcntl(fd, F_GETFD) != -1;
}

TEST(DataDirectoryTest, HashSumsTripledBytesModuloTheBuckets) {
    // 97 + 98 + 99 = 294, times 3 is 882, and 882 mod 200 leaves 82.
    EXPECT_EQ(HashDataName("abc"), 82u);
    EXPECT_EQ(HashDataName(""), 0u);
    // Bytes count as unsigned: 0xFF x 3 = 765, mod 200 = 165.
    EXPECT_EQ(HashDataName("\xff"), 165u);
}

TEST(DataDirectoryTest, TypesComeFromTheFirstMatchingExtensionAndDuplicatesKeepTheFirst) {
    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"a.png", DATA_TYPE_PNG}, {"a.wav", DATA_TYPE_WAV},  {"a.mid", DATA_TYPE_MIDI}, {"a.dat", DATA_TYPE_DAT},
        {"a.dat.png", DATA_TYPE_PNG}, {"a.mid.wav", DATA_TYPE_WAV}, {"readme.txt", DATA_TYPE_NONE},
    };
    for (const Case& c : cases) AddDataEntry(0, 9, c.name, DATA_TYPE_NONE);
    // The second entry of the same name would be 101 bytes long from 100; the lookups below must
    // still find the first, 10 bytes from 0.
    AddDataEntry(100, 200, "a.png", DATA_TYPE_NONE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(FindDataEntry(c.name), nullptr);
        EXPECT_EQ(FindDataEntry(c.name)->type, c.type);
        EXPECT_EQ(FindDataEntry(c.name)->size, 10);
    }
    EXPECT_EQ(FindDataEntry("a.png")->start, 0);
    // No fixture cleans up after this test, so it empties the shared directory itself, and checks
    // that the entries are gone.
    CloseDataFile();
    EXPECT_EQ(FindDataEntry("a.png"), nullptr);
}

TEST_F(DataFileTest, EveryTypeIsRestoredToItsOriginalFileInMemoryOnly) {
    for (const PackedFile& file : files_) {
        SCOPED_TRACE(file.name);
        const char* path = ResolveDataPath(file.name);
        ASSERT_NE(path, nullptr);
        // Copied, because the path is still needed after ReleaseDataPath.
        const std::string opened = path;
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix: the file is opened through its descriptor, not by a name on disk.
        EXPECT_EQ(opened.rfind("/proc/self/fd/", 0), 0u);
        EXPECT_EQ(ReadWholeFile(opened), file.restored);
        EXPECT_EQ(ListWorkDir(), std::vector<std::string>{"quorvenix2.dat"});
        ReleaseDataPath();
        // The release closes the descriptor, so a caller must have finished with the path by then.
        EXPECT_FALSE(FdIsOpen(opened));
    }
}

TEST_F(DataFileTest, SmallStepsRestoreTheSameBytesAsOneLargeStep) {
    for (const PackedFile& file : files_) {
        // Small steps end inside the head, the stored part and the tail, as well as across their
        // borders, where a miscounted offset would show.
        for (int n : {1, 5, 17}) {
            SCOPED_TRACE(std::string(file.name) + " by " + std::to_string(n));
            CDataExtractor extractor(file.name);
            int steps = 0;
            while (!extractor.Step(n)) ++steps;
            EXPECT_EQ(ReadWholeFile(extractor.GetPath()), file.restored);
            // Each step handles exactly n bytes of the restored file, the last one the rest.
            EXPECT_EQ(steps + 1, (static_cast<int>(file.restored.size()) + n - 1) / n);
        }
    }
}

TEST_F(DataFileTest, OnlyOneEntryIsOutAtATime) {
    const std::string first = ResolveDataPath("midi\\000.mid");
    // A refusal is a null pointer, unlike a name that is not in the pack, which gets a loose path.
    EXPECT_EQ(ResolveDataPath("data\\table.dat"), nullptr);
    EXPECT_EQ(ReadWholeFile(first), SmallMidi());  // the first is not disturbed
    ReleaseDataPath();
    ReleaseDataPath();  // releasing with none out is harmless
    const char* second = ResolveDataPath("data\\table.dat");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ReadWholeFile(second), "whole table bytes");
    ReleaseDataPath();
}

TEST_F(DataFileTest, NamesMatchExactlyAndOthersFallBackToLooseFiles) {
    // This relies on a file system that tells upper from lower case: 2.PNG exists here while 2.png
    // must not.
    std::filesystem::create_directories("graphic/chara/01");
    WriteWholeFile("graphic/chara/01/2.PNG", "loose upper case");
    WriteWholeFile("graphic/extra.png", "loose extra");
    struct Case {
        const char* name;
        const char* path;
        const char* contents;  // null: nothing there to open
    };
    const Case cases[] = {
        {"graphic\\chara\\01\\2.PNG", "graphic/chara/01/2.PNG", "loose upper case"},  // case differs
        {"graphic/chara/01/2.png", "graphic/chara/01/2.png", nullptr},               // slashes differ
        {"graphic\\extra.png", "graphic/extra.png", "loose extra"},                  // not in the pack
        {"graphic\\missing.png", "graphic/missing.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* path = ResolveDataPath(c.name);
        // Even with nothing to open the result is a path, so a missing file only shows when the
        // caller tries to open it.
        ASSERT_NE(path, nullptr);
        // The fallback is the same name with its backslashes turned into slashes, case kept.
        EXPECT_STREQ(path, c.path);
        if (c.contents) EXPECT_EQ(ReadWholeFile(path), c.contents);
        else EXPECT_FALSE(std::filesystem::exists(path));
        ReleaseDataPath();
        EXPECT_TRUE(c.contents == nullptr || std::filesystem::exists(c.path));  // loose files are never removed
    }
}

TEST_F(DataFileTest, WithoutThePackEveryNameIsItsLooseFile) {
    std::fclose(g_dataFile);
    // The pointer is cleared along with the close, so TearDown does not meet a closed file. The
    // directory still has the entry, yet without a pack the name gives its loose file.
    g_dataFile = nullptr;
    EXPECT_STREQ(ResolveDataPath("data\\table.dat"), "data/table.dat");
    ReleaseDataPath();
}

TEST_F(DataFileTest, PackShorterThanItsDirectoryFailsTheLoadWithOneLine) {
    // Starts inside the small pack and ends far beyond it, so the bytes run out partway through
    // the restoring.
    AddDataEntry(40, 400000, "data\\beyond.dat", DATA_TYPE_NONE);
    AddDataEntry(0, 3, "graphic\\header.png", DATA_TYPE_NONE);  // fits: restored normally
    testing::internal::CaptureStderr();
    const std::string path = ResolveDataPath("data\\beyond.dat");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(path, "data/beyond.dat");  // nothing partial: the loose file, which is not there
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_NE(log.find("data\\beyond.dat"), std::string::npos);
    ReleaseDataPath();
    EXPECT_EQ(ListWorkDir(), std::vector<std::string>{"quorvenix2.dat"});
}

TEST_F(DataFileTest, NoMemoryFileMeansTheLooseFile) {
    // The loose file differs from byte 0 of the pack, which the entry of the same name covers.
    WriteWholeFile("extra.dat", "x");
    AddDataEntry(0, 0, "extra.dat", DATA_TYPE_NONE);
    testing::internal::CaptureStderr();
    // Use up every file descriptor so the memory file cannot be made.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // A low soft limit keeps the filling loop below short; the hard limit stays, so the old value
    // can be put back.
    tight.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> fillers;
    // Duplicates standard input until the system refuses, which leaves no descriptor for the
    // memory file.
    for (int fd; (fd = dup(0)) >= 0;) fillers.push_back(fd);
    const std::string path = ResolveDataPath("extra.dat");
    const std::string log = testing::internal::GetCapturedStderr();
    // The descriptors and the limit are given back before the checks, which need to open files
    // again.
    for (int fd : fillers) close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(path, "extra.dat");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    ReleaseDataPath();
    EXPECT_EQ(ReadWholeFile("extra.dat"), "x");
}

}  // namespace
