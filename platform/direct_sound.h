// The one sound object: the sound device, its primary buffer and the 3D
// listener whose parameters the battle sets.
#pragma once

#include "host/audio.h"

// The listener as the battle last set it.
struct SoundListener {
    float distanceFactor = 1.0f;
    float position[3] = {0, 0, 0};
    float front[3] = {0, 0, 1};
    float top[3] = {0, 1, 0};
};

class CDirectSound {
public:
    CDirectSound();
    virtual ~CDirectSound();

    bool Init(host::Window* window);

    // The listener's parameters; false without a listener.
    bool SetDistanceFactor(float factor);
    bool SetListenerPosition(float x, float y, float z);
    bool SetListenerOrientation(float frontX, float frontY, float frontZ, float topX, float topY, float topZ);

    // Buffers can be made only on a device that was created.
    bool HasDevice() const { return device; }
    const SoundListener& GetListener() const { return listener; }

private:
    host::Audio* audio = nullptr;
    host::Window* window = nullptr;
    bool device = false;
    bool hasListener = false;
    SoundListener listener;
};

extern CDirectSound* g_directSound;

bool CreateSound(host::Window* window);
void ReleaseSound();
void ReportSoundError(const char* message);
