// Compiles text-source records into the binary tables the game reads.
#include "tools/assetgen/text_records.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "tools/assetgen/binary_writer.h"

namespace tools {
namespace {

// Splits a line into blank-separated tokens; "..." is one token (quotes kept)
// and '#' outside quotes starts a comment.
bool Tokenize(const std::string& line, std::vector<std::string>& tokens) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // The search passes over blanks and '#', so both may stand inside quotes. There is no
            // escape for a quote within the text.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            tokens.push_back(line.substr(i, close - i + 1));
            i = close + 1;
        } else {
            // A bare token runs to the next blank or '#', so 12#note gives 12 and the next pass
            // ends at the comment. A quote inside it is an ordinary character.
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '#') ++j;
            tokens.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return true;
}

// Accepts the token only when the conversion uses all of it: for 12x, end stops at the x and the
// result is false. errno is cleared first because the library sets it on overflow but does not
// reset it.
bool ParseNumber(const std::string& token, bool integer, double& value) {
    if (token.empty()) return false;
    char* end = nullptr;
    errno = 0;
    if (integer) {
        const long v = std::strtol(token.c_str(), &end, 10);
        value = static_cast<double>(v);
    } else {
        value = std::strtod(token.c_str(), &end);
    }
    return errno == 0 && end && *end == '\0';
}

std::vector<std::string> SplitCommas(const std::string& token) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(token);
    while (std::getline(in, part, ',')) parts.push_back(part);
    // getline yields no piece after a final comma. Adding the empty one makes "1,2,3," count as
    // four pieces, so a colour written that way is refused.
    if (!token.empty() && token.back() == ',') parts.push_back("");
    return parts;
}

// Writes one field; returns an empty string or the reason it was refused.
std::string CompileField(const FieldFormat& field, const std::string& token, BinaryWriter& out) {
    if (field.kind == FieldKind::Text) {
        if (token.size() < 2 || token.front() != '"' || token.back() != '"') return "expected a \"quoted\" text";
        std::string sjis;
        if (!ToShiftJis(token.substr(1, token.size() - 2), sjis)) return "text has no Shift-JIS form";
        out.String(sjis);
        return {};
    }
    const std::size_t parts = field.kind == FieldKind::Box ? 4 : field.kind == FieldKind::Colour ? 3 : 1;
    // A single number is not split, so 1,2 in an Int column reaches ParseNumber whole and fails
    // there at the comma.
    const std::vector<std::string> pieces = parts == 1 ? std::vector<std::string>{token} : SplitCommas(token);
    if (pieces.size() != parts) return "expected " + std::to_string(parts) + " comma-separated numbers";
    // Each piece is written as soon as it passes, so a bad third number leaves two in out. The
    // caller must then drop the whole buffer, as CompileRecords does.
    for (const std::string& piece : pieces) {
        double value = 0;
        const bool integer = field.kind != FieldKind::Float;
        if (!ParseNumber(piece, integer, value)) return "'" + piece + "' is not " + (integer ? "an integer" : "a number");
        // Both limits are inclusive. The test comes before the narrowing below, so an integer
        // column's limits must lie within the int32 range.
        if (value < field.min || value > field.max) {
            std::ostringstream why;
            why << piece << " is outside " << field.min << ".." << field.max;
            return why.str();
        }
        if (integer)
            out.Int32(static_cast<std::int32_t>(value));
        else
            out.Float32(static_cast<float>(value));
    }
    return {};
}

}  // namespace

bool ToShiftJis(const std::string& utf8, std::string& out) {
    out.clear();
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = utf8;
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    // UTF-8 uses at least one byte per character and code page 932 at most two, so twice the input
    // length is enough room.
    std::string buffer(in.size() * 2 + 8, '\0');
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return false;
    out.assign(buffer.data(), buffer.size() - outLeft);
    return true;
}

CompiledTable CompileRecords(const std::string& sourceName, const std::string& text,
                             const std::vector<FieldFormat>& schema) {
    CompiledTable table;
    BinaryWriter out;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        // Skipped lines are counted too, so the number in an error matches the source.
        ++lineNo;
        std::vector<std::string> tokens;
        const std::string where = sourceName + ":" + std::to_string(lineNo) + ": ";
        if (!Tokenize(line, tokens)) {
            table.error = where + "unclosed quote";
            return table;
        }
        if (tokens.empty()) continue;
        if (tokens.size() != schema.size()) {
            table.error = where + "expected " + std::to_string(schema.size()) + " fields, found " +
                          std::to_string(tokens.size());
            return table;
        }
        for (std::size_t i = 0; i < schema.size(); ++i) {
            const std::string why = CompileField(schema[i], tokens[i], out);
            if (!why.empty()) {
                table.error = where + schema[i].name + ": " + why;
                return table;
            }
        }
        ++table.records;
    }
    // Bytes and ok are set only after the last line has passed. An early return leaves bytes
    // empty, though records may already be above zero. Text without records succeeds with a count
    // of zero.
    table.bytes = out.bytes();
    table.ok = true;
    return table;
}

}  // namespace tools
