// Reading the character and attack tables, with short and missing files.
#include "app/game_data.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/binary_io.h"
#include "app/data_file.h"
#include "app/work_dir_fixture.h"

namespace {

// Float items of a character record, by item number (1-based, file order).
bool IsCharaFloatItem(int item) { return item == 8 || item == 22 || item == 37; }
// Float items of an attack record.
bool IsAtkFloatItem(int item) { return item == 3 || item == 4 || item == 6 || item == 12; }

// Numeric items hold their own item number plus base (floats the sum over
// 64, inside the 0..1 of the damage fractions), so each field shows which
// item it was read from, and every value lies in the range the game can use.
float FloatItem(int item, int base) { return static_cast<float>(item + base) / 64.0f; }

// Writes items first to last, both included. With base 7, item 3 is the integer 10 and item 8 the
// float 15 / 64.
void WriteNumberItems(FILE* file, int first, int last, int base, bool (*isFloat)(int)) {
    for (int item = first; item <= last; ++item) {
        if (isFloat(item))
            WriteFloat(file, FloatItem(item, base));
        else
            WriteInt(file, item + base);
    }
}

// Items 1 and 2 are the strings, so the numbers start at item 3. The base is the record's index,
// which makes each record's values differ from its neighbours'.
void WriteCharaRecord(FILE* file, int base) {
    WriteString(file, "名前");
    WriteString(file, "");
    WriteNumberItems(file, 3, 55, base, IsCharaFloatItem);
}

// Attack records repeat after six, so the knockback mode (item 8) stays in 1..13.
void WriteAtkRecord(FILE* file, int index) {
    WriteString(file, "attack");
    // Record 33 gets base 33 % 6 = 3, the base the field test expects.
    WriteNumberItems(file, 2, 31, index % 6, IsAtkFloatItem);
}

// Writes data/<name> as the loose file the loader falls back to without a pack.
void WriteTable(const char* name, int records, void (*writeRecord)(FILE*, int), long cutBytes = 0) {
    std::filesystem::create_directories("data");
    const std::string path = std::string("data/") + name;
    // Opening for writing empties an earlier table of the same name, so a loop over cases starts
    // each one from nothing.
    FILE* file = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < records; ++i) writeRecord(file, i);
    const long size = std::ftell(file);
    std::fclose(file);
    // The cut comes after fclose, when the buffered bytes have reached the file; before that, the
    // file on disk could still be shorter than size.
    if (cutBytes) std::filesystem::resize_file(path, size - cutBytes);
}

// The loaded tables are globals that outlive a test, so each test frees them and closes the data
// file before the base fixture is torn down.
class GameDataTest : public WorkDirTest {
protected:
    void TearDown() override {
        FreeGameData();
        CloseDataFile();
        WorkDirTest::TearDown();
    }
    int NullAtkRecords() const {
        int count = 0;
        // Adds the result of the comparison, 1 for a null entry and 0 otherwise.
        for (const CAtkData* record : g_atkData) count += record == nullptr;
        return count;
    }
};

