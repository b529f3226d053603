// The game's own pack: every entry of the built-in directory is restored to a
// file its loader can read, and the tables in it load whole.
#include <fcntl.h>
#include <png.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/data_directory.h"
#include "app/data_file.h"
#include "app/game_data.h"
#include "app/work_dir_fixture.h"
#include "built_pack.h"

namespace {

class DataPackTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        // A copy of the whole pack, used to check its size and to compare the entries that are
        // stored unchanged.
        packBytes_ = ReadWholeFile("quorvenix2.dat");
        OpenDataFile();
        ASSERT_NE(g_dataFile, nullptr);
    }
    void TearDown() override {
        FreeGameData();
        CloseDataFile();
        WorkDirTest::TearDown();
    }
    std::string packBytes_;
};

uint32_t LittleEndianAt(const std::string& bytes, size_t offset, int count) {
    uint32_t value = 0;
    // Goes from the highest byte down, so the bytes 22 56 give 0x5622 = 22050. The cast keeps
    // bytes of 0x80 and above from being extended with their sign.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

bool PngDecodes(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::string pixels(PNG_IMAGE_SIZE(image), '\0');
    // Beginning the read only takes in the header; finishing it decodes the pixels, so damage in
    // the image data shows here.
    const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

TEST_F(DataPackTest, DirectoryCoversThePackEndToEnd) {
    ASSERT_EQ(g_dataDirectoryRowCount, 247);
    int next = 0;
    std::map<int, int> typeCounts;
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) {
        const DataDirectoryRow& row = g_dataDirectoryRows[i];
        // Each row must start right after the inclusive end of the row before, so the pack has
        // neither gaps nor overlaps: after a row ending at 99 the next starts at 100.
        EXPECT_EQ(row.start, next) << row.name;
        next = row.end + 1;
        ASSERT_NE(FindDataEntry(row.name), nullptr) << row.name;
        ++typeCounts[FindDataEntry(row.name)->type];
    }
    EXPECT_EQ(static_cast<size_t>(next), packBytes_.size());
    // The four counts add up to 247, the number of rows, so no entry is left without a type.
    EXPECT_EQ(typeCounts, (std::map<int, int>{{DATA_TYPE_PNG, 203}, {DATA_TYPE_WAV, 34}, {DATA_TYPE_MIDI, 5},
                                             {DATA_TYPE_DAT, 5}}));
}

TEST_F(DataPackTest, EveryEntryIsRestoredAndNothingIsLeftBehind) {
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) {
        const DataDirectoryRow& row = g_dataDirectoryRows[i];
        SCOPED_TRACE(row.name);
        // Both ends belong to the entry, hence the + 1.
        const size_t size = static_cast<size_t>(row.end - row.start + 1);
        const char* resolved = ResolveDataPath(row.name);
        ASSERT_NE(resolved, nullptr);
        const std::string path = resolved;
        // Stops the test here if the name fell back to a loose file, since the sizes below hold
        // only for a restored one.
        ASSERT_EQ(path.rfind("/proc/self/fd/", 0), 0u);
        const std::string file = ReadWholeFile(path);
        switch (FindDataEntry(row.name)->type) {
        case DATA_TYPE_PNG:
            // Restoring adds 18 bytes at the head and 12 at the tail.
            EXPECT_EQ(file.size(), size + 30);
            // The last eight bytes of a PNG are the type of its final chunk and that chunk's CRC.
            EXPECT_EQ(file.substr(file.size() - 8, 4), "IEND");
            EXPECT_TRUE(PngDecodes(file));
            break;
        case DATA_TYPE_WAV:
            // An assertion, because the reads at fixed offsets below need the full header to be
            // there.
            ASSERT_EQ(file.size(), size + 40);
            // The RIFF size leaves out its own eight bytes: size + 40 - 8.
            EXPECT_EQ(LittleEndianAt(file, 4, 4), size + 32);
            EXPECT_EQ(LittleEndianAt(file, 20, 2), 1u);  // PCM
            EXPECT_EQ(LittleEndianAt(file, 22, 2), 1u);  // mono
            EXPECT_EQ(LittleEndianAt(file, 24, 4), 22050u);
            EXPECT_EQ(LittleEndianAt(file, 34, 2), 8u);
            // The length field is itself the first four bytes of the entry, so the samples are the
            // entry less 4.
            EXPECT_EQ(LittleEndianAt(file, 40, 4), size - 4);  // the data chunk holds the rest
            break;
        case DATA_TYPE_MIDI:
            EXPECT_EQ(file.size(), size + 9);
            EXPECT_EQ(file.substr(0, 4), "MThd");
            break;
        case DATA_TYPE_DAT:
            EXPECT_EQ(file, packBytes_.substr(static_cast<size_t>(row.start), size));
            break;
        default:
            ADD_FAILURE() << "entry of no type";
        }
        ReleaseDataPath();
        // 14 is the length of "/proc/self/fd/", so the rest of the path is the descriptor number,
        // which must be closed by now.
        EXPECT_EQ(fcntl(std::stoi(path.substr(14)), F_GETFD), -1) << "memory file still open";
    }
    EXPECT_EQ(ListWorkDir(), std::vector<std::string>{"quorvenix2.dat"});
}

TEST_F(DataPackTest, TablesLoadEightCharactersAndThirtyFiveAttacks) {
    ASSERT_TRUE(LoadGameData());
    for (const CCharaData* record : g_charaData) {
        ASSERT_NE(record, nullptr);
        // 256 - 160 leaves 96 columns to spare, 48 on either side of a centred cut; a larger
        // offset would take the cut outside the picture.
        EXPECT_GE(record->figureOffsetX, -48);  // the menus cut 160 columns of a 256-wide figure
        EXPECT_LE(record->figureOffsetX, 48);
        EXPECT_GT(record->throwChargeFrames, 10);
    }
    // Comparing the two conditions checks both halves of the table: attacks 0 to 34 must be there
    // and the slots from 35 on must be null.
    for (int i = 0; i < ATK_DATA_COUNT; ++i) EXPECT_EQ(g_atkData[i] != nullptr, i < 35) << "attack " << i;
}

}  // namespace
