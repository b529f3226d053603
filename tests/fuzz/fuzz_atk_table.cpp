// The attack table "data\atkdata.dat", read after an empty character table.
#include "fuzz_tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDirectory();
    fuzz::WriteFile("data/charadata.dat", nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("data/atkdata.dat", data, size);
    fuzz::LoadTablesAndUseThem();
    return 0;
}
