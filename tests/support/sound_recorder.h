// The real 3D sound bank on a recording sound device: every 3D sound id the
// game has is loaded with a short sound, and each play is recorded with the
// position and velocity the world gave it.
#pragma once

#include <map>
#include <string>

#include "host/fake/fake_audio.h"

namespace testsupport {

class SoundRecorder : public host::FakeAudio {
public:
    // Installs the device, starts the sound object and fills the 3D bank.
    void Start();
    // Empties the bank and releases the sound object.
    void Stop();

    int CreateBuffer(const host::WaveFormat& format, int size, bool with3D) override;
    bool Play(int buffer, bool loop, const host::SoundPlacement& placement) override;

private:
    std::string wavPath;
    int lastCreated = 0;
    std::map<int, int> soundIdOfBuffer;
};

}  // namespace testsupport
