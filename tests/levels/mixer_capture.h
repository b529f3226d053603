// Renders the game's sound through its own SDL_mixer backends, as fast as
// the machine allows: SDL's file-writing audio driver with no delay, and a
// post-mix hook that keeps every mixed frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_music.h"
#include "tools/common/file_io.h"
#include "tools/common/loudness.h"

namespace levels {

// Points SDL's audio at the file driver writing to /dev/null; call before
// the first device opens.
void UseOfflineAudioDriver();

class MixerCapture {
public:
    MixerCapture();
    ~MixerCapture();
    MixerCapture(const MixerCapture&) = delete;
    MixerCapture& operator=(const MixerCapture&) = delete;

    bool Ready() const { return ready_; }

    // One pass of the MIDI file through the music backend and its tail,
    // from the first non-silent frame.
    tools::AudioClip RenderPiece(const tools::Bytes& midi);

    // The WAV file played once through the sound backend, centred at full
    // gain, from its first non-silent frame.
    tools::AudioClip RenderEffect(const tools::Bytes& wav);

    // A scripted session: the piece (if any) from frame 0 and each cue's
    // effect played at about its frame (to within a mixing period), an
    // effect played again restarting as in the game; `frames` long.
    struct Cue {
        std::size_t frame;
        int effect;  // index into `effects`
    };
    tools::AudioClip RenderSession(const tools::Bytes* midi, const std::vector<tools::Bytes>& effects,
                                   const std::vector<Cue>& cues, std::size_t frames);

    // The same with each cue's action run from the mixer's thread as the
    // mixed frames pass it (the cue's `effect` handed to the action), and,
    // when `stopAt` is set, the music stopped from this thread once that
    // many frames are mixed. The clip keeps its silence, so a sound cut off
    // shows its last step.
    tools::AudioClip RenderScript(const tools::Bytes* midi, const std::vector<Cue>& cues,
                                  const std::function<void(int)>& action, std::size_t frames,
                                  std::size_t stopAt = 0);

    host::SdlAudio& Audio() { return audio_; }

private:
    int LoadEffect(const tools::Bytes& wav);
    void StartCapture();
    // Without `trim` the silence before and after the sound is kept.
    tools::AudioClip StopCapture(bool trim = true);

    host::SdlAudio audio_;
    host::SdlMusic music_;
    bool ready_ = false;
};

// One capture for the whole program (SDL opens the driver once), on the
// offline driver.
MixerCapture& SharedCapture();

// The stage piece (slots 2 to 4 of the pack) with the highest integrated
// loudness through the synthesiser, measured once.
const tools::Bytes& LoudestStagePiece();

// Adds `clip` into `mix` starting at `frame`, growing it as needed.
void MixInto(tools::AudioClip& mix, const tools::AudioClip& clip, std::size_t frame);

// Clamps to 16-bit full scale as the mixer's output does, counting nothing.
void ClampToOutput(tools::AudioClip& mix);

}  // namespace levels
