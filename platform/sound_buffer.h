// Playable sound effects: a static buffer filled from a WAV file of the
// packed data file, and the 3D buffer that also keeps a position.
#pragma once

#include <string>

#include "host/audio.h"
#include "platform/direct_sound.h"

class CDSBuffer {
public:
    CDSBuffer();
    virtual ~CDSBuffer();
    CDSBuffer(const CDSBuffer&) = delete;
    CDSBuffer& operator=(const CDSBuffer&) = delete;

    // Makes the buffer from the WAV file of the logical path and fills it;
    // false without a sound device, when already loaded, or on any failure.
    virtual bool DSBufferCreate(const char* path);

    // Fills the made buffer from the WAV file (again, after a loss).
    bool Load(const char* path);
    // Stops and rewinds, then plays from the start, looping or once.
    bool Play(bool loop);
    bool Rewind();
    // Restores and refills a buffer whose memory was taken away.
    bool RestoreIfLost();

    bool IsLoaded() const { return loaded; }

protected:
    // Opens the WAV file and makes the buffer in its format, logging the
    // failure line when either fails; releases the path on every road.
    bool MakeBuffer(const char* path, bool with3D, const char* failure);
    // How the buffer is heard when it plays.
    virtual host::SoundPlacement Placement() const;

    int buffer = 0;  // the host's buffer, 0 until made
    host::WaveFormat format{};
    bool loaded = false;
    std::string path;  // the logical name, kept for refilling
    int dataSize = 0;
};

// A sound's 3D parameters as last set.
struct Sound3DSource {
    float position[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    float minDistance = 1.0f;
    float maxDistance = 1.0e9f;
    float coneOrientation[3] = {0, 0, 1};
    int coneInsideDegrees = 360;
    int coneOutsideDegrees = 360;
    int coneOutsideVolume = 0;  // hundredths of a decibel, 0 = full volume
};

class CDS3DBuffer : public CDSBuffer {
public:
    ~CDS3DBuffer() override;

    bool DSBufferCreate(const char* path) override;

    // Each is kept for the next play; false without a 3D interface.
    bool SetPosition(float x, float y, float z);
    bool SetVelocity(float x, float y, float z);
    bool SetMinDistance(float d);
    bool SetMaxDistance(float d);
    bool SetConeOrientation(float x, float y, float z);
    bool SetConeAngles(float inside, float outside);  // degrees, truncated
    bool SetConeOutsideVolume(float factor);          // 0..1

    const Sound3DSource& GetSource() const { return source; }

protected:
    host::SoundPlacement Placement() const override;

private:
    bool has3D = false;
    Sound3DSource source;
};

// How a 3D sound is heard from the listener. The game was tuned with its 3D
// parameters kept but never applied, so every 3D sound is heard centred at
// full volume; this is the one place to change that.
host::SoundPlacement PlaceSound3D(const SoundListener& listener, const Sound3DSource& source);
