// The recording 3D sound bank of the world tests.
#include "tests/support/sound_recorder.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/resource_banks.h"
#include "platform/direct_sound.h"
#include "platform/sound_buffer.h"
#include "tests/platform/wav_bytes.h"
#include "tests/support/world_recorders.h"

namespace testsupport {

namespace {

// The 3D sound ids the loading scene fills.
constexpr int SOUND3D_IDS = 26;

}  // namespace

void SoundRecorder::Start() {
    // The process id in the name keeps test programs running side by side from sharing, or
    // deleting, one another's file.
    wavPath = (std::filesystem::temp_directory_path() / ("qx-world-sound-" + std::to_string(getpid()) + ".wav"))
                  .string();
    std::ofstream(wavPath, std::ios::binary) << wav_bytes::Wave(16);
    // The device goes in before the loads, so that the buffers they make come through CreateBuffer
    // below.
    host::SetAudio(this);
    CreateSound(nullptr);
    for (int id = 0; id < SOUND3D_IDS; ++id) {
        LoadSound3D(id, wavPath.c_str(), 1);
        // CreateBuffer has just left the new buffer's number in lastCreated; this ties it to the
        // sound id for Play to look up.
        soundIdOfBuffer[lastCreated] = id;
    }
}

void SoundRecorder::Stop() {
    FreeSounds3D();
    ReleaseSound();
    host::SetAudio(nullptr);
    std::remove(wavPath.c_str());
}

int SoundRecorder::CreateBuffer(const host::WaveFormat& format, int size, bool with3D) {
    lastCreated = FakeAudio::CreateBuffer(format, size, with3D);
    return lastCreated;
}

bool SoundRecorder::Play(int buffer, bool loop, const host::SoundPlacement& placement) {
    auto found = soundIdOfBuffer.find(buffer);
    // A buffer made outside the loop in Start has no id here and plays without being recorded.
    if (found != soundIdOfBuffer.end()) {
        // Index 0 matches the single copy that Start loads for an id.
        const Sound3DSource& source = g_sounds3D[found->second][0]->GetSource();
        Record().sounds.push_back({found->second, source.position[0], source.position[1], source.position[2],
                                   source.velocity[0], source.velocity[1], source.velocity[2]});
    }
    return FakeAudio::Play(buffer, loop, placement);
}

}  // namespace testsupport
