// The recording music engine for tests.
#include "host/fake/fake_music.h"

#include "host/midi_length.h"

namespace host {

// Keeps loaded pieces by id and at most one of them as playing, with 0 standing for none. A piece
// must be loaded before its parameter, download and play calls can succeed, and a step marked as
// failing refuses regardless. Playback ends only through EndPiece, StopAll, Close or unloading the
// piece, as no time passes here.
void FakeMusic::Fail(FakeMusicStep step, bool fails) {
    if (fails)
        failing.insert(step);
    else
        failing.erase(step);
}

void FakeMusic::EndPiece() {
    if (!looping) playing = 0;
}

bool FakeMusic::CreateLoader() { return !failing.count(FAKE_MUSIC_LOADER); }

bool FakeMusic::CreatePerformance() { return !failing.count(FAKE_MUSIC_PERFORMANCE); }

bool FakeMusic::InitAudio(Window*) { return !failing.count(FAKE_MUSIC_INIT_AUDIO); }

void FakeMusic::Close() {
    pieces.clear();
    playing = 0;
    closed = true;
}

// Like the real engine, takes only standard MIDI files the synthesiser plays.
int FakeMusic::LoadPiece(const std::uint8_t* data, std::size_t size) {
    if (!IsPlayableMidi(data, size)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    pieces[nextId] = bytes;
    // Ids count up from 1 and are not reused, which leaves 0 free to report a refused load.
    return nextId++;
}

bool FakeMusic::SetMidiParameter(int piece) { return pieces.count(piece) && !failing.count(FAKE_MUSIC_MIDI_PARAMETER); }

bool FakeMusic::Download(int piece) { return pieces.count(piece) && !failing.count(FAKE_MUSIC_DOWNLOAD); }

void FakeMusic::UnloadPiece(int piece) {
    // Unloading the sounding piece silences it, so playing does not name an erased id.
    if (playing == piece) playing = 0;
    pieces.erase(piece);
}

bool FakeMusic::PlayPiece(int piece, bool loop) {
    if (!pieces.count(piece) || failing.count(FAKE_MUSIC_PLAY)) return false;
    playing = piece;
    looping = loop;
    started.push_back(piece);
    return true;
}

bool FakeMusic::IsPlaying(int piece) {
    ++isPlayingQueries;
    // Without the test for 0, asking about piece 0 in silence would answer true.
    return reportsPlaying && piece != 0 && playing == piece;
}

void FakeMusic::StopAll() { playing = 0; }

}  // namespace host
