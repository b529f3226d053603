// The recording sound device for tests.
#include "host/fake/fake_audio.h"

#include <cstddef>

namespace host {

// Acts as a sound device without sound: buffers are plain memory under integer ids, and calls
// leave a record for tests to inspect. Fail switches a step's failure on or off, and the matching
// method reports failure for as long as it is on. Methods that take a buffer look it up through
// Find, so an unknown or released id fails instead of creating an entry.
void FakeAudio::Fail(FakeAudioStep step, bool fails) {
    if (fails)
        failing.insert(step);
    else
        failing.erase(step);
}

FakeAudio::Buffer* FakeAudio::Find(int buffer) {
    auto found = buffers.find(buffer);
    return found == buffers.end() ? nullptr : &found->second;
}

// The result is also the new state, so a failed opening leaves the device closed and CreateBuffer
// refusing.
bool FakeAudio::OpenDevice() { return deviceOpen = !failing.count(FAKE_AUDIO_OPEN_DEVICE); }

bool FakeAudio::SetCooperativeLevel(Window*) { return !failing.count(FAKE_AUDIO_COOPERATIVE_LEVEL); }

bool FakeAudio::CreatePrimaryBuffer() { return !failing.count(FAKE_AUDIO_PRIMARY_BUFFER); }

bool FakeAudio::SetPrimaryFormat(const WaveFormat& format) {
    // Recorded even when the step is set to fail.
    primaryFormat = format;
    return !failing.count(FAKE_AUDIO_PRIMARY_FORMAT);
}

bool FakeAudio::CreateListener() { return !failing.count(FAKE_AUDIO_LISTENER); }

void FakeAudio::CloseDevice() {
    // nextId is left alone, so ids from before the closing do not match buffers made later.
    buffers.clear();
    deviceOpen = false;
}

// Like a real device, refuses buffers of no bytes.
int FakeAudio::CreateBuffer(const WaveFormat& format, int size, bool with3D) {
    // Tested before the map is touched, so a refused request leaves no entry and uses up no id.
    if (failing.count(FAKE_AUDIO_CREATE_BUFFER) || !deviceOpen || size <= 0) return 0;
    Buffer& b = buffers[nextId];
    b.format = format;
    b.memory.assign(std::size_t(size), 0);
    b.with3D = with3D;
    return nextId++;
}

bool FakeAudio::Create3DInterface(int buffer) {
    const Buffer* b = Find(buffer);
    return b && b->with3D && !failing.count(FAKE_AUDIO_3D_INTERFACE);
}

std::uint8_t* FakeAudio::Lock(int buffer, int* size) {
    Buffer* b = Find(buffer);
    if (!b || b->lost || failing.count(FAKE_AUDIO_LOCK)) return nullptr;
    *size = int(b->memory.size());
    // Points into the buffer's own memory, so it must not be used after ReleaseBuffer or
    // CloseDevice.
    return b->memory.data();
}

bool FakeAudio::Unlock(int buffer, int written) {
    Buffer* b = Find(buffer);
    if (!b || failing.count(FAKE_AUDIO_UNLOCK)) return false;
    b->written = written;
    return true;
}

bool FakeAudio::IsLost(int buffer) {
    const Buffer* b = Find(buffer);
    return b && b->lost;
}

bool FakeAudio::Restore(int buffer) {
    Buffer* b = Find(buffer);
    if (!b || failing.count(FAKE_AUDIO_RESTORE)) return false;
    b->lost = false;
    // The size stays but the content is zeroed, so the caller has to fill the buffer again.
    b->written = 0;
    b->memory.assign(b->memory.size(), 0);
    return true;
}

bool FakeAudio::Stop(int buffer) {
    Buffer* b = Find(buffer);
    if (!b || failing.count(FAKE_AUDIO_STOP)) return false;
    b->playing = false;
    // Only successful stops are recorded, whether or not the buffer was playing.
    stopped.push_back(buffer);
    ++stops;
    return true;
}

bool FakeAudio::Play(int buffer, bool loop, const SoundPlacement& placement) {
    Buffer* b = Find(buffer);
    if (!b || b->lost || failing.count(FAKE_AUDIO_PLAY)) return false;
    b->playing = true;
    b->looping = loop;
    b->placement = placement;
    // One entry per successful call, so a buffer played twice appears twice.
    played.push_back(buffer);
    return true;
}

void FakeAudio::ReleaseBuffer(int buffer) { buffers.erase(buffer); }

}  // namespace host
