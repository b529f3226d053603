// Compiles a stage's text source into the stage file layout: chip table,
// back and front layers (top row first) and the stage settings.
#include "tools/assetgen/stage_compiler.h"

#include <map>
#include <sstream>
#include <vector>

#include "tools/assetgen/binary_writer.h"

namespace tools {
namespace {

// Chip numbers run from 0 to 63 under this limit, so WriteLayer can store each one in a single
// byte.
constexpr int kMaxChipTypes = 64;
constexpr int kMaxPictures = 32;
constexpr int kPoolSize = 50;  // the world's item and obstacle pools

// One line of the chip table. A chip's number is its position in StageSource::chips, and a picture
// of -1 means the chip draws nothing.
struct ChipType {
    int attribute;
    int picture;
};

// The values Parse has read, before any range check. The -1 defaults lie outside the ranges
// Validate accepts, so a setting left out of the source is refused there and needs no separate
// flag.
struct StageSource {
    int pictures = -1;
    std::vector<ChipType> chips;
    // Maps a grid character to its index in chips, the number that ends up in the layer bytes.
    std::map<char, int> chipOfChar;
    int bottles[3] = {-1, 0, 0};
    int obstacles[3] = {-1, 0, 0};
    int dust[3] = {-1, 0, 0};
    float friction = -1.0f;
    int music = -1;
    std::vector<std::string> back, front;
};

std::string StripComment(const std::string& line) {
    const std::size_t hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

// Reads the grid line's 35 cells; a comment may follow after blanks.
bool GridRow(const std::string& line, std::string& row) {
    if (line.size() < kMapColumns) return false;
    const std::string rest = line.substr(kMapColumns);
    const std::size_t text = rest.find_first_not_of(" \t\r");
    // Visible text must be set off from the cells by a blank or tab. A 36th character directly
    // after the cells, even '#', therefore makes the row too long instead of being dropped. A lone
    // carriage return at the end passes.
    if (text != std::string::npos && (rest[0] != ' ' && rest[0] != '\t')) return false;
    if (text != std::string::npos && rest[text] != '#') return false;
    row = line.substr(0, kMapColumns);
    return true;
}

// Fills s and returns an empty string, or a message for the first problem met. Ranges and grid
// characters are left to Validate, because chip lines may come after the grids that use them.
std::string Parse(const std::string& text, StageSource& s) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    std::vector<std::string>* grid = nullptr;
    auto where = [&] { return "line " + std::to_string(lineNo) + ": "; };
    while (std::getline(lines, line)) {
        ++lineNo;
        // After "back" or "front" the next 27 lines are taken raw, blank and comment lines
        // included. Once the grid is full the size test fails and lines are read as settings
        // again, though the pointer stays set.
        if (grid && grid->size() < kMapRows) {
            std::string row;
            if (!GridRow(line, row)) return where() + "a grid row needs exactly 35 cells";
            grid->push_back(row);
            continue;
        }
        std::istringstream words(StripComment(line));
        std::string key;
        if (!(words >> key)) continue;
        bool ok = true;
        if (key == "pictures") {
            ok = static_cast<bool>(words >> s.pictures);
        } else if (key == "chip") {
            std::string c;
            ChipType chip{};
            ok = static_cast<bool>(words >> c >> chip.attribute >> chip.picture) && c.size() == 1;
            // The size before push_back is the new chip's number: the first chip gets 0, the
            // second 1. emplace leaves an existing entry alone and reports false, which exposes a
            // repeated character.
            if (ok && !s.chipOfChar.emplace(c[0], static_cast<int>(s.chips.size())).second)
                return where() + "chip character '" + c + "' used twice";
            if (ok) s.chips.push_back(chip);
        } else if (key == "bottles") {
            ok = static_cast<bool>(words >> s.bottles[0] >> s.bottles[1] >> s.bottles[2]);
        } else if (key == "obstacles") {
            ok = static_cast<bool>(words >> s.obstacles[0] >> s.obstacles[1] >> s.obstacles[2]);
        } else if (key == "dust") {
            ok = static_cast<bool>(words >> s.dust[0] >> s.dust[1] >> s.dust[2]);
        } else if (key == "friction") {
            ok = static_cast<bool>(words >> s.friction);
        } else if (key == "music") {
            ok = static_cast<bool>(words >> s.music);
        } else if (key == "back") {
            grid = &s.back;
        } else if (key == "front") {
            grid = &s.front;
        } else {
            return where() + "unknown setting '" + key + "'";
        }
        if (!ok) return where() + "malformed '" + key + "' line";
    }
    // Also catches a source that ends partway through a grid.
    if (s.back.size() != kMapRows || s.front.size() != kMapRows) return "needs a back and a front grid of 27 rows";
    return {};
}

// Returns an empty string when the stage can be written. The order matters: the empty table is
// refused before chips[0] is read, and pictures is checked before it bounds the chip pictures.
std::string Validate(const StageSource& s) {
    if (s.pictures < 1 || s.pictures > kMaxPictures) return "pictures must be 1..32";
    if (s.chips.empty() || s.chips.size() > kMaxChipTypes) return "needs 1..64 chip types";
    if (s.chips[0].attribute != 0 || s.chips[0].picture != -1) return "chip type 0 must be empty and invisible";
    for (const ChipType& c : s.chips) {
        if (c.attribute < 0 || c.attribute > 2) return "chip attributes are 0, 1 or 2";
        if (c.picture < -1 || c.picture >= s.pictures) return "chip picture outside 0..pictures-1";
    }
    for (const int* spawn : {s.bottles, s.obstacles}) {
        if (spawn[0] < 0 || spawn[0] > kPoolSize) return "spawn maxima must be 0..50";
        // The intervals are checked even when the maximum is 0, so a stage without spawns still
        // needs a line such as "bottles 0 1 1".
        if (spawn[1] < 1 || spawn[2] < spawn[1]) return "spawn intervals need 0 < low <= high";
    }
    for (int c : s.dust)
        if (c < 0 || c > 255) return "dust colour components are 0..255";
    // Written as a negated comparison so that NaN is refused too.
    if (!(s.friction >= 0.0f)) return "friction missing or negative";
    if (s.music < 0 || s.music > 4) return "music slot must be 0..4";
    // WriteLayer looks characters up with at(), which throws on an unknown one, so each cell is
    // checked here first.
    for (const auto* grid : {&s.back, &s.front})
        for (const std::string& row : *grid)
            for (char c : row)
                if (!s.chipOfChar.count(c)) return std::string("grid character '") + c + "' is no chip";
    return {};
}

// Writes one byte per cell, row by row from the top, 27 * 35 = 945 for a layer.
void WriteLayer(BinaryWriter& out, const StageSource& s, const std::vector<std::string>& grid) {
    for (const std::string& row : grid)
        for (char c : row) out.Byte(static_cast<std::uint8_t>(s.chipOfChar.at(c)));
}

}  // namespace

// Nothing is written until both Parse and Validate succeed. On failure ok stays false, bytes stays
// empty and error holds the source name and the reason.
CompiledStage CompileStage(const std::string& sourceName, const std::string& text) {
    CompiledStage result;
    StageSource s;
    std::string why = Parse(text, s);
    if (why.empty()) why = Validate(s);
    if (!why.empty()) {
        result.error = sourceName + ": " + why;
        return result;
    }
    BinaryWriter out;
    out.Int32(s.pictures);
    // The table's length varies, so its count goes ahead of it.
    out.Int32(static_cast<std::int32_t>(s.chips.size()));
    for (const ChipType& c : s.chips) {
        out.Int32(c.attribute);
        out.Int32(c.picture);
    }
    WriteLayer(out, s, s.back);
    WriteLayer(out, s, s.front);
    for (int v : s.bottles) out.Int32(v);
    for (int v : s.obstacles) out.Int32(v);
    for (int v : s.dust) out.Int32(v);
    out.Float32(s.friction);
    out.Int32(0);  // reserved
    out.Int32(s.music);
    result.bytes = out.bytes();
    result.pictureCount = s.pictures;
    result.ok = true;
    return result;
}

}  // namespace tools
