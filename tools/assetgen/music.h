// The game's five pieces of music: the title (midi\000), the winner jingle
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

// Phrases that fail to parse are added to `errors`.
std::vector<MusicPiece> MusicPieces(std::vector<std::string>& errors);

// Notes from a phrase such as "C5:1 E5:0.5 r:0.5 C4+E4+G4:2" (key:beats,
// '+' joins a chord, r rests), starting at `bar`; false on a bad token.
bool AppendPhrase(std::vector<Note>& notes, const std::string& phrase, int beatsPerBar, int bar, int velocity);

}  // namespace tools
