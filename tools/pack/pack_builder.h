// Building the packed data file and the game's built-in directory for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/file_io.h"

namespace tools {

// One directory row: pack bytes start..end (inclusive) hold entry `name`.
struct PackRow {
    int start = 0;
    int end = 0;
    std::string name;
    bool operator==(const PackRow&) const = default;
};

struct PackResult {
    Bytes pack;
    std::vector<PackRow> rows;
    std::string error;  // names the file and the reason when !ok
    bool ok = false;
};

// Reads each named data file through `readFile`, strips it and lays the
// entries end to end in the order given. Refuses a missing or malformed file,
// a name without a known type and a name listed twice.
PackResult BuildPack(const std::vector<std::string>& names,
                     const std::function<std::optional<Bytes>(const std::string&)>& readFile);

// The C++ source that defines the game's built-in directory for these rows.
std::string WriteDirectorySource(const std::vector<PackRow>& rows);

// The rows of a source made by WriteDirectorySource; nothing when it is not one.
std::optional<std::vector<PackRow>> ParseDirectorySource(const std::string& source);

// "start end name", one row per line.
std::string FormatDirectoryListing(const std::vector<PackRow>& rows);

}  // namespace tools
