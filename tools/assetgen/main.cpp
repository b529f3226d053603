// assetgen: writes every data file of the game's pack from the sources kept
// under tools/: the data tables and stages from text, the sounds and music by
// synthesis, the pictures by drawing.
//
//   assetgen TOOLS_FOLDER OUT_FOLDER [SHEETS_FOLDER]
//
// With SHEETS_FOLDER it also writes the fighters' contact sheets there, and
// contact sheets of the characters' effect pictures (NN_effects.png).
#include <cstdio>
#include <set>
#include <string>

#include "tools/assetgen/asset_set.h"
#include "tools/assetgen/data_tables.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/pictures/contact_sheet.h"
#include "tools/assetgen/pictures/picture_plan.h"
#include "tools/assetgen/sound_synth.h"
#include "tools/assetgen/stage_compiler.h"
#include "tools/common/file_io.h"

namespace tools {
namespace {

// Builds the whole pack in memory in one AssetSet and writes to disk only after every check has
// passed. The Add functions store bytes under backslash names and record failures instead of
// stopping, so one run reports as many problems as it can. Order matters: the character table must
// be in the set before the pictures, which read body heights back from it, and the stages' picture
// counts are kept until the pictures exist to be counted. Run then compares the set with the name
// list in both directions and replaces only files whose bytes differ.
void AddTable(AssetSet& set, const std::string& toolsFolder, const char* source, const char* name,
              CompiledTable (*compile)(const std::string&, const std::string&)) {
    const std::string path = toolsFolder + "/data/" + source;
    const auto text = ReadFileText(path);
    if (!text) return set.Fail("cannot read " + path);
    CompiledTable table = compile(path, *text);
    if (!table.ok) return set.Fail(table.error);
    set.Add(name, std::move(table.bytes));
}

// Returns the map-chip picture count each stage file asks for.
std::vector<int> AddStages(AssetSet& set, const std::string& toolsFolder) {
    std::vector<int> pictureCounts;
    for (int stage = 1; stage <= 3; ++stage) {
        char source[32], name[32];
        std::snprintf(source, sizeof source, "/data/stage%02d.txt", stage);
        std::snprintf(name, sizeof name, "data\\stage%02d.dat", stage);
        const std::string path = toolsFolder + source;
        const auto text = ReadFileText(path);
        if (!text) {
            set.Fail("cannot read " + path);
            // The zero holds the stage's place: results are looked up by stage number minus one,
            // so skipping it would check stage 3 against the wrong count.
            pictureCounts.push_back(0);
            continue;
        }
        CompiledStage compiled = CompileStage(path, *text);
        if (!compiled.ok) set.Fail(compiled.error);
        pictureCounts.push_back(compiled.pictureCount);
        // Added even after a compile error, so the name is not reported a second time as listed
        // but not made.
        set.Add(name, std::move(compiled.bytes));
    }
    return pictureCounts;
}

void AddSounds(AssetSet& set) {
    // Seeds follow the position in the recipe list, so runs repeat exactly, but inserting a recipe
    // gives all later ones a different seed.
    unsigned seed = 1;
    for (const SoundRecipe& recipe : SoundRecipes()) set.Add(recipe.name, MakeWavFile(Synthesize(recipe, seed++)));
}

void AddMusic(AssetSet& set) {
    std::vector<std::string> errors;
    for (const MusicPiece& piece : MusicPieces(errors)) set.Add(piece.name, WriteMidiFile(piece.song));
    // Read after the loop, though MusicPieces filled it before the first piece was written.
    for (const std::string& e : errors) set.Fail("music " + e);
}

std::vector<int> BodyHeights(AssetSet& set) {
    // Looks up the compiled table in the set, so it depends on AddTable having run. If that table
    // failed, the heights are empty and the pictures are still attempted.
    const auto table = set.files().find("data\\charadata.dat");
    return table == set.files().end() ? std::vector<int>{} : CharacterBodyHeights(table->second);
}

// Draws every picture into the set; the fighters' contact sheets, when
// asked for, are drawn after them into `contactSheets`.
void AddPictures(AssetSet& set, const std::string& toolsFolder, std::vector<std::pair<std::string, Bytes>>* contactSheets) {
    std::vector<std::string> errors;
    std::vector<PictureEntry> sheets;
    const auto fighters = FighterPictures(toolsFolder, BodyHeights(set), errors, contactSheets ? &sheets : nullptr);
    for (const std::string& e : errors) set.Fail(e);
    // The braced list gathers all families before the first picture is drawn.
    for (const auto& family : {fighters, CharaEffectPictures(toolsFolder, BodyHeights(set)), StagePictures(), BattlePictures(), MenuPictures()}) {
        for (const PictureEntry& entry : family) {
            DrawnPicture drawn = DrawPicture(entry);
            if (!drawn.fault.empty()) set.Fail(drawn.fault);
            // Recorded even when it failed, so that the fault is reported
            // once and not again as a listed name nothing made.
            set.Add(entry.plan.name, std::move(drawn.png));
        }
    }
    // Sheets stay out of the set, where they would fail as made but not listed. When none were
    // asked for, this list is empty and the null contactSheets is never touched. A fault in a
    // sheet still fails the run and holds back the pack.
    for (const PictureEntry& entry : sheets) {
        DrawnPicture drawn = DrawPicture(entry);
        if (!drawn.fault.empty()) set.Fail(drawn.fault);
        contactSheets->emplace_back(entry.plan.name, std::move(drawn.png));
    }
}

// Each stage must ship exactly the map-chip pictures its file counts.
void CheckMapChips(AssetSet& set, const std::vector<int>& pictureCounts) {
    for (int stage = 1; stage <= static_cast<int>(pictureCounts.size()); ++stage) {
        char prefix[40];
        std::snprintf(prefix, sizeof prefix, "graphic\\stage\\%02d\\mapchip", stage);
        int shipped = 0;
        // Counts names that begin with the prefix, such as graphic\stage\02\mapchip for stage 2.
        // Pictures that failed to draw count too, since they are recorded.
        for (const auto& [name, bytes] : set.files())
            if (name.rfind(prefix, 0) == 0) ++shipped;
        if (shipped != pictureCounts[stage - 1])
            set.Fail("stage " + std::to_string(stage) + " counts " + std::to_string(pictureCounts[stage - 1]) +
                     " map-chip pictures but " + std::to_string(shipped) + " are drawn");
    }
}

// The review sheets go beside the pack, only when they changed.
bool WriteContactSheets(const std::vector<std::pair<std::string, Bytes>>& sheets, const std::string& folder) {
    for (const auto& [name, png] : sheets) {
        const std::string path = folder + "/" + name;
        const auto old = ReadFileBytes(path);
        // A sheet that cannot be read counts as changed; testing for that first keeps the
        // comparison from using an empty value.
        if ((!old || *old != png) && !WriteFileAtomic(path, png)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

int Run(const std::string& toolsFolder, const std::string& outFolder, const std::string& sheetsFolder) {
    const auto namesText = ReadFileText(toolsFolder + "/data_names.txt");
    if (!namesText) {
        std::fprintf(stderr, "assetgen: cannot read %s/data_names.txt\n", toolsFolder.c_str());
        return 1;
    }
    const std::vector<std::string> names = ParseNameList(*namesText);

    AssetSet set;
    // Must come before AddPictures, which needs this table for the body heights.
    AddTable(set, toolsFolder, "characters.txt", "data\\charadata.dat", CompileCharacterTable);
    AddTable(set, toolsFolder, "attacks.txt", "data\\atkdata.dat", CompileAttackTable);
    const std::vector<int> pictureCounts = AddStages(set, toolsFolder);
    AddSounds(set);
    AddMusic(set);
    std::vector<std::pair<std::string, Bytes>> sheets;
    AddPictures(set, toolsFolder, sheetsFolder.empty() ? nullptr : &sheets);
    CheckMapChips(set, pictureCounts);

    // The checks from here on add to the same failure list, so they have to run before it is
    // tested below.
    for (const std::string& name : set.duplicates()) set.Fail(name + " is made twice");
    // A set for quick lookup in the second loop; the first loop walks the list itself, so a name
    // listed twice and not made is reported twice.
    const std::set<std::string> wanted(names.begin(), names.end());
    for (const std::string& name : names)
        if (!set.files().count(name)) set.Fail(name + " is listed but not made");
    for (const auto& [name, bytes] : set.files())
        if (!wanted.count(name)) set.Fail(name + " is made but not listed");

    // Last point at which nothing has been written: any failure so far leaves the output folder
    // untouched.
    if (!set.failures().empty()) {
        for (const std::string& why : set.failures()) std::fprintf(stderr, "assetgen: %s\n", why.c_str());
        return 1;
    }
    for (const auto& [name, bytes] : set.files()) {
        const std::string path = LogicalNameToPath(outFolder, name);
        const auto old = ReadFileBytes(path);
        // Skipping equal files keeps their modification times. It also makes a rerun cheap after a
        // failed write, which leaves the files before it already in place.
        if (old && *old == bytes) continue;
        if (!WriteFileAtomic(path, bytes)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    // Both kinds of sheets come after the pack, so a failure here returns 1 with the pack already
    // complete.
    if (!sheetsFolder.empty() && !WriteContactSheets(sheets, sheetsFolder)) return 1;
    if (!sheetsFolder.empty() && !WriteEffectContactSheets(set.files(), sheetsFolder)) {
        std::fprintf(stderr, "assetgen: cannot write the effect contact sheets in %s\n", sheetsFolder.c_str());
        return 1;
    }
    // Counts the whole pack, including files left alone because they were unchanged.
    std::printf("assetgen: %zu files\n", set.files().size());
    return 0;
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    // Wrong usage exits with 2, to tell it apart from the 1 of a failed build. An empty third
    // argument acts as if it were left out.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: assetgen TOOLS_FOLDER OUT_FOLDER [SHEETS_FOLDER]\n");
        return 2;
    }
    return tools::Run(argv[1], argv[2], argc == 4 ? argv[3] : "");
}
