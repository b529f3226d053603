// The music engine the music object stands on: started step by step, it
// makes pieces from the bytes of standard MIDI files and plays one at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

class Window;

class Music {
public:
    virtual ~Music() = default;

    // The engine, in the order the music object starts it.
    virtual bool CreateLoader() = 0;
    virtual bool CreatePerformance() = 0;
    virtual bool InitAudio(Window* window) = 0;
    // Stops everything and closes the engine down; pieces still loaded go too.
    virtual void Close() = 0;

    // A piece made from a whole MIDI file (the bytes are copied); 0 when the
    // bytes are not one.
    virtual int LoadPiece(const std::uint8_t* data, std::size_t size) = 0;
    virtual bool SetMidiParameter(int piece) = 0;
    virtual bool Download(int piece) = 0;
    virtual void UnloadPiece(int piece) = 0;

    // Starts the piece from its beginning, looping without end or once,
    // stopping whatever played.
    virtual bool PlayPiece(int piece, bool loop) = 0;
    // Whether the piece is sounding; false once a piece played once has ended.
    virtual bool IsPlaying(int piece) = 0;
    virtual void StopAll() = 0;
};

void SetMusic(Music* music);
Music* GetMusic();

}  // namespace host
