// What every fuzz target shares: a working directory of its own, where the
// readers find the file under test and the error log lands, and the game's
// one-line reports kept off the terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

// Moves into a fresh temporary directory with a "data" folder. The game's
// reports go to the standard error stream through stdio, which is pointed
// at /dev/null; the sanitizers and the fuzzer write to the descriptor itself
// and still reach the terminal.
// The directory is made under TMPDIR (run_fuzzers.sh points it into the
// fuzz build), else /tmp.
inline void EnterScratchDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/qx-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0 || mkdir("data", 0755) != 0) std::abort();
    if (FILE* quiet = std::fopen("/dev/null", "w")) stderr = quiet;
}

// Writes the bytes as the file at path, replacing it.
inline void WriteFile(const char* path, const std::uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(path, "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

}  // namespace fuzz
