// A sound device that records what it was asked, with steps that can be told
// to fail and buffers that can be made to be lost.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "host/audio.h"

namespace host {

enum FakeAudioStep {
    FAKE_AUDIO_OPEN_DEVICE,
    FAKE_AUDIO_COOPERATIVE_LEVEL,
    FAKE_AUDIO_PRIMARY_BUFFER,
    FAKE_AUDIO_PRIMARY_FORMAT,
    FAKE_AUDIO_LISTENER,
    FAKE_AUDIO_CREATE_BUFFER,
    FAKE_AUDIO_3D_INTERFACE,
    FAKE_AUDIO_LOCK,
    FAKE_AUDIO_UNLOCK,
    FAKE_AUDIO_RESTORE,
    FAKE_AUDIO_STOP,
    FAKE_AUDIO_PLAY,
};

class FakeAudio : public Audio {
public:
    struct Buffer {
        WaveFormat format{};
        std::vector<std::uint8_t> memory;  // what the buffer holds
        int written = 0;                   // bytes of sound after the last unlock
        bool with3D = false;
        bool lost = false;
        bool playing = false;
        bool looping = false;
        SoundPlacement placement{};
    };

    // Every call of the step fails (or succeeds again).
    void Fail(FakeAudioStep step, bool fails = true);

    // What the test reads back.
    bool deviceOpen = false;
    WaveFormat primaryFormat{};
    std::map<int, Buffer> buffers;  // the buffers alive, by id
    std::vector<int> played;        // ids in the order they were started
    std::vector<int> stopped;       // ids in the order they were stopped
    int stops = 0;

    bool OpenDevice() override;
    bool SetCooperativeLevel(Window* window) override;
    bool CreatePrimaryBuffer() override;
    bool SetPrimaryFormat(const WaveFormat& format) override;
    bool CreateListener() override;
    void CloseDevice() override;
    int CreateBuffer(const WaveFormat& format, int size, bool with3D) override;
    bool Create3DInterface(int buffer) override;
    std::uint8_t* Lock(int buffer, int* size) override;
    bool Unlock(int buffer, int written) override;
    bool IsLost(int buffer) override;
    bool Restore(int buffer) override;
    bool Stop(int buffer) override;
    bool Play(int buffer, bool loop, const SoundPlacement& placement) override;
    void ReleaseBuffer(int buffer) override;

private:
    Buffer* Find(int buffer);

    std::set<FakeAudioStep> failing;
    int nextId = 1;
};

}  // namespace host
