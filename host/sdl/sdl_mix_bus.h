// The float stage where the sound is mixed. SDL_mixer sums channels in
// 16 bits and clips the sum; here each effect channel hands its samples over
// instead (the integer sum gets silence), with its own gain, pan, start
// offset and fade, and the effects and the music meet in floats ahead of a
// look-ahead limiter, written out in 16 bits once. Sounds that start in the
// same block each give way by the square root of their number, so that
// together they are about as loud as one: a crowd of hits landing at once
// does not pile up far over the music and the limiter only trims.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <mutex>
#include <vector>

#include "host/look_ahead_limiter.h"

namespace host {

// What the stage has seen since it opened or was last reset.
struct MixStats {
    long long integerRailSamples = 0;  // samples SDL's own sum handed over at its rails
    long long outputRailSamples = 0;   // samples written at the 16-bit rails
    float peakBeforeLimiter = 0;       // the largest magnitude summed, full scale = 1
    float lowestGain = 1;              // the limiter's deepest reduction, as a gain
};

class MixBus {
public:
    MixBus(int rate, int channels);
    MixBus(const MixBus&) = delete;
    MixBus& operator=(const MixBus&) = delete;

    // The game thread's side. The stage's state has a lock of its own,
    // never held across a call into the mixer, which takes the audio lock.
    // Routes a channel about to play (after any halt) through the stage.
    bool StartVoice(int channel, float left, float right);
    // The channel's play ramps down to silence from the next mixed frame.
    void FadeOutVoice(int channel);
    // Whether a faded channel has reached silence (true for one never started).
    bool VoiceSilent(int channel);
    // The music ramps down, or comes back at its level for the next piece.
    void FadeOutMusic();
    bool MusicSilent();
    void RestoreMusic();

    MixStats Stats();
    void ResetStats();

    // The mixer's side: every channel's samples, then the whole mix.
    static void TakeChannel(int channel, void* stream, int length, void* bus);
    static void MixDown(int channel, void* stream, int length, void* bus);

private:
    struct Voice {
        float left = 1, right = 1;
        int offset = 0;    // frames after the block start where its sound lands
        int written = 0;   // frames of it taken in the current block
        int fadeTotal = 0; // frames of the fade, 0 = not fading
        int fadeLeft = 0;
        float crowd = 0;   // its share when several start in one block; 0 until its first block
    };
    Voice& VoiceOf(int channel);
    void Take(int channel, const Sint16* samples, int frames);
    void Mix(Sint16* samples, int frames);
    static float FadeGain(int left, int total);

    std::mutex lock_;
    int rate_;
    int channels_;
    int fadeFrames_;
    std::vector<Voice> voices_;
    int startsThisBlock_ = 0;
    // The effects' sum, a ring a few blocks long: a voice's start offset
    // reaches into the next block.
    std::vector<float> sum_;
    std::size_t sumHead_ = 0;  // frame of the block being filled
    int musicFadeLeft_ = -1;   // -1 full level, 0 silent, else frames left
    LookAheadLimiter limiter_;
    MixStats stats_;
    std::vector<float> mix_;
};

}  // namespace host
