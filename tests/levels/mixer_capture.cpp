// Offline rendering through the SDL_mixer backends.
#include "tests/levels/mixer_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>

#include "host/sdl/sdl_mixer_device.h"
#include "tests/tools/shipped_pack.h"

namespace levels {
namespace {

// Guards the three globals below, which the mixer's thread and the calling thread share. It is not
// recursive, so code already holding it must not call StartCapture, StopCapture or CapturedFrames.
std::mutex g_lock;
bool g_recording = false;
std::vector<Sint16> g_frames;  // interleaved stereo

// A session's cues, played from the mixer's own thread as the mixed frames
// pass them, so that they land on time however the machine is loaded.
struct Script {
    const std::vector<MixerCapture::Cue>* cues = nullptr;
    std::size_t next = 0;
    std::function<void(int)> play;
};
Script g_script;

// Runs after each mixed block. `len` is in bytes, so len / 2 counts samples and half of
// g_frames.size() counts stereo frames. While nothing is recorded the script stands still too.
void KeepMix(void*, Uint8* stream, int len) {
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_recording) return;
    const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
    g_frames.insert(g_frames.end(), samples, samples + len / 2);
    if (!g_script.cues) return;
    // Cues must be sorted by frame, as a late one holds back those listed after it. This block is
    // already mixed, so an effect started here is heard in the next one at the earliest: with
    // blocks of 1024, a cue at 2048 fires once the second block is in. The action runs with g_lock
    // held and must not take it again.
    while (g_script.next < g_script.cues->size() && (*g_script.cues)[g_script.next].frame <= g_frames.size() / 2)
        g_script.play((*g_script.cues)[g_script.next++].effect);
}

// Little-endian. Each byte is widened before its shift, so a top byte of 0x80 or more never
// reaches the sign bit of an int. The caller makes sure that four bytes are there.
std::uint32_t Read32(const tools::Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t Read16(const tools::Bytes& b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

// The unsigned difference stays right when the tick counter wraps. Reaching the limit is not
// reported; the caller goes on with what was captured.
void WaitWhile(bool (*busy)(), Uint32 limitMs) {
    const Uint32 start = SDL_GetTicks();
    while (busy() && SDL_GetTicks() - start < limitMs) SDL_Delay(1);
}

}  // namespace

void UseOfflineAudioDriver() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

MixerCapture::MixerCapture() {
    // The chain stops at the first step that fails, leaving ready_ false and the hook uninstalled.
    ready_ = audio_.OpenDevice() && music_.CreateLoader() && music_.CreatePerformance() && music_.InitAudio(nullptr);
    if (ready_) Mix_SetPostMix(KeepMix, nullptr);
}

MixerCapture::~MixerCapture() {
    // The hook goes first, then music and device close in the reverse of their opening order.
    if (ready_) Mix_SetPostMix(nullptr, nullptr);
    music_.Close();
    audio_.CloseDevice();
}

void MixerCapture::StartCapture() {
    std::lock_guard<std::mutex> hold(g_lock);
    g_frames.clear();
    g_recording = true;
}

tools::AudioClip MixerCapture::StopCapture(bool trim) {
    std::vector<Sint16> frames;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        g_recording = false;
        // Swapping keeps the lock brief, so the mixer's thread is not held up by the conversion
        // below.
        frames.swap(g_frames);
    }
    std::size_t first = 0, last = frames.size();
    while (trim && first < frames.size() && frames[first] == 0) ++first;
    while (trim && last > first && frames[last - 1] == 0) --last;
    // Trimming went by single samples, so both ends are widened to whole frames. If only the right
    // channel sounds first, at sample 5, the clip starts at 4 and left and right stay in their own
    // channels.
    first -= first % 2;
    last += last % 2;
    tools::AudioClip clip;
    clip.sampleRate = host::MIXER_RATE;
    clip.channels.assign(2, {});
    for (std::size_t i = first; i < last && i + 1 < frames.size(); i += 2) {
        clip.channels[0].push_back(float(frames[i]) / 32768.0f);
        clip.channels[1].push_back(float(frames[i + 1]) / 32768.0f);
    }
    return clip;
}

tools::AudioClip MixerCapture::RenderPiece(const tools::Bytes& midi) {
    const int piece = music_.LoadPiece(midi.data(), midi.size());
    if (!piece) return {};
    // Recording starts before the piece does, so its opening cannot be missed; the silence in
    // between is trimmed away.
    StartCapture();
    music_.PlayPiece(piece, false);
    WaitWhile([] { return Mix_PlayingMusic() != 0; }, 120000);
    tools::AudioClip clip = StopCapture();
    music_.UnloadPiece(piece);
    return clip;
}

int MixerCapture::LoadEffect(const tools::Bytes& wav) {
    host::WaveFormat format{};
    std::size_t dataAt = 0, dataSize = 0;
    // Walks the chunks after the 12-byte RIFF header, in whatever order they come, skipping
    // unknown ones.
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::uint32_t size = Read32(wav, at + 4);
        if (std::memcmp(&wav[at], "fmt ", 4) == 0 && at + 24 <= wav.size()) {
            format.formatTag = Read16(wav, at + 8);
            format.channels = Read16(wav, at + 10);
            format.samplesPerSec = Read32(wav, at + 12);
            format.avgBytesPerSec = Read32(wav, at + 16);
            format.blockAlign = Read16(wav, at + 20);
            format.bitsPerSample = Read16(wav, at + 22);
        } else if (std::memcmp(&wav[at], "data", 4) == 0) {
            dataAt = at + 8;
            // A data chunk claiming more than the file holds is cut at the file's end.
            dataSize = std::min<std::size_t>(size, wav.size() - dataAt);
        }
        // Chunks are padded to even length: one of 7 bytes takes 8 + 7 + 1 = 16.
        at += 8 + size + (size & 1);
    }
    if (dataAt == 0) return 0;
    const int buffer = audio_.CreateBuffer(format, int(dataSize), true);
    int size = 0;
    std::uint8_t* memory = buffer ? audio_.Lock(buffer, &size) : nullptr;
    if (!memory) return 0;
    std::memcpy(memory, &wav[dataAt], dataSize);
    audio_.Unlock(buffer, int(dataSize));
    return buffer;
}