// Loads complete tables and compares fields with the item numbers they were written from. A field
// read from the wrong item, or a record starting at the wrong offset, shows up as a different
// number.
TEST_F(GameDataTest, FieldsComeFromTheirItemsAndMarkedOnesAreDoubled) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 35, WriteAtkRecord);
    ASSERT_TRUE(LoadGameData());
    EXPECT_EQ(g_dataExtractor, nullptr);

    // The last record is checked because an error in the length of any earlier one would shift it.
    const CCharaData& c = *g_charaData[7];
    EXPECT_STREQ(c.firstText.get(), "名前");
    // An empty string in the file is kept as a null pointer, not as an empty text.
    EXPECT_EQ(c.secondText, nullptr);
    const int b = 7;
    EXPECT_EQ(c.overlayHalfW, 3 + b);
    EXPECT_EQ(c.baseMaxHp, 5 + b);
    EXPECT_EQ(c.bodyY, 7 + b);
    EXPECT_EQ(c.walkSpeed, FloatItem(8, b));
    EXPECT_EQ(c.reservedItem10, 10 + b);
    EXPECT_EQ(c.maxCombo, 12 + b);
    // Box edges are stored at half their size in the file: item 13 of record 7 holds 20 and loads
    // as 40. throwCarry is doubled in the same way.
    EXPECT_EQ(c.lightBox.left, (13 + b) * 2);
    EXPECT_EQ(c.lightBox.bottom, (16 + b) * 2);
    EXPECT_EQ(c.lightUpBox.top, (18 + b) * 2);
    EXPECT_EQ(c.lightDamage, 21 + b);
    EXPECT_EQ(c.lightDamageMin, FloatItem(22, b));  // not doubled
    EXPECT_EQ(c.lightGuardSound, 27 + b);
    EXPECT_EQ(c.strongBox.left, (28 + b) * 2);
    EXPECT_EQ(c.strongUpBox.bottom, (35 + b) * 2);
    EXPECT_EQ(c.strongDamage, 36 + b);
    EXPECT_EQ(c.strongDamageMin, FloatItem(37, b));
    EXPECT_EQ(c.strongGuardSound, 42 + b);
    EXPECT_EQ(c.throwBox.right, (45 + b) * 2);
    EXPECT_EQ(c.throwForce, 47 + b);
    EXPECT_EQ(c.throwSound, 49 + b);
    EXPECT_EQ(c.throwCarry, (50 + b) * 2);
    EXPECT_EQ(c.strongHoldFrames, 51 + b);
    EXPECT_EQ(c.throwChargeFrames, 52 + b);
    EXPECT_EQ(c.reservedItem54, 54 + b);
    EXPECT_EQ(c.figureOffsetX, 55 + b);

    const CAtkData& a = *g_atkData[33];
    const int ab = 3;
    EXPECT_EQ(a.damage, 2 + ab);
    EXPECT_EQ(a.damagePerCharge, FloatItem(3, ab));
    EXPECT_EQ(a.damageMin, FloatItem(4, ab));
    EXPECT_EQ(a.force, FloatItem(6, ab));
    EXPECT_EQ(a.knockMode, 8 + ab);
    EXPECT_EQ(a.reaction, 9 + ab);
    EXPECT_EQ(a.durability, 11 + ab);
    EXPECT_EQ(a.durabilityPerCharge, FloatItem(12, ab));
    // Flag items hold ordinary non-zero numbers here, which count as true.
    EXPECT_TRUE(a.attached && a.reservedFlag && a.guardable);
    EXPECT_EQ(a.smokeCount, 16 + ab);
    EXPECT_EQ(a.smokeColor.b, 19 + ab);
    EXPECT_EQ(a.starCount, 20 + ab);
    EXPECT_EQ(a.starCentreColor.r, 21 + ab);
    EXPECT_EQ(a.starRimColor.r, 24 + ab);
    EXPECT_EQ(a.sparkColor.g, 28 + ab);
    EXPECT_EQ(a.hitSound, 30 + ab);
    EXPECT_EQ(a.guardSound, 31 + ab);
    // A short attack table is no failure: entries past the 35 written stay null.
    EXPECT_EQ(NullAtkRecords(), ATK_DATA_COUNT - 35);
}

TEST_F(GameDataTest, FlagsAreZeroOrNonZero) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 1, [](FILE* file, int) {
        WriteString(file, "");
        // Item 14 is negative to show that any non-zero value sets a flag, not just 1. Item 8
        // needs a value from 1 to 13, so 0 would not do. Float items can be written as integer 0
        // because 0.0f has the same bits.
        for (int item = 2; item <= 31; ++item) WriteInt(file, item == 14 ? -7 : item == 8 ? 1 : 0);  // 8: knockMode
    });
    ASSERT_TRUE(LoadGameData());
    EXPECT_FALSE(g_atkData[0]->attached);
    EXPECT_TRUE(g_atkData[0]->reservedFlag);
    EXPECT_FALSE(g_atkData[0]->guardable);
}

