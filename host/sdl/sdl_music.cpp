// SDL_mixer's MIDI playback as the music engine.
#include "host/sdl/sdl_music.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <string>

#include "host/failure_log.h"
#include "host/midi_length.h"
#include "host/sdl/sdl_mix_bus.h"
#include "host/sdl/sdl_mixer_device.h"

namespace host {

namespace {

constexpr const char* TAG = "SDL mixer";

// A stopped piece fades out within this, a mixed block and its fade.
constexpr unsigned STOP_FADE_WAIT_MS = 300;

// Debian's General MIDI SoundFont (package fluid-soundfont-gm).
constexpr const char* GM_SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

bool FileExists(const char* path) {
    struct stat info;
    return path && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// Whether any of SDL_mixer's SoundFonts (a ';'-separated list) is there.
bool AnySoundFont() {
    bool found = false;
    Mix_EachSoundFont(
        [](const char* path, void* data) {
            if (FileExists(path)) *static_cast<bool*>(data) = true;
            return 1;
        },
        &found);
    return found;
}

}  // namespace

SdlMusic::~SdlMusic() { Close(); }

bool SdlMusic::CreateLoader() {
    if (!audioSystem) {
        audioSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioSystem) ReportFailure("SDL audio", "SDL's audio cannot start", SDL_GetError());
    }
    if (audioSystem && !midi) {
        midi = (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) != 0;
        if (!midi) ReportFailure(TAG, "the mixer has no MIDI player", Mix_GetError());
    }
    return midi;
}

// The synthesiser needs a SoundFont: Debian's, unless SDL_SOUNDFONTS names others.
bool SdlMusic::CreatePerformance() {
    if (!midi) return false;
    if (!SDL_getenv("SDL_SOUNDFONTS") && FileExists(GM_SOUNDFONT)) Mix_SetSoundFonts(GM_SOUNDFONT);
    if (AnySoundFont()) return true;
    const char* looked = Mix_GetSoundFonts();
    ReportFailure("SoundFont", std::string("no SoundFont file at ") + (looked ? looked : GM_SOUNDFONT),
                  "the music needs a General MIDI SoundFont (Debian's fluid-soundfont-gm)");
    return false;
}

bool SdlMusic::InitAudio(Window*) {
    if (!device) device = AcquireMixerDevice();
    return device;
}

void SdlMusic::Close() {
    StopAll();
    for (auto& [id, piece] : pieces)
        if (piece.music) Mix_FreeMusic(piece.music);
    pieces.clear();
    if (device) ReleaseMixerDevice();
    device = false;
    if (midi) Mix_Quit();
    midi = false;
    if (audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSystem = false;
}

int SdlMusic::LoadPiece(const std::uint8_t* data, std::size_t size) {
    // Only files the synthesiser plays: on a time-code division it logs in
    // an endless loop on the audio thread and never gives the lock back.
    if (!midi || !device || !IsPlayableMidi(data, size)) return 0;
    Piece piece;
    piece.bytes.assign(data, data + size);
    SDL_RWops* rw = SDL_RWFromConstMem(piece.bytes.data(), int(piece.bytes.size()));
    piece.music = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (!piece.music) {
        ReportFailure(TAG, "a piece does not load", Mix_GetError());
        return 0;
    }
    piece.lengthMs = MidiLengthMs(data, size);
    pieces[nextId] = std::move(piece);
    return nextId++;
}

// Standard MIDI files need nothing further, and the piece's instruments come
// from the SoundFont as it plays.
bool SdlMusic::SetMidiParameter(int piece) { return pieces.count(piece) != 0; }

bool SdlMusic::Download(int piece) { return pieces.count(piece) != 0; }

void SdlMusic::UnloadPiece(int piece) {
    auto found = pieces.find(piece);
    if (found == pieces.end()) return;
    if (playing == piece) StopAll();
    Mix_FreeMusic(found->second.music);
    pieces.erase(found);
}

bool SdlMusic::PlayPiece(int piece, bool loop) {
    auto found = pieces.find(piece);
    if (found == pieces.end()) return false;
    if (MixBus* bus = GetMixBus()) bus->RestoreMusic();
    // -1 loops without end; 1 plays once.
    if (Mix_PlayMusic(found->second.music, loop ? -1 : 1) != 0) {
        ReportFailure(TAG, "a piece does not start", Mix_GetError());
        return false;
    }
    playing = piece;
    looping = loop;
    startedAt = SDL_GetTicks();
    return true;
}

// The synthesiser reports a piece played once as playing until its last
// notes have died away, seconds after the file's end; the piece ends at
// the end of its longest track, as its file says.
bool SdlMusic::IsPlaying(int piece) {
    const auto found = pieces.find(piece);
    if (piece == 0 || piece != playing || found == pieces.end() || !Mix_PlayingMusic()) return false;
    const long long length = found->second.lengthMs;
    return looping || length < 0 || SDL_GetTicks() - startedAt < length;
}

// The piece ramps out before it halts, so stopping it never clicks.
void SdlMusic::StopAll() {
    MixBus* bus = GetMixBus();
    if (device && bus && Mix_PlayingMusic()) {
        bus->FadeOutMusic();
        WaitForMixer([](MixBus& b) { return b.MusicSilent(); }, STOP_FADE_WAIT_MS);
    }
    if (device) Mix_HaltMusic();
    if (bus) bus->RestoreMusic();
    playing = 0;
}

}  // namespace host
