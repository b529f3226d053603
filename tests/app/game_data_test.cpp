// Reading the character and attack tables, with short and missing files.
#include "app/game_data.h"

#include <filesystem>

#include "app/binary_io.h"
#include "app/data_file.h"
#include "app/work_dir_fixture.h"

namespace {

// Float items of a character record, by item number (1-based, file order).
bool IsCharaFloatItem(int item) { return item == 8 || item == 22 || item == 37; }
// Float items of an attack record.
bool IsAtkFloatItem(int item) { return item == 3 || item == 4 || item == 6 || item == 12; }

// Numeric items hold their own item number plus base (floats plus a half),
// so each field shows which item it was read from.
void WriteNumberItems(FILE* file, int first, int last, int base, bool (*isFloat)(int)) {
    for (int item = first; item <= last; ++item) {
        if (isFloat(item))
            WriteFloat(file, item + base + 0.5f);
        else
            WriteInt(file, item + base);
    }
}

void WriteCharaRecord(FILE* file, int base) {
    WriteString(file, "名前");
    WriteString(file, "");
    WriteNumberItems(file, 3, 55, base, IsCharaFloatItem);
}

void WriteAtkRecord(FILE* file, int base) {
    WriteString(file, "attack");
    WriteNumberItems(file, 2, 31, base, IsAtkFloatItem);
}

// Writes data/<name> as the loose file the loader falls back to without a pack.
void WriteTable(const char* name, int records, void (*writeRecord)(FILE*, int), long cutBytes = 0) {
    std::filesystem::create_directories("data");
    const std::string path = std::string("data/") + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < records; ++i) writeRecord(file, i * 100);
    const long size = std::ftell(file);
    std::fclose(file);
    if (cutBytes) std::filesystem::resize_file(path, size - cutBytes);
}

class GameDataTest : public WorkDirTest {
protected:
    void TearDown() override {
        FreeGameData();
        CloseDataFile();
        WorkDirTest::TearDown();
    }
    int NullAtkRecords() const {
        int count = 0;
        for (const CAtkData* record : g_atkData) count += record == nullptr;
        return count;
    }
};

TEST_F(GameDataTest, FieldsComeFromTheirItemsAndMarkedOnesAreDoubled) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 35, WriteAtkRecord);
    ASSERT_TRUE(LoadGameData());
    EXPECT_EQ(g_dataExtractor, nullptr);

    const CCharaData& c = *g_charaData[7];
    EXPECT_STREQ(c.firstText.get(), "名前");
    EXPECT_EQ(c.secondText, nullptr);
    const int b = 700;
    EXPECT_EQ(c.overlayHalfW, 3 + b);
    EXPECT_EQ(c.baseMaxHp, 5 + b);
    EXPECT_EQ(c.bodyY, 7 + b);
    EXPECT_EQ(c.walkSpeed, 8 + b + 0.5f);
    EXPECT_EQ(c.reservedItem10, 10 + b);
    EXPECT_EQ(c.maxCombo, 12 + b);
    EXPECT_EQ(c.lightBox.left, (13 + b) * 2);
    EXPECT_EQ(c.lightBox.bottom, (16 + b) * 2);
    EXPECT_EQ(c.lightUpBox.top, (18 + b) * 2);
    EXPECT_EQ(c.lightDamage, 21 + b);
    EXPECT_EQ(c.lightDamageMin, 22 + b + 0.5f);  // not doubled
    EXPECT_EQ(c.lightGuardSound, 27 + b);
    EXPECT_EQ(c.strongBox.left, (28 + b) * 2);
    EXPECT_EQ(c.strongUpBox.bottom, (35 + b) * 2);
    EXPECT_EQ(c.strongDamage, 36 + b);
    EXPECT_EQ(c.strongDamageMin, 37 + b + 0.5f);
    EXPECT_EQ(c.strongGuardSound, 42 + b);
    EXPECT_EQ(c.throwBox.right, (45 + b) * 2);
    EXPECT_EQ(c.throwForce, 47 + b);
    EXPECT_EQ(c.throwSound, 49 + b);
    EXPECT_EQ(c.throwCarry, (50 + b) * 2);
    EXPECT_EQ(c.strongHoldFrames, 51 + b);
    EXPECT_EQ(c.throwChargeFrames, 52 + b);
    EXPECT_EQ(c.reservedItem54, 54 + b);
    EXPECT_EQ(c.figureOffsetX, 55 + b);

    const CAtkData& a = *g_atkData[34];
    const int ab = 3400;
    EXPECT_EQ(a.damage, 2 + ab);
    EXPECT_EQ(a.damagePerCharge, 3 + ab + 0.5f);
    EXPECT_EQ(a.damageMin, 4 + ab + 0.5f);
    EXPECT_EQ(a.force, 6 + ab + 0.5f);
    EXPECT_EQ(a.knockMode, 8 + ab);
    EXPECT_EQ(a.reaction, 9 + ab);
    EXPECT_EQ(a.durability, 11 + ab);
    EXPECT_EQ(a.durabilityPerCharge, 12 + ab + 0.5f);
    EXPECT_TRUE(a.attached && a.reservedFlag && a.guardable);
    EXPECT_EQ(a.smokeCount, 16 + ab);
    EXPECT_EQ(a.smokeColor.b, 19 + ab);
    EXPECT_EQ(a.starCount, 20 + ab);
    EXPECT_EQ(a.starCentreColor.r, 21 + ab);
    EXPECT_EQ(a.starRimColor.r, 24 + ab);
    EXPECT_EQ(a.sparkColor.g, 28 + ab);
    EXPECT_EQ(a.hitSound, 30 + ab);
    EXPECT_EQ(a.guardSound, 31 + ab);
    EXPECT_EQ(NullAtkRecords(), ATK_DATA_COUNT - 35);
}

