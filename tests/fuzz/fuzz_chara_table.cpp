// The character table "data\charadata.dat", read with an empty attack table.
#include "fuzz_tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDirectory();
    fuzz::WriteFile("data/atkdata.dat", nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("data/charadata.dat", data, size);
    fuzz::LoadTablesAndUseThem();
    return 0;
}
