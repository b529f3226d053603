// The entry types of the packed data file and the header templates the game
// restores around each entry when it extracts it.
#pragma once

#include <string>

#include "tools/common/file_io.h"

namespace tools {

enum class EntryType { Unknown = 0, Png = 1, Wav = 2, Midi = 3, Dat = 4 };

// The first of ".png", ".wav", ".mid", ".dat" (tested in that order) that
// occurs anywhere in the name; the game detects types the same way.
EntryType DetectEntryType(const std::string& name);

// The bytes of a data file that go into the pack: the file minus what the
// templates restore. On refusal `error` says why and the result is empty.
struct StripResult {
    Bytes entry;
    std::string error;
    bool ok = false;
};
StripResult StripForPack(EntryType type, const Bytes& file);

// The whole file the game restores from an entry (the inverse of StripForPack).
Bytes RestoreFromPack(EntryType type, const Bytes& entry);

}  // namespace tools
