// The character and attack data tables read from the packed data file.
#include "app/game_data.h"

#include <cstddef>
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

// What the game can use of each kind of number. Every arithmetic step on a
// record (doubling at read, the body box and strong-attack length at round
// start, scaling by handicaps and charge) stays far inside an int with these.
constexpr int GEOMETRY_LIMIT = 4096;  // world units of a box or a carry, as stored
constexpr int SPRITE_HALF_LIMIT = 1024;
constexpr int BODY_LIMIT = 512;       // bodyX and bodyY; the box spans twice that
constexpr int HP_LIMIT = 100000;
constexpr int DAMAGE_LIMIT = 100000;
constexpr int FORCE_LIMIT = 1000;
constexpr int FRAMES_LIMIT = 10000;   // reaction, hold and charge times
constexpr int COMBO_LIMIT = 99;
constexpr int WEIGHT_LIMIT = 600;     // knockback is scaled by 1 - weight / 600
constexpr int SOUND_ID_LIMIT = 499;   // the sound banks' last id
constexpr int EFFECT_COUNT_LIMIT = 100;
constexpr float SPEED_LIMIT = 64.0f;  // a map cell a frame
constexpr float PER_CHARGE_LIMIT = 2000.0f;
constexpr int KNOCK_MODE_FIRST = 1, KNOCK_MODE_LAST = 13;
constexpr int REACTION_LAST = 18;     // 0 no change .. 18 a push

// Reads a record's numbers in file order, each checked against the range the
// game can use; a value outside it (a NaN float too) takes the built-in
// record's value, and its name is kept for the record's one log line.
class CheckedReader {
public:
    explicit CheckedReader(FILE* file) : file(file) {}

    // scale 2 for the items the file stores at half scale.
    int Int(const char* name, int builtIn, int low, int high, int scale = 1) {
        const long long value = static_cast<long long>(ReadInt(file)) * scale;
        if (value >= low && value <= high) return static_cast<int>(value);
        Refuse(name);
        return builtIn;
    }
    float Float(const char* name, float builtIn, float low, float high) {
        const float value = ReadFloat(file);
        if (value >= low && value <= high) return value;
        Refuse(name);
        return builtIn;
    }
    // A hit box stored at half scale; one bad edge takes the whole built-in box.
    DataBox Box(const char* name, const DataBox& builtIn) {
        const std::size_t before = refused.size();
        DataBox box;
        box.left = Int(name, 0, -GEOMETRY_LIMIT, GEOMETRY_LIMIT, 2);
        box.top = Int(name, 0, -GEOMETRY_LIMIT, GEOMETRY_LIMIT, 2);
        box.right = Int(name, 0, -GEOMETRY_LIMIT, GEOMETRY_LIMIT, 2);
        box.bottom = Int(name, 0, -GEOMETRY_LIMIT, GEOMETRY_LIMIT, 2);
        if (refused.size() == before) return box;
        refused.resize(before);
        Refuse(name);
        return builtIn;
    }
    DataRgb Rgb(const char* name, const DataRgb& builtIn) {
        const std::size_t before = refused.size();
        DataRgb rgb;
        rgb.r = Int(name, 0, 0, 255);
        rgb.g = Int(name, 0, 0, 255);
        rgb.b = Int(name, 0, 0, 255);
        if (refused.size() == before) return rgb;
        refused.resize(before);
        Refuse(name);
        return builtIn;
    }
    // Numbers the game never uses: any value will do.
    int Unchecked() { return ReadInt(file); }
    float UncheckedFloat() { return ReadFloat(file); }

    bool Whole() const { return !std::feof(file) && !std::ferror(file); }
    // The names of the refused values, ", " between them; empty when none.
    const std::string& Refused() const { return refused; }

private:
    void Refuse(const char* name) {
        if (!refused.empty()) refused += ", ";
        refused += name;
    }

    FILE* file;
    std::string refused;
};

// An ordinary mid-weight fighter: the record for character records the file
// lacks (every consumer reads all eight without a null test), and the value
// of any number a record holds out of range.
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

const CCharaData& BuiltInCharaData() {
    static const CCharaData* const record = NewFallbackCharaData();
    return *record;
}

