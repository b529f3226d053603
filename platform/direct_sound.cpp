// The sound object over the host's audio device.
#include "platform/direct_sound.h"

#include "platform/error_log.h"

// Opens the audio device, prepares its primary buffer and keeps the listener's parameters. Init
// runs in steps that build on each other and stops at the first failure, leaving device and
// hasListener to tell how far it got. The setters only store values, which are read back through
// GetListener.
CDirectSound* g_directSound = nullptr;

namespace {

// The mixing format asked of the primary buffer: 16-bit stereo at 22,050 Hz.
constexpr host::WaveFormat PRIMARY_FORMAT = {1, 2, 22050, 88200, 4, 16, 0};

}  // namespace

bool CreateSound(host::Window* window) {
    ReleaseSound();
    g_directSound = new CDirectSound();
    return g_directSound->Init(window);
}

void ReleaseSound() {
    delete g_directSound;
    g_directSound = nullptr;
}

void ReportSoundError(const char* message) { WritePrefixedErrorLog("DirectSound エラー : %s", message); }

CDirectSound::CDirectSound() = default;

CDirectSound::~CDirectSound() {
    // The listener, the primary buffer and the device go together.
    if (device) audio->CloseDevice();
}

bool CDirectSound::Init(host::Window* window) {
    this->window = window;
    audio = host::GetAudio();
    if (!audio || !audio->OpenDevice()) {
        ReportSoundError("CDirectSound::Init:DirectSoundオブジェクトが作成できません。");
        return false;
    }
    // Set before the remaining steps, so that after a later failure HasDevice still reports true
    // and the destructor closes the device.
    device = true;
    if (!audio->SetCooperativeLevel(window)) {
        ReportSoundError("CDirectSound::Init:協調レベルの設定に失敗しました。");
        return false;
    }
    if (!audio->CreatePrimaryBuffer()) {
        ReportSoundError("CDirectSound::Init:プライマリバッファが作成できません。");
        return false;
    }
    // The fields of the format have to agree: 2 channels of 2 bytes make 4 bytes a frame, and
    // 22050 frames make 88200 bytes a second.
    if (!audio->SetPrimaryFormat(PRIMARY_FORMAT)) {
        ReportSoundError("CDirectSound::Init:プライマリバッファのフォーマットの設定に失敗しました。");
        return false;
    }
    if (!audio->CreateListener()) {
        ReportSoundError("CDirectSound::Init:リスナーインターフェイスが取得できません。");
        return false;
    }
    hasListener = true;
    return true;
}

// Refused until Init has got through every step, so the defaults stay in place until then.
bool CDirectSound::SetDistanceFactor(float factor) {
    if (!hasListener) return false;
    listener.distanceFactor = factor;
    return true;
}

bool CDirectSound::SetListenerPosition(float x, float y, float z) {
    if (!hasListener) return false;
    listener.position[0] = x;
    listener.position[1] = y;
    listener.position[2] = z;
    return true;
}

// Both vectors are stored as given, neither normalised nor checked for a right angle.
bool CDirectSound::SetListenerOrientation(float frontX, float frontY, float frontZ, float topX, float topY,
                                          float topZ) {
    if (!hasListener) return false;
    listener.front[0] = frontX;
    listener.front[1] = frontY;
    listener.front[2] = frontZ;
    listener.top[0] = topX;
    listener.top[1] = topY;
    listener.top[2] = topZ;
    return true;
}
