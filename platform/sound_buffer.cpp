// Sound buffers filled from WAV files through the packed data file.
#include "platform/sound_buffer.h"

#include <cstdio>

#include "platform/data_path_hooks.h"
#include "platform/wav_reader.h"

namespace {

constexpr host::SoundPlacement CENTRED = {1.0f, 0.0f};

bool SoundDeviceReady() { return g_directSound && g_directSound->HasDevice() && host::GetAudio(); }

// Hands the path of a logical name out for the life of one load and releases
// it on every road out.
class ResolvedPath {
public:
    explicit ResolvedPath(const char* name) : resolved(name != nullptr), path(name ? ResolveLoadPath(name) : nullptr) {}
    ~ResolvedPath() {
        if (resolved) ReleaseLoadPath();
    }
    ResolvedPath(const ResolvedPath&) = delete;
    ResolvedPath& operator=(const ResolvedPath&) = delete;
    const char* Get() const { return path; }

private:
    bool resolved;
    const char* path;
};

}  // namespace

CDSBuffer::CDSBuffer() = default;

CDSBuffer::~CDSBuffer() {
    if (buffer && host::GetAudio()) host::GetAudio()->ReleaseBuffer(buffer);
}

bool CDSBuffer::DSBufferCreate(const char* path) {
    if (!SoundDeviceReady() || loaded) return false;
    if (!MakeBuffer(path, false, "CDSBuffer::DSBufferCreate:セカンダリバッファが作成できません。")) return false;
    return Load(path);
}

bool CDSBuffer::MakeBuffer(const char* path, bool with3D, const char* failure) {
    // A buffer left unfilled by an earlier attempt is made afresh.
    if (buffer) host::GetAudio()->ReleaseBuffer(buffer);
    buffer = 0;
    // The reader is declared after the path, so it closes before the path is released.
    ResolvedPath file(path);
    CWaveReader reader;
    // A file that cannot be read gives no format to make a buffer in:
    // nothing is made, and the load stops here.
    if (!file.Get() || !reader.Open(file.Get()) || !reader.GetFormat(&format) ||
        !(buffer = host::GetAudio()->CreateBuffer(format, reader.GetHeldDataSize(), with3D))) {
        ReportSoundError(failure);
        return false;
    }
    return true;
}

bool CDSBuffer::Load(const char* path) {
    this->path = path ? path : "";
    host::Audio* audio = host::GetAudio();
    ResolvedPath file(path);
    CWaveReader reader;
    char message[160];
    const bool opened = file.Get() && reader.Open(file.Get()) && reader.GetFormat(&format);
    dataSize = reader.GetDataSize();
    int size = 0;
    std::uint8_t* memory = buffer && audio ? audio->Lock(buffer, &size) : nullptr;
    if (!memory) {
        ReportSoundError("CDSBuffer::Load:セカンダリバッファがロックできません。");
        return false;
    }
    // The buffer holds only the bytes the file had when it was made: a data
    // chunk cut short, or a file changed since, does not fit and is refused.
    if (!opened || dataSize > size || !reader.Read(memory, dataSize)) {
        std::snprintf(message, sizeof message, "CDSBuffer::Load:バッファにウェーブデータを格納できません。 %d", dataSize);
        ReportSoundError(message);
        audio->Unlock(buffer, 0);
        return false;
    }
    if (!audio->Unlock(buffer, dataSize)) {
        ReportSoundError("CDSBuffer::Load:セカンダリバッファのロック解除ができません。");
        return false;
    }
    loaded = true;
    return true;
}

bool CDSBuffer::RestoreIfLost() {
    host::Audio* audio = host::GetAudio();
    if (!audio || !buffer) return false;
    if (!audio->IsLost(buffer)) return true;
    const std::string name = path;
    return audio->Restore(buffer) && Load(name.c_str());
}

bool CDSBuffer::Rewind() {
    host::Audio* audio = host::GetAudio();
    return loaded && audio && audio->Stop(buffer);
}

bool CDSBuffer::Play(bool loop) {
    if (!loaded || !RestoreIfLost()) return false;
    Rewind();
    return host::GetAudio()->Play(buffer, loop, Placement());
}

host::SoundPlacement CDSBuffer::Placement() const { return CENTRED; }

CDS3DBuffer::~CDS3DBuffer() = default;

bool CDS3DBuffer::DSBufferCreate(const char* path) {
    if (!SoundDeviceReady() || loaded) return false;
    if (!MakeBuffer(path, true, "CDS3DBuffer::Create:セカンダリバッファが作成できません。")) return false;
    // Without its 3D interface the buffer still plays, only never placed.
    has3D = host::GetAudio()->Create3DInterface(buffer);
    if (!has3D) ReportSoundError("CDS3DBuffer::Create:3Dサウンドインターフェイスが取得できません。");
    return Load(path);
}

bool CDS3DBuffer::SetPosition(float x, float y, float z) {
    if (!has3D) return false;
    source.position[0] = x;
    source.position[1] = y;
    source.position[2] = z;
    return true;
}

bool CDS3DBuffer::SetVelocity(float x, float y, float z) {
    if (!has3D) return false;
    source.velocity[0] = x;
    source.velocity[1] = y;
    source.velocity[2] = z;
    return true;
}

bool CDS3DBuffer::SetMinDistance(float d) {
    if (!has3D) return false;
    source.minDistance = d;
    return true;
}

bool CDS3DBuffer::SetMaxDistance(float d) {
    if (!has3D) return false;
    source.maxDistance = d;
    return true;
}

bool CDS3DBuffer::SetConeOrientation(float x, float y, float z) {
    if (!has3D) return false;
    source.coneOrientation[0] = x;
    source.coneOrientation[1] = y;
    source.coneOrientation[2] = z;
    return true;
}

bool CDS3DBuffer::SetConeAngles(float inside, float outside) {
    if (!has3D) return false;
    source.coneInsideDegrees = int(inside);
    source.coneOutsideDegrees = int(outside);
    return true;
}

bool CDS3DBuffer::SetConeOutsideVolume(float factor) {
    if (!has3D) return false;
    source.coneOutsideVolume = int(factor * 10000.0f - 10000.0f);
    return true;
}

host::SoundPlacement CDS3DBuffer::Placement() const {
    return g_directSound ? PlaceSound3D(g_directSound->GetListener(), source) : CENTRED;
}

host::SoundPlacement PlaceSound3D(const SoundListener&, const Sound3DSource&) { return CENTRED; }