// A plain, weak attack: the value of any number an attack record holds out of range.
const CAtkData& BuiltInAtkData() {
    static const CAtkData record = [] {
        CAtkData r;
        r.damage = 100;
        r.damageMin = 1.0f;
        r.reactionTime = 10;
        r.knockMode = 1;
        r.reaction = 2;
        r.guardable = true;
        r.smokeColor = {128, 128, 128};
        r.starCentreColor = {255, 255, 255};
        r.starRimColor = {255, 255, 255};
        r.sparkColor = {255, 255, 255};
        r.hitSound = 7;
        r.guardSound = 17;
        return r;
    }();
    return record;
}

// Reads one character record in file order; false when the file ended
// before the record was whole. Refused values are named in `refused`.
bool ReadCharaRecord(FILE* file, CCharaData& record, std::string* refused) {
    const CCharaData& b = BuiltInCharaData();
    record.firstText = ReadString(file);
    if (std::feof(file)) return false;
    record.secondText = ReadString(file);
    CheckedReader in(file);
    record.overlayHalfW = in.Int("overlayHalfW", b.overlayHalfW, 0, SPRITE_HALF_LIMIT);
    record.overlayHalfH = in.Int("overlayHalfH", b.overlayHalfH, 0, SPRITE_HALF_LIMIT);
    record.baseMaxHp = in.Int("baseMaxHp", b.baseMaxHp, 1, HP_LIMIT);
    record.bodyX = in.Int("bodyX", b.bodyX, 1, BODY_LIMIT);
    record.bodyY = in.Int("bodyY", b.bodyY, 1, BODY_LIMIT);
    record.walkSpeed = in.Float("walkSpeed", b.walkSpeed, 0.0f, SPEED_LIMIT);
    record.weight = in.Int("weight", b.weight, 0, WEIGHT_LIMIT);
    record.reservedItem10 = in.Unchecked();
    record.jumpBoostFrames = in.Int("jumpBoostFrames", b.jumpBoostFrames, 0, FRAMES_LIMIT);
    record.maxCombo = in.Int("maxCombo", b.maxCombo, 0, COMBO_LIMIT);
    record.lightBox = in.Box("lightBox", b.lightBox);
    record.lightUpBox = in.Box("lightUpBox", b.lightUpBox);
    record.lightDamage = in.Int("lightDamage", b.lightDamage, 0, DAMAGE_LIMIT);
    record.lightDamageMin = in.Float("lightDamageMin", b.lightDamageMin, 0.0f, 1.0f);
    record.lightForce = in.Int("lightForce", b.lightForce, 0, FORCE_LIMIT);
    record.lightReactionTime = in.Int("lightReactionTime", b.lightReactionTime, 0, FRAMES_LIMIT);
    record.lightSound = in.Int("lightSound", b.lightSound, 0, SOUND_ID_LIMIT);
    record.lightHitSound = in.Int("lightHitSound", b.lightHitSound, 0, SOUND_ID_LIMIT);
    record.lightGuardSound = in.Int("lightGuardSound", b.lightGuardSound, 0, SOUND_ID_LIMIT);
    record.strongBox = in.Box("strongBox", b.strongBox);
    record.strongUpBox = in.Box("strongUpBox", b.strongUpBox);
    record.strongDamage = in.Int("strongDamage", b.strongDamage, 0, DAMAGE_LIMIT);
    record.strongDamageMin = in.Float("strongDamageMin", b.strongDamageMin, 0.0f, 1.0f);
    record.strongForce = in.Int("strongForce", b.strongForce, 0, FORCE_LIMIT);
    record.strongReactionTime = in.Int("strongReactionTime", b.strongReactionTime, 0, FRAMES_LIMIT);
    record.strongSound = in.Int("strongSound", b.strongSound, 0, SOUND_ID_LIMIT);
    record.strongHitSound = in.Int("strongHitSound", b.strongHitSound, 0, SOUND_ID_LIMIT);
    record.strongGuardSound = in.Int("strongGuardSound", b.strongGuardSound, 0, SOUND_ID_LIMIT);
    record.throwBox = in.Box("throwBox", b.throwBox);
    record.throwForce = in.Int("throwForce", b.throwForce, 0, FORCE_LIMIT);
    record.throwHoldTime = in.Int("throwHoldTime", b.throwHoldTime, 0, FRAMES_LIMIT);
    record.throwSound = in.Int("throwSound", b.throwSound, 0, SOUND_ID_LIMIT);
    record.throwCarry = in.Int("throwCarry", b.throwCarry, -GEOMETRY_LIMIT, GEOMETRY_LIMIT, 2);
    record.strongHoldFrames = in.Int("strongHoldFrames", b.strongHoldFrames, 0, FRAMES_LIMIT);
    record.throwChargeFrames = in.Int("throwChargeFrames", b.throwChargeFrames, 0, FRAMES_LIMIT);
    record.reservedItem53 = in.Unchecked();
    record.reservedItem54 = in.Unchecked();
    record.figureOffsetX = in.Int("figureOffsetX", b.figureOffsetX, -GEOMETRY_LIMIT, GEOMETRY_LIMIT);
    *refused = in.Refused();
    return in.Whole();
}

