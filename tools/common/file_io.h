// Whole-file reading and writing for the data tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes, or nothing when it cannot be read.
std::optional<Bytes> ReadFileBytes(const std::string& path);
std::optional<std::string> ReadFileText(const std::string& path);

// Writes beside the target and renames over it, so a failed run never leaves
// a half-written file behind. Creates missing parent folders.
bool WriteFileAtomic(const std::string& path, const Bytes& bytes);
bool WriteFileAtomic(const std::string& path, const std::string& text);

// The logical names of a names list: one per line, blank lines and lines
// starting with '#' skipped, trailing carriage returns removed.
std::vector<std::string> ParseNameList(const std::string& text);

// Where a logical name (backslash separated) lives under a folder on disk.
std::string LogicalNameToPath(const std::string& folder, const std::string& name);

}  // namespace tools