TEST_F(GameDataTest, FlagsAreZeroOrNonZero) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 1, [](FILE* file, int) {
        WriteString(file, "");
        for (int item = 2; item <= 31; ++item) WriteInt(file, item == 14 ? -7 : 0);
    });
    ASSERT_TRUE(LoadGameData());
    EXPECT_FALSE(g_atkData[0]->attached);
    EXPECT_TRUE(g_atkData[0]->reservedFlag);
    EXPECT_FALSE(g_atkData[0]->guardable);
}

TEST_F(GameDataTest, ShortOrDamagedCharacterTablesGetFallbackRecords) {
    struct Case {
        const char* what;
        int records;
        long cutBytes;
        int whole;  // records read from the file
    };
    const Case cases[] = {
        {"three records", 3, 0, 3},
        {"last record cut in its middle", 8, 10, 7},
        {"empty file", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable("charadata.dat", c.records, WriteCharaRecord, c.cutBytes);
        WriteTable("atkdata.dat", 2, WriteAtkRecord);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(LoadGameData());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
        for (int i = 0; i < CHARA_COUNT; ++i) {
            ASSERT_NE(g_charaData[i], nullptr);
            if (i < c.whole)
                EXPECT_EQ(g_charaData[i]->overlayHalfW, 3 + i * 100);
            else
                EXPECT_EQ(g_charaData[i]->baseMaxHp, 10000);  // the built-in record
        }
        EXPECT_NE(g_atkData[1], nullptr);
        FreeGameData();
    }
}

TEST_F(GameDataTest, HugeStringLengthIsTheEndOfTheTable) {
    WriteTable("charadata.dat", 2, [](FILE* file, int base) {
        if (base == 0) return WriteCharaRecord(file, base);
        WriteInt(file, 0x7FFFFFFF);  // a damaged first string
        WriteInt(file, 5);
    });
    WriteTable("atkdata.dat", 1, WriteAtkRecord);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadGameData());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_charaData[0]->overlayHalfW, 3);
    EXPECT_EQ(g_charaData[1]->baseMaxHp, 10000);
}

TEST_F(GameDataTest, MissingCharacterTableSkipsTheAttackTable) {
    WriteTable("atkdata.dat", 35, WriteAtkRecord);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGameData());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_dataExtractor, nullptr);
    for (const CCharaData* record : g_charaData) ASSERT_NE(record, nullptr);
    EXPECT_EQ(NullAtkRecords(), ATK_DATA_COUNT);
}

TEST_F(GameDataTest, AttackRecordCutShortIsDroppedWithOneLine) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 5, WriteAtkRecord, 4);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadGameData());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_NE(g_atkData[3], nullptr);
    EXPECT_EQ(g_atkData[4], nullptr);
}

TEST_F(GameDataTest, FreeingTwiceLeavesEveryEntryNull) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 35, WriteAtkRecord);
    ASSERT_TRUE(LoadGameData());
    FreeGameData();
    FreeGameData();
    for (const CCharaData* record : g_charaData) EXPECT_EQ(record, nullptr);
    EXPECT_EQ(NullAtkRecords(), ATK_DATA_COUNT);
}

}  // namespace