// Reads one attack record after its name; false when the file ended first.
// Refused values are named in `refused`.
bool ReadAtkRecord(FILE* file, CAtkData& record, std::string* refused) {
    const CAtkData& b = BuiltInAtkData();
    CheckedReader in(file);
    record.damage = in.Int("damage", b.damage, 0, DAMAGE_LIMIT);
    record.damagePerCharge = in.Float("damagePerCharge", b.damagePerCharge, 0.0f, PER_CHARGE_LIMIT);
    record.damageMin = in.Float("damageMin", b.damageMin, 0.0f, 1.0f);
    record.guardDamage = in.Int("guardDamage", b.guardDamage, 0, DAMAGE_LIMIT);
    record.force = in.Float("force", b.force, 0.0f, FORCE_LIMIT);
    record.reactionTime = in.Int("reactionTime", b.reactionTime, 0, FRAMES_LIMIT);
    record.knockMode = in.Int("knockMode", b.knockMode, KNOCK_MODE_FIRST, KNOCK_MODE_LAST);
    record.reaction = in.Int("reaction", b.reaction, 0, REACTION_LAST);
    record.reserved = in.Unchecked();
    record.durability = in.Unchecked();
    record.durabilityPerCharge = in.UncheckedFloat();
    record.attached = in.Unchecked() != 0;
    record.reservedFlag = in.Unchecked() != 0;
    record.guardable = in.Unchecked() != 0;
    record.smokeCount = in.Int("smokeCount", b.smokeCount, 0, EFFECT_COUNT_LIMIT);
    record.smokeColor = in.Rgb("smokeColor", b.smokeColor);
    record.starCount = in.Int("starCount", b.starCount, 0, EFFECT_COUNT_LIMIT);
    record.starCentreColor = in.Rgb("starCentreColor", b.starCentreColor);
    record.starRimColor = in.Rgb("starRimColor", b.starRimColor);
    record.sparkColor = in.Rgb("sparkColor", b.sparkColor);
    record.hitSound = in.Int("hitSound", b.hitSound, 0, SOUND_ID_LIMIT);
    record.guardSound = in.Int("guardSound", b.guardSound, 0, SOUND_ID_LIMIT);
    *refused = in.Refused();
    return in.Whole();
}

void LogRefused(const char* file, const char* what, int index, const std::string& refused) {
    if (refused.empty()) return;
    WriteGameLog(std::string(file) + ": " + what + " " + std::to_string(index) + ": " + refused +
                 " out of range; built-in values used");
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
            std::string refused;
            if (!ReadCharaRecord(file, *record, &refused)) break;
            LogRefused(CHARA_FILE, "character record", whole, refused);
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

// Reads the attack table; a file of fewer records leaves the later entries
// null, and a file that yields none at all gives every entry the built-in
// record, so attacks still hurt.
bool LoadAtkData() {
    DeleteRecords(g_atkData);
    const char* path = ResolveDataPath(ATK_FILE);
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        if (path) ReleaseDataPath();
        return false;
    }
    int whole = 0;
    for (; whole < ATK_DATA_COUNT; ++whole) {
        ReadString(file);  // the name is discarded
        if (std::feof(file)) break;
        auto record = std::make_unique<CAtkData>();
        std::string refused;
        if (!ReadAtkRecord(file, *record, &refused)) {
            if (whole > 0)
                WriteGameLog(std::string(ATK_FILE) + ": attack record " + std::to_string(whole) +
                             " is cut short; ignored");
            break;
        }
        LogRefused(ATK_FILE, "attack record", whole, refused);
        g_atkData[whole] = record.release();
    }
    std::fclose(file);
    ReleaseDataPath();
    if (whole == 0) {
        WriteGameLog(std::string(ATK_FILE) + ": no attack record read; every attack uses built-in values");
        for (CAtkData*& record : g_atkData) record = new CAtkData(BuiltInAtkData());
    }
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