// A character table that ends early still loads, with each record that is not whole replaced by a
// built-in one. However many are replaced, the log gets a single line.
TEST_F(GameDataTest, ShortOrDamagedCharacterTablesGetFallbackRecords) {
    struct Case {
        const char* what;
        int records;
        long cutBytes;
        // A record cut in its middle does not count: eight records less 10 bytes leave 7, and
        // record 7 is replaced entirely.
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
                EXPECT_EQ(g_charaData[i]->overlayHalfW, 3 + i);
            else
                EXPECT_EQ(g_charaData[i]->baseMaxHp, 10000);  // the built-in record
        }
        EXPECT_NE(g_atkData[1], nullptr);
        // Frees the records so that the next case cannot pass on what this one loaded.
        FreeGameData();
    }
}

// The claimed length is the largest positive int, far more than the file holds. Loading has to
// treat it as the end of the table, keep record 0 and fill in from record 1 on.
TEST_F(GameDataTest, HugeStringLengthIsTheEndOfTheTable) {
    WriteTable("charadata.dat", 2, [](FILE* file, int base) {
        if (base == 0) return WriteCharaRecord(file, base);
        WriteInt(file, 0x7FFFFFFF);  // a damaged first string
        WriteInt(file, 5);
    });
    WriteTable("atkdata.dat", 1, WriteAtkRecord);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadGameData());
    // The log text is not checked here, but the capture has to be ended, since googletest allows
    // only one at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_charaData[0]->overlayHalfW, 3);
    EXPECT_EQ(g_charaData[1]->baseMaxHp, 10000);
}

// Without the character table the load reports failure, yet the character entries are still
// filled. The attack entries stay null although their file is complete.
TEST_F(GameDataTest, MissingCharacterTableSkipsTheAttackTable) {
    WriteTable("atkdata.dat", 35, WriteAtkRecord);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGameData());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_dataExtractor, nullptr);
    for (const CCharaData* record : g_charaData) ASSERT_NE(record, nullptr);
    EXPECT_EQ(NullAtkRecords(), ATK_DATA_COUNT);
}

// Cutting the end off record 4 loses the whole record, while 0 to 3 stay. Unlike a character
// record, a lost attack record leaves a null entry as long as at least one other was read.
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

TEST_F(GameDataTest, AnAttackTableThatYieldsNoRecordGivesTheBuiltInOnesWithOneLine) {
    const struct {
        const char* what;
        // A string with an explicit length, since the third case contains zero bytes that would
        // end a plain literal. Its 9 bytes are the name length 1, the letter a and one number.
        std::string bytes;
    } cases[] = {
        {"every byte 0x7F: the first name too long", std::string(1200, '\x7F')},
        {"empty file", ""},
        {"first record cut short", std::string("\x01\0\0\0a\x05\0\0\0", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable("charadata.dat", 8, WriteCharaRecord);
        WriteTable("atkdata.dat", 0, WriteAtkRecord);
        // Replaces the empty table with the raw bytes; WriteTable has already made the directory.
        FILE* file = std::fopen("data/atkdata.dat", "wb");
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
        std::fclose(file);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(LoadGameData());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("data\\atkdata.dat: no attack record read"), std::string::npos) << log;
        // With no record read at all, every entry gets a built-in record, including those past the
        // 35 a full table in these tests has.
        EXPECT_EQ(NullAtkRecords(), 0);
        ASSERT_NE(g_atkData[34], nullptr);
        EXPECT_EQ(g_atkData[34]->damage, 100);  // the built-in record's
        FreeGameData();
    }
}

TEST_F(GameDataTest, FreeingTwiceLeavesEveryEntryNull) {
    WriteTable("charadata.dat", 8, WriteCharaRecord);
    WriteTable("atkdata.dat", 35, WriteAtkRecord);
    ASSERT_TRUE(LoadGameData());
    FreeGameData();
    // The second call meets entries that are already null and must leave them so.
    FreeGameData();
    for (const CCharaData* record : g_charaData) EXPECT_EQ(record, nullptr);
    EXPECT_EQ(NullAtkRecords(), ATK_DATA_COUNT);
}

}  // namespace

// One item of record 0 replaced by raw bits: the smallest table that holds
// a value outside what the game can use.
struct BadItem {
    int item;
    // Kept as bits so that WriteInt can also put a NaN into a float item.
    uint32_t bits;
};
// A global because WriteTable takes a plain function pointer, and a lambda that captured the case
// could not be converted to one.
BadItem g_badItem;

