// Sound buffers on SDL_mixer. Each play takes a free mixer channel of a
// shared pool and runs through the float mixing stage: a buffer played
// again while it still sounds starts over on another channel while the old
// play fades out over a few milliseconds, and every stop fades the same way
// (no click). A buffer's sound data outlives the buffer until the last of its
// plays has faded.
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
    // Sound data in the mixer's format, and the chunk the mixer reads it through.
    struct Sound {
        std::vector<std::uint8_t> converted;
        Mix_Chunk* chunk = nullptr;
    };
    struct Buffer {
        WaveFormat format{};
        bool with3D = false;
        int channel = -1;                 // the channel of its current play, -1 none
        std::vector<std::uint8_t> memory;  // as written, in the file's format
        Sound sound;
    };
    // A channel's use: whose play it carries and whether that play is fading.
    struct Channel {
        int buffer = 0;
        bool fading = false;
    };

    Buffer* Find(int buffer);
    int TakeChannel();
    // Halts the channels whose fade has ended and frees the retired sounds
    // none of them reads any more.
    void Reclaim();
    void FadeOutPlay(Buffer& b, int id);
    // The sound's plays fade out and the sound is freed once they are silent.
    void Retire(Buffer& b, int id);
    bool ChannelReads(int channel, const Mix_Chunk* chunk) const;
    static void FreeSound(Sound& s);

    bool open = false;
    int nextId = 1;
    std::map<int, Buffer> buffers;
    std::vector<Channel> channels;
    std::vector<Sound> retired;
};

}  // namespace host
