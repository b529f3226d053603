// The one music object: 100 slots of loaded pieces, one playing at a time.
#pragma once

#include "host/music.h"

constexpr int MUSIC_SLOT_COUNT = 100;

class CDirectMusic {
public:
    CDirectMusic();
    virtual ~CDirectMusic();

    bool Init(host::Window* window);
    // Loads the piece at the logical path into the slot, without starting it.
    bool Play(int slot, const char* path);
    // Starts the slot's piece, looping without end or once; waits (briefly,
    // with a bound) until it reports playing.
    bool PlaySlot(int slot, bool loop);
    void StopAll();
    // Whether the piece started last is playing; false when none was started.
    bool IsPlaying() const;
    // Whether the slot holds a loaded piece.
    bool HasPiece(int slot) const { return slot >= 0 && slot < MUSIC_SLOT_COUNT && segments[slot] != 0; }

private:
    host::Music* music = nullptr;
    bool loader = false;
    bool performance = false;
    int segments[MUSIC_SLOT_COUNT];  // host pieces, 0 = empty
    int current = -1;
};

extern CDirectMusic* g_directMusic;

bool CreateMusic(host::Window* window);
void ReleaseMusic();
void ReportMusicError(const char* message);
