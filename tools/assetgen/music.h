// The game's five pieces of music: the title (midi\000), the winner fanfare
// (midi\001) and the three stage themes (midi\002..004).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/midi_writer.h"

namespace tools {

struct MusicPiece {
    const char* name;  // logical name in the pack
    MidiSong song;
};

// Phrases and chords that fail to parse are added to `errors`.
std::vector<MusicPiece> MusicPieces(std::vector<std::string>& errors);

}  // namespace tools
