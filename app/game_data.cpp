// The character and attack data tables read from the packed data file.
#include "app/game_data.h"

#include <cstdio>
#include <string>

#include "app/binary_io.h"
#include "app/data_file.h"
#include "app/game_log.h"

CCharaData* g_charaData[CHARA_COUNT] = {};
CAtkData* g_atkData[ATK_DATA_COUNT] = {};

namespace {

constexpr const char* CHARA_FILE = "data\\charadata.dat";
constexpr const char* ATK_FILE = "data\\atkdata.dat";

// A box stored at half scale in the file.
DataBox ReadDoubledBox(FILE* file) {
    DataBox box;
    box.left = ReadInt(file) * 2;
    box.top = ReadInt(file) * 2;
    box.right = ReadInt(file) * 2;
    box.bottom = ReadInt(file) * 2;
    return box;
}

DataRgb ReadRgb(FILE* file) {
    DataRgb rgb;
    rgb.r = ReadInt(file);
    rgb.g = ReadInt(file);
    rgb.b = ReadInt(file);
    return rgb;
}

// Reads one character record in file order; false when the file ended
// before the record was whole.
bool ReadCharaRecord(FILE* file, CCharaData& record) {
    record.firstText = ReadString(file);
    if (std::feof(file)) return false;
    record.secondText = ReadString(file);
    record.overlayHalfW = ReadInt(file);
    record.overlayHalfH = ReadInt(file);
    record.baseMaxHp = ReadInt(file);
    record.bodyX = ReadInt(file);
    record.bodyY = ReadInt(file);
    record.walkSpeed = ReadFloat(file);
    record.weight = ReadInt(file);
    record.reservedItem10 = ReadInt(file);
    record.jumpBoostFrames = ReadInt(file);
    record.maxCombo = ReadInt(file);
    record.lightBox = ReadDoubledBox(file);
    record.lightUpBox = ReadDoubledBox(file);
    record.lightDamage = ReadInt(file);
    record.lightDamageMin = ReadFloat(file);
    record.lightForce = ReadInt(file);
    record.lightReactionTime = ReadInt(file);
    record.lightSound = ReadInt(file);
    record.lightHitSound = ReadInt(file);
    record.lightGuardSound = ReadInt(file);
    record.strongBox = ReadDoubledBox(file);
    record.strongUpBox = ReadDoubledBox(file);
    record.strongDamage = ReadInt(file);
    record.strongDamageMin = ReadFloat(file);
    record.strongForce = ReadInt(file);
    record.strongReactionTime = ReadInt(file);
    record.strongSound = ReadInt(file);
    record.strongHitSound = ReadInt(file);
    record.strongGuardSound = ReadInt(file);
    record.throwBox = ReadDoubledBox(file);
    record.throwForce = ReadInt(file);
    record.throwHoldTime = ReadInt(file);
    record.throwSound = ReadInt(file);
    record.throwCarry = ReadInt(file) * 2;
    record.strongHoldFrames = ReadInt(file);
    record.throwChargeFrames = ReadInt(file);
    record.reservedItem53 = ReadInt(file);
    record.reservedItem54 = ReadInt(file);
    record.figureOffsetX = ReadInt(file);
    return !std::feof(file) && !std::ferror(file);
}

// Reads one attack record after its name; false when the file ended first.
bool ReadAtkRecord(FILE* file, CAtkData& record) {
    record.damage = ReadInt(file);
    record.damagePerCharge = ReadFloat(file);
    record.damageMin = ReadFloat(file);
    record.guardDamage = ReadInt(file);
    record.force = ReadFloat(file);
    record.reactionTime = ReadInt(file);
    record.knockMode = ReadInt(file);
    record.reaction = ReadInt(file);
    record.reserved = ReadInt(file);
    record.durability = ReadInt(file);
    record.durabilityPerCharge = ReadFloat(file);
    record.attached = ReadInt(file) != 0;
    record.reservedFlag = ReadInt(file) != 0;
    record.guardable = ReadInt(file) != 0;
    record.smokeCount = ReadInt(file);
    record.smokeColor = ReadRgb(file);
    record.starCount = ReadInt(file);
    record.starCentreColor = ReadRgb(file);
    record.starRimColor = ReadRgb(file);
    record.sparkColor = ReadRgb(file);
    record.hitSound = ReadInt(file);
    record.guardSound = ReadInt(file);
    return !std::feof(file) && !std::ferror(file);
}

// An ordinary mid-weight fighter, for character records the file lacks:
// every consumer reads all eight records without a null test.
CCharaData* NewFallbackCharaData() {
    auto* record = new CCharaData;
    record->overlayHalfW = 128;
    record->overlayHalfH = 80;
    record->baseMaxHp = 10000;
    record->bodyX = 12;
    record->bodyY = 34;
    record->walkSpeed = 5.0f;
    record->weight = 150;
    record->jumpBoostFrames = 8;
    record->maxCombo = 3;
    record->lightBox = {24, 48, 128, -16};
    record->lightUpBox = {-48, 220, 48, 60};
    record->lightDamage = 200;
    record->lightDamageMin = 0.8f;
    record->lightForce = 6;
    record->lightReactionTime = 15;
    record->lightSound = 7;
    record->lightHitSound = 8;
    record->lightGuardSound = 17;
    record->strongHoldFrames = 12;
    record->strongBox = {16, 80, 160, -60};
    record->strongUpBox = {-64, 240, 64, 40};
    record->strongDamage = 700;
    record->strongDamageMin = 0.8f;
    record->strongForce = 24;
    record->strongReactionTime = 35;
    record->strongSound = 10;
    record->strongHitSound = 25;
    record->strongGuardSound = 17;
    record->throwBox = {0, 60, 80, -60};
    record->throwForce = 18;
    record->throwHoldTime = 20;
    record->throwSound = 25;
    record->throwCarry = 24;
    record->throwChargeFrames = 25;
    return record;
}

template <typename Record, int Count>
void DeleteRecords(Record* (&table)[Count]) {
    for (Record*& record : table) {
        delete record;
        record = nullptr;
    }
}

// Reads the character table; every entry holds a record afterwards. False
// when the file does not open.
bool LoadCharaData() {
    DeleteRecords(g_charaData);
    const char* path = ResolveDataPath(CHARA_FILE);
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    int whole = 0;
    if (file) {
        for (; whole < CHARA_COUNT; ++whole) {
            auto record = std::make_unique<CCharaData>();
            if (!ReadCharaRecord(file, *record)) break;
            g_charaData[whole] = record.release();
        }
        std::fclose(file);
    }
    // A null path means another load holds the one extraction; it is not ours to end.
    if (path) ReleaseDataPath();
    if (whole < CHARA_COUNT) {
        WriteGameLog(std::string(CHARA_FILE) + ": " + std::to_string(whole) + " of " + std::to_string(CHARA_COUNT) +
                     " character records read; the rest use built-in values");
        for (int i = whole; i < CHARA_COUNT; ++i) g_charaData[i] = NewFallbackCharaData();
    }
    return file != nullptr;
}

// Reads the attack table; a file of fewer records leaves the later entries null.
bool LoadAtkData() {
    DeleteRecords(g_atkData);
    const char* path = ResolveDataPath(ATK_FILE);
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        if (path) ReleaseDataPath();
        return false;
    }
    for (int i = 0; i < ATK_DATA_COUNT; ++i) {
        ReadString(file);  // the name is discarded
        if (std::feof(file)) break;
        auto record = std::make_unique<CAtkData>();
        if (!ReadAtkRecord(file, *record)) {
            WriteGameLog(std::string(ATK_FILE) + ": attack record " + std::to_string(i) + " is cut short; ignored");
            break;
        }
        g_atkData[i] = record.release();
    }
    std::fclose(file);
    ReleaseDataPath();
    return true;
}

}  // namespace

bool LoadGameData() {
    if (!LoadCharaData()) return false;
    return LoadAtkData();
}

void FreeGameData() {
    DeleteRecords(g_charaData);
    DeleteRecords(g_atkData);
}
