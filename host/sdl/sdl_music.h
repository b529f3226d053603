// MIDI pieces through SDL_mixer's FluidSynth player with the system's
// General MIDI SoundFont, on the audio device shared with the sound effects.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

#include "host/music.h"

namespace host {

class SdlMusic : public Music {
public:
    ~SdlMusic() override;

    bool CreateLoader() override;
    bool CreatePerformance() override;
    bool InitAudio(Window* window) override;
    void Close() override;
    int LoadPiece(const std::uint8_t* data, std::size_t size) override;
    bool SetMidiParameter(int piece) override;
    bool Download(int piece) override;
    void UnloadPiece(int piece) override;
    bool PlayPiece(int piece, bool loop) override;
    bool IsPlaying(int piece) override;
    void StopAll() override;

private:
    struct Piece {
        std::vector<std::uint8_t> bytes;  // the whole file, kept while the piece lives
        Mix_Music* music = nullptr;
        long long lengthMs = -1;  // to the end of its longest track; -1 unknown
    };

    bool audioSystem = false;
    bool midi = false;
    bool device = false;
    int nextId = 1;
    int playing = 0;
    bool looping = false;
    Uint32 startedAt = 0;  // SDL ticks when the playing piece started
    std::map<int, Piece> pieces;
};

}  // namespace host