// Base equals the record index here, so only record 0 gets the bad item; the records after it stay
// valid.
void WriteItemsWithBadOne(FILE* file, int first, int last, int base, bool (*isFloat)(int)) {
    for (int item = first; item <= last; ++item) {
        if (base == 0 && item == g_badItem.item)
            WriteInt(file, static_cast<int>(g_badItem.bits));
        else if (isFloat(item))
            WriteFloat(file, FloatItem(item, base));
        else
            WriteInt(file, item + base);
    }
}

// Puts one unusable value into record 0 of one table per case. The load must still succeed, name
// the record and field in a single log line, and change nothing but that field.
TEST_F(GameDataTest, ValuesOutOfRangeTakeTheBuiltInValueWithOneLine) {
    // Comparisons with a NaN are false, so a check that only asks whether a value is too small or
    // too large would let it through.
    constexpr uint32_t NAN_BITS = 0x7FC00000;
    struct Case {
        bool atk;  // the attack table, else the character table
        BadItem bad;
        const char* name;  // as the log line names it
        // Tells whether the field now holds the built-in value; a function without captures, as it
        // reads the global tables.
        bool (*builtInTaken)();
    };
    // One bad part replaces a whole box or colour. With only lightBox.left bad, bottom becomes the
    // built-in -16 instead of the file's 16 * 2 = 32, and a bad red in smokeColor also turns blue
    // from 19 to 128. 0x40000000 is 2^30, which fits an int until it is doubled.
    const Case cases[] = {
        {false, {6, 0x7FFFFFFF}, "bodyX", [] { return g_charaData[0]->bodyX == 12; }},
        {false, {13, 0x40000000}, "lightBox",  // doubling would overflow
         [] { return g_charaData[0]->lightBox.left == 24 && g_charaData[0]->lightBox.bottom == -16; }},
        {false, {50, 0x80000000}, "throwCarry", [] { return g_charaData[0]->throwCarry == 24; }},
        {false, {51, 0x7FFFFFFF}, "strongHoldFrames", [] { return g_charaData[0]->strongHoldFrames == 12; }},
        {false, {8, NAN_BITS}, "walkSpeed", [] { return g_charaData[0]->walkSpeed == 5.0f; }},
        {false, {9, 601}, "weight", [] { return g_charaData[0]->weight == 150; }},
        {true, {8, 14}, "knockMode", [] { return g_atkData[0]->knockMode == 1; }},
        {true, {4, NAN_BITS}, "damageMin", [] { return g_atkData[0]->damageMin == 1.0f; }},
        {true, {17, 256}, "smokeColor", [] { return g_atkData[0]->smokeColor.r == 128 && g_atkData[0]->smokeColor.b == 128; }},
        {true, {30, 500}, "hitSound", [] { return g_atkData[0]->hitSound == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_badItem = c.bad;
        // The table that is not under test gets its ordinary records, so the one log line can only
        // come from the bad item.
        WriteTable("charadata.dat", 8, c.atk ? WriteCharaRecord : [](FILE* file, int base) {
            WriteString(file, "");
            WriteString(file, "");
            WriteItemsWithBadOne(file, 3, 55, base, IsCharaFloatItem);
        });
        WriteTable("atkdata.dat", 2, !c.atk ? WriteAtkRecord : [](FILE* file, int base) {
            WriteString(file, "");
            WriteItemsWithBadOne(file, 2, 31, base, IsAtkFloatItem);
        });
        testing::internal::CaptureStderr();
        ASSERT_TRUE(LoadGameData());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(std::string("record 0: ") + c.name + " out of range"), std::string::npos) << log;
        EXPECT_TRUE(c.builtInTaken());
        // The rest of the record is read as it stands.
        if (c.atk)
            EXPECT_EQ(g_atkData[0]->guardSound, 31);
        else
            EXPECT_EQ(g_charaData[0]->figureOffsetX, 55);
        // The next case needs record 0 loaded afresh, not the values replaced here.
        FreeGameData();
    }
}
