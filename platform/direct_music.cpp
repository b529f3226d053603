// The music object over the host's music engine.
#include "platform/direct_music.h"

#include <chrono>
#include <thread>
#include <vector>

#include "host/image.h"  // ReadWholeFile
#include "platform/data_path_hooks.h"
#include "platform/error_log.h"

// Loads music files into numbered slots and starts one of them at a time on the host's engine.
// Init brings the engine up in stages and records them in loader and performance, which the later
// calls check, so a half-made object answers with failures. Play must fill a slot before PlaySlot
// can start it, and current remembers the slot started last for IsPlaying.
CDirectMusic* g_directMusic = nullptr;

namespace {

// A piece normally reports playing at once; one that never does must not
// hold the game for ever.
constexpr std::chrono::milliseconds PLAY_WAIT_LIMIT{250};

}  // namespace

bool CreateMusic(host::Window* window) {
    ReleaseMusic();
    g_directMusic = new CDirectMusic();
    return g_directMusic->Init(window);
}

void ReleaseMusic() {
    delete g_directMusic;
    g_directMusic = nullptr;
}

void ReportMusicError(const char* message) { WritePrefixedErrorLog("DirectMusic エラー : %s", message); }

CDirectMusic::CDirectMusic() {
    for (int& segment : segments) segment = 0;
}

// Playback stops before the pieces are unloaded, and the engine is closed last because unloading
// still needs it.
CDirectMusic::~CDirectMusic() {
    if (!music) return;
    StopAll();
    for (int& segment : segments) {
        if (segment) music->UnloadPiece(segment);
        segment = 0;
    }
    music->Close();
}

bool CDirectMusic::Init(host::Window* window) {
    current = -1;
    music = host::GetMusic();
    if (!music || !music->CreateLoader()) {
        ReportMusicError("CDirectMusic::Init:Loader objectの作成に失敗しました。");
        return false;
    }
    loader = true;
    if (!music->CreatePerformance()) {
        ReportMusicError("CDirectMusic::Init:Performance objectの作成に失敗しました。");
        return false;
    }
    performance = true;
    if (!music->InitAudio(window)) {
        ReportMusicError("CDirectMusic::Init:イニシャライズに失敗しました。");
        return false;
    }
    return true;
}

bool CDirectMusic::Play(int slot, const char* path) {
    if (slot < 0 || slot >= MUSIC_SLOT_COUNT) return false;
    const char* file = path ? ResolveLoadPath(path) : nullptr;
    // The old piece goes before the new one is tried, so a failed load leaves the slot empty.
    if (music && segments[slot]) music->UnloadPiece(segments[slot]);
    segments[slot] = 0;

    // The piece is read whole while its path is out.
    std::vector<std::uint8_t> bytes;
    const char* failure = nullptr;
    int piece = 0;
    if (!loader) {
        // Nothing to load with: a quiet failure.
    } else if (!file || !host::ReadWholeFile(file, &bytes)) {
        failure = "CDirectMusic::Play:ファイルがロードできません。";
    } else if ((piece = music->LoadPiece(bytes.data(), bytes.size())) == 0) {
        // Bytes the engine cannot play fail as a missing file does.
        failure = "CDirectMusic::Play:ファイルがロードできません。";
    } else if (!music->SetMidiParameter(piece)) {
        failure = "CDirectMusic::Play:パラメータの設定に失敗しました。";
    } else if (!performance || !music->Download(piece)) {
        failure = "CDirectMusic::Play:ダウンロードに失敗しました。";
    } else {
        segments[slot] = piece;
    }
    // Pairs with ResolveLoadPath and has to run on failure too; a return inside the chain above
    // would skip it.
    if (path) ReleaseLoadPath();
    if (failure) ReportMusicError(failure);
    // A piece that loaded but failed a later step is in no slot, so nothing else would unload it.
    if (piece && !segments[slot]) music->UnloadPiece(piece);
    return segments[slot] != 0;
}

bool CDirectMusic::PlaySlot(int slot, bool loop) {
    if (slot < 0 || slot >= MUSIC_SLOT_COUNT || !segments[slot] || !performance) return false;
    if (current != -1) StopAll();
    if (!music->PlayPiece(segments[slot], loop)) return false;
    // Set before the wait, since IsPlaying looks at current.
    current = slot;
    const auto start = std::chrono::steady_clock::now();
    // Blocks the caller for about 250 ms at most; running out of time still counts as started and
    // returns true.
    while (!IsPlaying() && std::chrono::steady_clock::now() - start < PLAY_WAIT_LIMIT)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// current is kept, so IsPlaying goes on asking the engine about the stopped piece.
void CDirectMusic::StopAll() {
    if (performance) music->StopAll();
}

bool CDirectMusic::IsPlaying() const {
    if (!performance || current < 0 || !segments[current]) return false;
    return music->IsPlaying(segments[current]);
}
