// A music engine that records what it was asked, with steps that can be told
// to fail and pieces the test ends.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/music.h"

namespace host {

enum FakeMusicStep {
    FAKE_MUSIC_LOADER,
    FAKE_MUSIC_PERFORMANCE,
    FAKE_MUSIC_INIT_AUDIO,
    FAKE_MUSIC_MIDI_PARAMETER,
    FAKE_MUSIC_DOWNLOAD,
    FAKE_MUSIC_PLAY,
};

class FakeMusic : public Music {
public:
    // Every call of the step fails (or succeeds again).
    void Fail(FakeMusicStep step, bool fails = true);
    // The piece playing once reaches its end; a looping piece goes on.
    void EndPiece();

    // What the test sets: whether a started piece reports playing.
    bool reportsPlaying = true;

    // What the test reads back.
    std::map<int, std::string> pieces;  // loaded pieces by id: their bytes
    int playing = 0;                    // the piece sounding, 0 = none
    bool looping = false;
    std::vector<int> started;           // pieces in the order they were started
    int isPlayingQueries = 0;
    bool closed = false;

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
    std::set<FakeMusicStep> failing;
    int nextId = 1;
};

}  // namespace host
