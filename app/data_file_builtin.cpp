// The built-in directory of the game's pack, and opening the pack itself.
#include <cstdio>
#include <string>

#include "app/data_directory.h"
#include "app/data_file.h"
#include "app/game_log.h"

namespace {

// Adds the built-in rows to the directory and opens the pack they index; a pack that does not open
// leaves g_dataFile null and one log line.
constexpr const char* PACK_PATH = "quorvenix2.dat";

}  // namespace

void RegisterDataTable() {
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) {
        const DataDirectoryRow& row = g_dataDirectoryRows[i];
        AddDataEntry(row.start, row.end, row.name, DATA_TYPE_NONE);
    }
}

void OpenDataFile() {
    ClearDataTable();
    RegisterDataTable();
    // The extractor goes before the pack closes, because its copy reads from g_dataFile.
    g_dataExtractor.reset();
    if (g_dataFile) std::fclose(g_dataFile);
    g_dataFile = std::fopen(PACK_PATH, "rb");
    if (!g_dataFile) WriteGameLog(std::string(PACK_PATH) + " not found; loose data files are used");
}