static std::size_t CapturedFrames() {
    std::lock_guard<std::mutex> hold(g_lock);
    return g_frames.size() / 2;
}

tools::AudioClip MixerCapture::RenderSession(const tools::Bytes* midi, const std::vector<tools::Bytes>& effects,
                                             const std::vector<Cue>& cues, std::size_t frames) {
    std::vector<int> buffers;
    // A WAV that fails to load still takes its place as 0, so cue numbers keep matching; the
    // action below skips it.
    for (const tools::Bytes& wav : effects) buffers.push_back(LoadEffect(wav));
    tools::AudioClip clip = RenderScript(
        midi, cues,
        [this, &buffers](int effect) {
            if (effect >= 0 && std::size_t(effect) < buffers.size() && buffers[std::size_t(effect)])
                audio_.Play(buffers[std::size_t(effect)], false, {1.0f, 0.0f});
        },
        frames);
    // RenderScript has cleared the script by now, so no cue can still play one of these buffers.
    for (int b : buffers) audio_.ReleaseBuffer(b);
    // From its first sound, as the sessions were always measured.
    std::size_t first = 0;
    while (first < clip.Frames() && clip.channels[0][first] == 0 && clip.channels[1][first] == 0) ++first;
    // Both channels lose the same count and stay aligned. The clip can therefore end up shorter
    // than `frames`, and cue times shift by the silence removed.
    for (std::vector<float>& c : clip.channels) c.erase(c.begin(), c.begin() + long(first));
    return clip;
}

