// Whole-file reading and writing for the data tools.
#include "tools/common/file_io.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tools {

std::optional<Bytes> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses stop this from being parsed as a function declaration. An empty file
    // gives an empty vector, which is still a value.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileText(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool WriteFileAtomic(const std::string& path, const Bytes& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // An error here is not checked; it shows when the temporary cannot be opened.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The temporary sits in the target's folder, so the rename stays within one file system.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing makes a late write error, such as a full disk, show in the stream state before
        // the rename can replace the old file.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // The block above has closed the stream by now; some platforms refuse to rename an open file.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& text) {
    return WriteFileAtomic(path, Bytes(text.begin(), text.end()));
}

std::vector<std::string> ParseNameList(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        // Only the end of a line is trimmed, so a '#' after leading blanks belongs to a name.
        // Order and duplicates are kept.
        if (line.empty() || line[0] == '#') continue;
        names.push_back(line);
    }
    return names;
}

std::string LogicalNameToPath(const std::string& folder, const std::string& name) {
    std::string relative = name;
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return folder + "/" + relative;
}

}  // namespace tools
