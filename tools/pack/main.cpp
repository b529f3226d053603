// pack: lays the game's data files end to end into quorvenix2.dat and writes
// the program's built-in directory for it, or lists a built directory.
//
//   pack NAMES_FILE ASSET_FOLDER PACK_OUT DIRECTORY_SOURCE_OUT
//   pack --list DIRECTORY_SOURCE
#include <cstdio>
#include <string>

#include "tools/common/file_io.h"
#include "tools/pack/pack_builder.h"

namespace {

// Exit status 2 marks a wrong command line, while List and Build return 1 when a file can't be
// read, written or accepted.
int Usage() {
    std::fprintf(stderr,
                 "usage: pack NAMES_FILE ASSET_FOLDER PACK_OUT DIRECTORY_SOURCE_OUT\n"
                 "       pack --list DIRECTORY_SOURCE\n");
    return 2;
}

int List(const std::string& sourcePath) {
    const auto source = tools::ReadFileText(sourcePath);
    if (!source) {
        std::fprintf(stderr, "pack: cannot read %s\n", sourcePath.c_str());
        return 1;
    }
    // The whole source is parsed before anything is printed, so a file that is rejected puts
    // nothing on standard output.
    const auto rows = tools::ParseDirectorySource(*source);
    if (!rows) {
        std::fprintf(stderr, "pack: %s is not a directory source made by pack\n", sourcePath.c_str());
        return 1;
    }
    std::fputs(tools::FormatDirectoryListing(*rows).c_str(), stdout);
    return 0;
}

int Build(const std::string& namesPath, const std::string& assetFolder, const std::string& packPath,
          const std::string& sourcePath) {
    const auto namesText = tools::ReadFileText(namesPath);
    if (!namesText) {
        std::fprintf(stderr, "pack: cannot read the names list %s\n", namesPath.c_str());
        return 1;
    }
    const auto names = tools::ParseNameList(*namesText);
    // BuildPack asks for each file by its logical name and this callback turns the name into a
    // path under the asset folder. The pack and its rows are built in memory, so a refused file
    // ends the run before either output is touched.
    const tools::PackResult result = tools::BuildPack(names, [&](const std::string& name) {
        return tools::ReadFileBytes(tools::LogicalNameToPath(assetFolder, name));
    });
    if (!result.ok) {
        std::fprintf(stderr, "pack: refused %s\n", result.error.c_str());
        return 1;
    }
    // The pack goes first: if it can't be written, the directory source on disk stays as it was.
    if (!tools::WriteFileAtomic(packPath, result.pack)) {
        std::fprintf(stderr, "pack: cannot write %s\n", packPath.c_str());
        return 1;
    }
    if (!tools::WriteFileAtomic(sourcePath, tools::WriteDirectorySource(result.rows))) {
        // Never leave a pack whose directory did not make it.
        std::remove(packPath.c_str());
        std::fprintf(stderr, "pack: cannot write %s\n", sourcePath.c_str());
        return 1;
    }
    std::printf("pack: %zu entries, %zu bytes\n", result.rows.size(), result.pack.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name, so 3 means --list and one path. Three with any other first
    // word falls through to the usage text.
    if (argc == 3 && std::string(argv[1]) == "--list") return List(argv[2]);
    if (argc == 5) return Build(argv[1], argv[2], argv[3], argv[4]);
    return Usage();
}
