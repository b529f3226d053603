// The settings file "qx2config.dat": the ten options as 40 bytes of little-endian ints.
#include "app/config_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/binary_io.h"
#include "app/game_log.h"
#include "app/match_settings.h"

namespace {

constexpr const char* CONFIG_PATH = "qx2config.dat";
constexpr const char* CONFIG_TEMP_PATH = "qx2config.dat.tmp";

// Writes all ten values and closes the file; false when any step failed.
bool WriteOptions(FILE* file) {
    bool ok = true;
    for (const OptionInfo& option : g_optionInfo) ok = WriteInt(file, *option.value) && ok;
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

// A temporary file left by a save that was cut off (a kill, a power loss)
// is of no use: the settings file itself is whole either way. Only a plain
// file is removed.
void RemoveLeftoverTemp() { unlink(CONFIG_TEMP_PATH); }

void LogSaveFailure(int error) {
    const std::string why = error != 0 ? std::strerror(error) : "the file could not be written";
    WriteGameLog(std::string(CONFIG_PATH) + " not saved: " + why + "; the stored settings stay as they were");
}

}  // namespace

void LoadConfig() {
    RemoveLeftoverTemp();
    FILE* file = std::fopen(CONFIG_PATH, "rb");
    if (!file) return;
    // The values index tables, so each must lie in its range; a short file
    // gives the missing ones their defaults.
    for (const OptionInfo& option : g_optionInfo) {
        const int value = ReadInt(file);
        const bool present = !std::feof(file) && !std::ferror(file);
        *option.value = present && value >= option.lowest && value <= option.highest ? value : option.byDefault;
    }
    std::fclose(file);
}

bool SaveConfig() {
    RemoveLeftoverTemp();
    errno = 0;
    FILE* file = std::fopen(CONFIG_TEMP_PATH, "wb");
    if (!file) {
        LogSaveFailure(errno);
        return false;
    }
    if (!WriteOptions(file) || std::rename(CONFIG_TEMP_PATH, CONFIG_PATH) != 0) {
        const int error = errno;
        RemoveLeftoverTemp();
        LogSaveFailure(error);
        return false;
    }
    return true;
}
