// Column layouts of the character and attack tables, in the order the game
// reads the fields, with the ranges the game relies on.
#include "tools/assetgen/data_tables.h"

#include <algorithm>

namespace tools {
namespace {

// Each table's text is compiled against a fixed list of fields, and the result is then refused
// unless it holds exactly the number of records the game expects. The schema functions supply
// those lists, and RequireRecords applies the count to what CompileRecords returns.
// CharacterBodyHeights goes the other way, walking compiled character bytes to pick out one number
// per record. It finds its way by the schema's size and order, so a change to the character
// columns must be checked against its offsets too.
constexpr double kBig = 1e6;
// The 3D sound bank holds ids 0..25.
constexpr double kLastSound3D = 25;

// Built on the first call and kept for the whole run, so the returned reference stays valid. Field
// names need not be unique here: "reserved" appears three times.
const std::vector<FieldFormat>& CharacterSchema() {
    using F = FieldKind;
    static const std::vector<FieldFormat> schema = {
        {"name", F::Text, 0, 0},
        {"tag", F::Text, 0, 0},
        {"overlayHalfW", F::Int, 1, 1024},
        {"overlayHalfH", F::Int, 1, 1024},
        {"baseMaxHp", F::Int, 1, 99999},  // shown with five digits
        {"bodyX", F::Int, 1, 64},
        {"bodyY", F::Int, 1, 64},
        {"walkSpeed", F::Float, 0.5, 20},
        {"weight", F::Int, 0, 599},  // knockback scales by 1 - weight / 600
        {"reserved", F::Int, -kBig, kBig},
        {"jumpBoostFrames", F::Int, 1, 19},  // the computer's high-jump test needs fewer than 20
        {"maxCombo", F::Int, 1, 9},
        {"lightBox", F::Box, -256, 256},
        {"lightUpBox", F::Box, -256, 256},
        {"lightDamage", F::Int, 1, 99999},
        {"lightDamageMin", F::Float, 0, 1},
        {"lightForce", F::Int, 0, 100},
        {"lightReactionTime", F::Int, 0, 600},
        {"lightSound", F::Int, 0, kLastSound3D},
        {"lightHitSound", F::Int, 0, kLastSound3D},
        {"lightGuardSound", F::Int, 0, kLastSound3D},
        {"strongBox", F::Box, -256, 256},
        {"strongUpBox", F::Box, -256, 256},
        {"strongDamage", F::Int, 1, 99999},
        {"strongDamageMin", F::Float, 0, 1},
        {"strongForce", F::Int, 0, 100},
        {"strongReactionTime", F::Int, 0, 600},
        {"strongSound", F::Int, 0, kLastSound3D},
        {"strongHitSound", F::Int, 0, kLastSound3D},
        {"strongGuardSound", F::Int, 0, kLastSound3D},
        {"throwBox", F::Box, -256, 256},
        {"throwForce", F::Int, 0, 100},
        {"throwHoldTime", F::Int, 1, 600},
        {"throwSound", F::Int, 0, kLastSound3D},
        {"throwCarry", F::Int, 0, 256},
        {"strongHoldFrames", F::Int, 1, 60},
        {"throwChargeFrames", F::Int, 11, 600},  // a plain throw needs more than 10
        {"reserved", F::Int, -kBig, kBig},
        {"reserved", F::Int, -kBig, kBig},
        {"figureOffsetX", F::Int, -48, 48},  // the menus cut columns f+48..f+208 of 256
    };
    return schema;
}

const std::vector<FieldFormat>& AttackSchema() {
    using F = FieldKind;
    static const std::vector<FieldFormat> schema = {
        {"name", F::Text, 0, 0},
        {"damage", F::Int, 0, 99999},
        {"damagePerCharge", F::Float, 0, 1000},
        {"damageMin", F::Float, 0, 1},
        {"guardDamage", F::Int, 0, 1000},
        {"force", F::Float, 0, 100},
        {"reactionTime", F::Int, 0, 600},
        {"knockMode", F::Int, 1, 13},
        {"reaction", F::Int, 0, 18},
        {"reserved", F::Int, -kBig, kBig},
        {"durability", F::Int, -kBig, kBig},
        {"durabilityPerCharge", F::Float, -kBig, kBig},
        {"attached", F::Int, 0, 1},
        {"reservedFlag", F::Int, 0, 1},
        {"guardable", F::Int, 0, 1},
        {"smokeCount", F::Int, 0, 20},
        {"smokeColour", F::Colour, 0, 255},
        {"starCount", F::Int, 0, 20},
        {"starCentre", F::Colour, 0, 255},
        {"starRim", F::Colour, 0, 255},
        {"sparkColour", F::Colour, 0, 255},
        {"hitSound", F::Int, 0, kLastSound3D},
        {"guardSound", F::Int, 0, kLastSound3D},
    };
    return schema;
}

// Takes the table by value and hands it back, so the compile call can be wrapped directly. The
// count is checked only when compiling succeeded, which keeps an earlier error message from being
// overwritten.
CompiledTable RequireRecords(CompiledTable table, const std::string& sourceName, int count, const char* what) {
    if (table.ok && table.records != count) {
        table.ok = false;
        // With seven character rows the message ends "needs exactly 8 character rows, found 7".
        table.error = sourceName + ": needs exactly " + std::to_string(count) + " " + what + " rows, found " +
                      std::to_string(table.records);
    }
    return table;
}

}  // namespace

CompiledTable CompileCharacterTable(const std::string& sourceName, const std::string& text) {
    return RequireRecords(CompileRecords(sourceName, text, CharacterSchema()), sourceName, kCharacterCount,
                          "character");
}

// Heights come back in record order. When a read fails the walk stops and returns those gathered
// so far, so a short result means the data ended early.
std::vector<int> CharacterBodyHeights(const Bytes& table) {
    std::vector<int> heights;
    std::size_t at = 0;
    // Reads low byte first, so 44, 1, 0, 0 gives 300. On failure neither the position nor the
    // output changes. The top byte is widened to unsigned before its shift because 128 or more
    // would not fit a signed int.
    auto readInt = [&](int& v) {
        if (table.size() - at < 4) return false;
        v = static_cast<int>(table[at] | (table[at + 1] << 8) | (table[at + 2] << 16) |
                             (static_cast<std::uint32_t>(table[at + 3]) << 24));
        at += 4;
        return true;
    };
    // Each record: two texts, then overlayHalfW, overlayHalfH, baseMaxHp, bodyX, bodyY, ...
    const std::size_t numbersPerRecord = CharacterSchema().size() - 2 + 3 * 5;  // five boxes of four
    while (at < table.size()) {
        int length = 0;
        for (int text = 0; text < 2; ++text) {
            if (!readInt(length)) return heights;
            // The length doesn't count its own four bytes, so a five-byte name advances the
            // position by nine in all. A negative length is taken as zero, so the position never
            // moves backwards.
            at += static_cast<std::size_t>(std::max(0, length));
        }
        const std::size_t recordStart = at;
        int v = 0;
        // Each read overwrites the last, leaving the fifth number, bodyY.
        for (int i = 0; i < 5; ++i)
            if (!readInt(v)) return heights;
        heights.push_back(v);
        // Counted from the start of the numbers, not from the current position, which is already
        // 20 bytes further on.
        at = recordStart + 4 * numbersPerRecord;
    }
    return heights;
}

// The 35 required rows match attack numbers 0 to 34.
CompiledTable CompileAttackTable(const std::string& sourceName, const std::string& text) {
    return RequireRecords(CompileRecords(sourceName, text, AttackSchema()), sourceName, kAttackCount, "attack");
}

}  // namespace tools