tools::AudioClip MixerCapture::RenderScript(const tools::Bytes* midi, const std::vector<Cue>& cues,
                                            const std::function<void(int)>& action, std::size_t frames,
                                            std::size_t stopAt) {
    const int piece = midi ? music_.LoadPiece(midi->data(), midi->size()) : 0;
    {
        // The script is set while recording is off, so a cue at frame 0 waits for the first
        // captured block. The lock is released before StartCapture, which takes it itself.
        std::lock_guard<std::mutex> hold(g_lock);
        g_script.cues = &cues;
        g_script.next = 0;
        g_script.play = action;
    }
    StartCapture();
    if (piece) music_.PlayPiece(piece, true);
    bool stopped = false;
    // KeepMix alone moves this count, so the device must be open with the hook installed. Whole
    // blocks arrive between polls, so the clip may run past `frames`.
    while (CapturedFrames() < frames) {
        if (stopAt && !stopped && CapturedFrames() >= stopAt) {
            music_.StopAll();
            stopped = true;
        }
        SDL_Delay(1);
    }
    {
        std::lock_guard<std::mutex> hold(g_lock);
        // The script points at the caller's cues. Clearing it under the lock waits out a cue in
        // progress and drops the unplayed ones, so the mixer's thread touches neither cues nor
        // action after the return.
        g_script = Script{};
    }
    tools::AudioClip clip = StopCapture(false);
    // Recording is already off, so this stop leaves no trace in the clip.
    music_.StopAll();
    if (piece) music_.UnloadPiece(piece);
    return clip;
}

tools::AudioClip MixerCapture::RenderEffect(const tools::Bytes& wav) {
    const int buffer = LoadEffect(wav);
    if (!buffer) return {};
    StartCapture();
    audio_.Play(buffer, false, {1.0f, 0.0f});
    // Channel -1 asks about all channels, so another sound still playing would lengthen the
    // capture.
    WaitWhile([] { return Mix_Playing(-1) != 0; }, 10000);
    tools::AudioClip clip = StopCapture();
    audio_.ReleaseBuffer(buffer);
    return clip;
}

MixerCapture& SharedCapture() {
    static MixerCapture* capture = [] {
        UseOfflineAudioDriver();
        // Deliberately not deleted, so the destructor does not run at program exit.
        return new MixerCapture;
    }();
    return *capture;
}

const tools::Bytes& LoudestStagePiece() {
    static const tools::Bytes loudest = [] {
        tools::Bytes best;
        double bestLufs = -200;
        for (const char* name : {"midi\\002.mid", "midi\\003.mid", "midi\\004.mid"}) {
            tools::Bytes midi = testing_tools::ShippedFile(name).value_or(tools::Bytes{});
            const double lufs = tools::IntegratedLufs(SharedCapture().RenderPiece(midi));
            // The comma joins both assignments under the if. The piece is moved only after it was
            // rendered, and on a tie the earlier one stays.
            if (lufs > bestLufs) best = std::move(midi), bestLufs = lufs;
        }
        return best;
    }();
    return loudest;
}

void MixInto(tools::AudioClip& mix, const tools::AudioClip& clip, std::size_t frame) {
    // An empty mix takes its rate and channel count from the first clip. Later clips are added
    // sample for sample, without resampling.
    if (mix.channels.empty()) {
        mix.sampleRate = clip.sampleRate;
        mix.channels.assign(clip.channels.size(), {});
    }
    for (std::size_t c = 0; c < mix.channels.size() && c < clip.channels.size(); ++c) {
        std::vector<float>& out = mix.channels[c];
        if (out.size() < frame + clip.channels[c].size()) out.resize(frame + clip.channels[c].size(), 0.0f);
        for (std::size_t i = 0; i < clip.channels[c].size(); ++i) out[frame + i] += clip.channels[c][i];
    }
    // A mono clip added to a stereo mix lengthens just the first channel above, so the channels
    // are brought back to one length here.
    const std::size_t longest = mix.Frames();
    for (std::vector<float>& out : mix.channels) out.resize(longest, 0.0f);
}

void ClampToOutput(tools::AudioClip& mix) {
    // The upper bound is the largest 16-bit sample on the scale StopCapture uses, 32767 / 32768,
    // while the lower one reaches -1 exactly.
    for (std::vector<float>& c : mix.channels)
        for (float& s : c) s = std::min(32767.0f / 32768.0f, std::max(-1.0f, s));
}

}  // namespace levels
