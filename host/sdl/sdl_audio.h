// Sound buffers on SDL_mixer: each buffer owns two mixer channels, so a
// buffer played again while it still sounds restarts on the other channel
// while the old play fades out over a few milliseconds (no click), and
// other buffers keep sounding.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

#include "host/audio.h"

namespace host {

class SdlAudio : public Audio {
public:
    ~SdlAudio() override;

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
    struct Buffer {
        WaveFormat format{};
        bool with3D = false;
        int channel = -1;  // the channel the next play uses
        int spare = -1;    // the other one, fading out or idle
        std::vector<std::uint8_t> memory;     // as written, in the file's format
        std::vector<std::uint8_t> converted;  // in the mixer's format
        Mix_Chunk* chunk = nullptr;
    };

    Buffer* Find(int buffer);
    int TakeChannel();
    void FreeBuffer(Buffer& b);
    void HaltBoth(const Buffer& b);
    void FadeOut(int channel);

    // A channel's fade: frames in all and frames left (the mixer thread
    // counts them down).
    struct Fade {
        int total = 0;
        int left = 0;
        int channels = 2;
    };
    static void FadeStream(int channel, void* stream, int length, void* fade);

    bool open = false;
    int nextId = 1;
    std::map<int, Buffer> buffers;
    std::vector<bool> channelTaken;
    std::map<int, Fade> fades;  // node-based: the mixer keeps pointers into it
};

}  // namespace host
