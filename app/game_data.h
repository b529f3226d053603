// The character and attack data tables read from the packed data file.
#pragma once

#include <memory>

constexpr int CHARA_COUNT = 8;      // character records 0..7
constexpr int ATK_DATA_COUNT = 50;  // attack record slots 0..49

// A hit box relative to the fighter facing right, y up.
struct DataBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A red, green, blue triple, each 0..255.
struct DataRgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// One character's common-move numbers. Boxes and throwCarry hold twice the
// file's values (the file stores them at half scale).
class CCharaData {
public:
    CCharaData() = default;
    virtual ~CCharaData() = default;

    std::unique_ptr<char[]> firstText;   // read and kept, not used
    std::unique_ptr<char[]> secondText;  // read and kept, not used
    int figureOffsetX = 0;  // left edge of the character within its figure picture
    int overlayHalfW = 0;   // half-size of the fighter's second sprite
    int overlayHalfH = 0;
    int baseMaxHp = 0;      // maximum HP in the character-fixed HP mode
    int bodyX = 0;          // body box reaches 2 * bodyX to the left
    int bodyY = 0;          // body box top, bottom and right edges
    float walkSpeed = 0;    // world units per frame
    int weight = 0;         // 0..600; knockback scaled by 1 - weight / 600
    int reservedItem10 = 0;
    int jumpBoostFrames = 0;
    int reservedItem53 = 0;
    int reservedItem54 = 0;
    int maxCombo = 0;       // light attacks in a row before the combo ends
    DataBox lightBox;
    DataBox lightUpBox;
    int lightDamage = 0;
    float lightDamageMin = 0;  // lowest fraction of the damage a hit rolls
    int lightForce = 0;
    int lightReactionTime = 0;
    int lightSound = 0;        // 3D sound ids
    int lightHitSound = 0;
    int lightGuardSound = 0;
    int strongHoldFrames = 0;  // frames the attack button is held for a strong attack
    DataBox strongBox;
    DataBox strongUpBox;
    int strongDamage = 0;
    float strongDamageMin = 0;
    int strongForce = 0;
    int strongReactionTime = 0;
    int strongSound = 0;
    int strongHitSound = 0;
    int strongGuardSound = 0;
    DataBox throwBox;
    int throwForce = 0;
    int throwHoldTime = 0;     // frames the grab holds its victim
    int throwSound = 0;
    int throwCarry = 0;        // distance at which the victim is carried
    int throwChargeFrames = 0; // frames the throw button is held for the power throw
};

// One attack's parameters, by attack number.
class CAtkData {
public:
    CAtkData() = default;
    virtual ~CAtkData() = default;

    int damage = 0;
    float damagePerCharge = 0;  // added per unit of the owner's charge
    float damageMin = 0;        // lowest fraction of the damage a hit rolls
    int guardDamage = 0;
    float force = 0;
    int reactionTime = 0;
    int knockMode = 0;          // knockback direction mode 1..13
    int reaction = 0;           // reaction state given to the victim
    int reserved = 0;
    int durability = 0;         // stored, nothing depends on it
    float durabilityPerCharge = 0;
    bool attached = false;      // moves with its owner
    bool reservedFlag = false;
    bool guardable = false;
    int smokeCount = 0;
    DataRgb smokeColor;
    int starCount = 0;
    DataRgb starCentreColor;
    DataRgb starRimColor;
    DataRgb sparkColor;
    int hitSound = 0;
    int guardSound = 0;
};

// Indexed by character; after LoadGameData every entry is a record (missing
// ones hold the built-in fallback record).
extern CCharaData* g_charaData[CHARA_COUNT];
// Indexed by attack number; null means no record.
extern CAtkData* g_atkData[ATK_DATA_COUNT];

// Reads "data\charadata.dat" and "data\atkdata.dat"; false when either does
// not open. A number outside what the game can use takes the built-in
// record's value, with one log line for the record.
bool LoadGameData();
// Deletes every record of both tables and nulls the entries.
void FreeGameData();
