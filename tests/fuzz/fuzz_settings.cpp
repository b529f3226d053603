// The settings file "qx2config.dat" as the loading scene reads it.
#include "app/config_file.h"
#include "app/match_settings.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetDefaultOptions();
    fuzz::WriteFile("qx2config.dat", data, size);
    LoadConfig();
    // Every option must come out inside its range, whatever the file held.
    for (const OptionInfo& option : g_optionInfo)
        if (*option.value < option.lowest || *option.value > option.highest) std::abort();
    return 0;
}
