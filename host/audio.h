// The sound-effect device the sound object stands on: the device and its
// primary buffer opened step by step, and static buffers of sound data that
// play once or looping.
#pragma once

#include <cstdint>

namespace host {

class Window;

// The wave format record of a WAV file's "fmt " chunk.
struct WaveFormat {
    std::uint16_t formatTag;  // 1 = PCM
    std::uint16_t channels;
    std::uint32_t samplesPerSec;
    std::uint32_t avgBytesPerSec;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
    std::uint16_t extraSize;
};

// How a sound is heard: gain 0..1, pan -1 (left) .. 0 (centre) .. 1 (right).
struct SoundPlacement {
    float gain;
    float pan;
};

class Audio {
public:
    virtual ~Audio() = default;

    // The device, in the order the sound object opens it.
    virtual bool OpenDevice() = 0;
    virtual bool SetCooperativeLevel(Window* window) = 0;  // priority
    virtual bool CreatePrimaryBuffer() = 0;
    virtual bool SetPrimaryFormat(const WaveFormat& format) = 0;
    virtual bool CreateListener() = 0;
    // Releases the listener, the primary buffer, every buffer and the device.
    virtual void CloseDevice() = 0;

    // A static buffer of `size` bytes in the format; 0 when it cannot be made.
    virtual int CreateBuffer(const WaveFormat& format, int size, bool with3D) = 0;
    virtual bool Create3DInterface(int buffer) = 0;
    // The whole buffer for writing, its size in *size; null on failure.
    virtual std::uint8_t* Lock(int buffer, int* size) = 0;
    // Ends the writing; the first `written` bytes are the sound.
    virtual bool Unlock(int buffer, int written) = 0;
    // Whether the system took the buffer's memory away; Restore gets it back empty.
    virtual bool IsLost(int buffer) = 0;
    virtual bool Restore(int buffer) = 0;
    // Stops the buffer and puts its play position back to the start.
    virtual bool Stop(int buffer) = 0;
    virtual bool Play(int buffer, bool loop, const SoundPlacement& placement) = 0;
    // Unknown ids (such as those of a closed device) are ignored.
    virtual void ReleaseBuffer(int buffer) = 0;
};

void SetAudio(Audio* audio);
Audio* GetAudio();

}  // namespace host
