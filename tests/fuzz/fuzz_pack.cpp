// The packed data file: the input is the pack, read through the game's
// built-in directory and through entries of every type spanning the whole
// input, each restored with its standard header and read back.
#include <vector>

#include "app/data_file.h"
#include "fuzz_dir.h"
#include "host/image.h"

namespace {

const char* const SHIPPED_NAMES[] = {"data\\charadata.dat", "data\\stage01.dat", "graphic\\menu.png",
                                     "wave\\000.wav", "midi\\000.mid"};

struct WholeEntry {
    const char* name;
    int type;
};
const WholeEntry WHOLE_ENTRIES[] = {{"fuzz\\whole.png", DATA_TYPE_PNG},
                                    {"fuzz\\whole.wav", DATA_TYPE_WAV},
                                    {"fuzz\\whole.mid", DATA_TYPE_MIDI},
                                    {"fuzz\\whole.dat", DATA_TYPE_DAT}};

void Extract(const char* name) {
    const char* path = ResolveDataPath(name);
    if (!path) return;
    std::vector<unsigned char> bytes;
    if (host::ReadWholeFile(path, &bytes)) {
        host::Image image;
        host::DecodeImage(bytes.data(), bytes.size(), &image);
    }
    ReleaseDataPath();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("quorvenix2.dat", data, size);
    OpenDataFile();
    if (size > 0)
        for (const WholeEntry& entry : WHOLE_ENTRIES) AddDataEntry(0, static_cast<int>(size) - 1, entry.name, entry.type);
    for (const WholeEntry& entry : WHOLE_ENTRIES) Extract(entry.name);
    for (const char* name : SHIPPED_NAMES) Extract(name);
    CloseDataFile();
    return 0;
}
