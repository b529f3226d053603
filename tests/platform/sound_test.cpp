// The sound object and its buffers over the recording device: every failing
// step's log line, loading through the packed data file's paths, playing,
// loss and refill, and the 3D parameters.
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/data_file.h"
#include "host/fake/fake_audio.h"
#include "platform/direct_sound.h"
#include "platform/platform_log_fixture.h"
#include "platform/sound_buffer.h"
#include "platform/wav_bytes.h"

namespace {

using host::FakeAudio;
using namespace wav_bytes;

// Tests the sound device object and its buffers against a recording audio device. CreateSound
// opens the device, DSBufferCreate sizes a buffer from a wav file and fills it through Load, and
// Play restores and rewinds it before starting. Buffers belong to the device, so they vanish with
// it even while the sound objects live on. Wav files are written fresh by the tests, and
// g_dataExtractor being null shows that a borrowed path was returned.
const std::string P = "DirectSound エラー : ";
constexpr const char* NAME = "wave\\001.wav";  // the loose file wave/001.wav

class SoundTest : public PlatformLogTest {
protected:
    void SetUp() override {
        PlatformLogTest::SetUp();
        std::filesystem::create_directory("wave");
        host::SetAudio(&fake);
    }
    // The sound goes before its device, and the device before the log's working directory.
    void TearDown() override {
        ReleaseSound();
        host::SetAudio(nullptr);
        PlatformLogTest::TearDown();
    }
    void WriteSound(int samples) { WriteWholeFile("wave/001.wav", Wave(samples)); }
    // Meant for tests with a single sound: it needs one existing buffer, and the reference is
    // fetched anew at each use.
    FakeAudio::Buffer& OnlyBuffer() {
        EXPECT_EQ(fake.buffers.size(), 1u);
        return fake.buffers.begin()->second;
    }

    FakeAudio fake;
};

// A device step to break and the one line it must log.
struct DeviceFailure {
    host::FakeAudioStep step;
    const char* line;
};

// All five failures leave an object that can still be called. The device counts as present unless
// opening it was the step that failed, so the later steps keep it.
TEST_F(SoundTest, EachFailingDeviceStepWritesItsOneLine) {
    const DeviceFailure cases[] = {
        {host::FAKE_AUDIO_OPEN_DEVICE, "CDirectSound::Init:DirectSoundオブジェクトが作成できません。"},
        {host::FAKE_AUDIO_COOPERATIVE_LEVEL, "CDirectSound::Init:協調レベルの設定に失敗しました。"},
        {host::FAKE_AUDIO_PRIMARY_BUFFER, "CDirectSound::Init:プライマリバッファが作成できません。"},
        {host::FAKE_AUDIO_PRIMARY_FORMAT, "CDirectSound::Init:プライマリバッファのフォーマットの設定に失敗しました。"},
        {host::FAKE_AUDIO_LISTENER, "CDirectSound::Init:リスナーインターフェイスが取得できません。"},
    };
    for (const DeviceFailure& c : cases) {
        SCOPED_TRACE(c.line);
        g_errorLogStarted = false;
        fake = FakeAudio();
        fake.Fail(c.step);
        EXPECT_FALSE(CreateSound(nullptr));
        EXPECT_EQ(LogLines(), std::vector<std::string>{P + c.line});
        // Without a listener the battle's settings are refused, not lost in a crash.
        EXPECT_FALSE(g_directSound->SetListenerPosition(1, 2, 3));
        EXPECT_EQ(g_directSound->HasDevice(), c.step != host::FAKE_AUDIO_OPEN_DEVICE);
    }
}

// The format's fields depend on each other: two channels of 16 bits make a block of 4 bytes, and
// 22050 blocks a second make 88200 bytes.
TEST_F(SoundTest, AWorkingDeviceAsksForTheMixingFormatAndKeepsTheListener) {
    ASSERT_TRUE(CreateSound(nullptr));
    EXPECT_EQ(fake.primaryFormat.channels, 2);
    EXPECT_EQ(fake.primaryFormat.samplesPerSec, 22050u);
    EXPECT_EQ(fake.primaryFormat.bitsPerSample, 16);
    EXPECT_EQ(fake.primaryFormat.blockAlign, 4);
    EXPECT_EQ(fake.primaryFormat.avgBytesPerSec, 88200u);
    EXPECT_TRUE(g_directSound->SetDistanceFactor(1.0f));
    EXPECT_TRUE(g_directSound->SetListenerOrientation(0, 0, 0, 0, 0, 1));
    EXPECT_TRUE(g_directSound->SetListenerPosition(320, 240, -500));
    // Index 2 is z in both vectors: the position was set to 320, 240, -500 and the top vector to
    // 0, 0, 1.
    EXPECT_EQ(g_directSound->GetListener().position[2], -500);
    EXPECT_EQ(g_directSound->GetListener().top[2], 1);
    ReleaseSound();
    EXPECT_FALSE(fake.deviceOpen);
}

// The buffer takes its format from the file, 8 bits here, and not from the 16-bit mixing format of
// the device.
TEST_F(SoundTest, ABufferIsMadeAndFilledFromTheWavFileAndThePathIsReleased) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(300);
    CDSBuffer sound;
    ASSERT_TRUE(sound.DSBufferCreate(NAME));
    EXPECT_TRUE(sound.IsLoaded());
    EXPECT_EQ(g_dataExtractor, nullptr);
    FakeAudio::Buffer& b = OnlyBuffer();
    EXPECT_EQ(b.format.bitsPerSample, 8);
    EXPECT_EQ(b.format.samplesPerSec, 22050u);
    EXPECT_EQ(b.written, 300);
    EXPECT_EQ(std::string(b.memory.begin(), b.memory.end()), Samples(300));
    EXPECT_FALSE(b.with3D);

    // A second creation on the loaded buffer is refused and changes nothing.
    WriteSound(50);
    EXPECT_FALSE(sound.DSBufferCreate(NAME));
    EXPECT_EQ(OnlyBuffer().written, 300);
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "");
}

// Covers two states: first a sound object exists without a device, then after ReleaseSound the
// object is gone as well.
TEST_F(SoundTest, WithoutADeviceNothingIsMadeAndNothingPlays) {
    fake.Fail(host::FAKE_AUDIO_OPEN_DEVICE);
    CreateSound(nullptr);
    WriteSound(10);
    CDSBuffer sound;
    EXPECT_FALSE(sound.DSBufferCreate(NAME));
    EXPECT_FALSE(sound.Play(false));
    EXPECT_TRUE(fake.buffers.empty());
    ReleaseSound();
    CDS3DBuffer sound3D;
    EXPECT_FALSE(sound3D.DSBufferCreate(NAME));
}

// A file that cannot be parsed fails before a buffer is made, so the log has the creation line
// alone and none from Load.
TEST_F(SoundTest, BrokenWavFilesAreRefusedWithTheCreationLineAndNothingIsFilled) {
    ASSERT_TRUE(CreateSound(nullptr));
    std::vector<BrokenFile> broken = BrokenFiles();
    // Well formed, but there is nothing to play; it is refused like the damaged files, since a
    // buffer needs a size above zero.
    broken.push_back({"a data chunk of no bytes", Riff("WAVE", Chunk("fmt ", PcmFormat()) + Chunk("data", ""))});
    for (const BrokenFile& file : broken) {
        SCOPED_TRACE(file.what);
        g_errorLogStarted = false;
        WriteWholeFile("wave/001.wav", file.bytes);
        CDSBuffer sound;
        EXPECT_FALSE(sound.DSBufferCreate(NAME));
        EXPECT_EQ(LogLines(), std::vector<std::string>{P + "CDSBuffer::DSBufferCreate:セカンダリバッファが作成できません。"});
        EXPECT_TRUE(fake.buffers.empty());
        EXPECT_EQ(g_dataExtractor, nullptr);
        // A sound that was never created must refuse to play.
        EXPECT_FALSE(sound.Play(false));
    }
}

// One line per failed load, in call order. The 3D buffer writes its own class name and Create in
// the line, although the method called is DSBufferCreate.
TEST_F(SoundTest, MissingFilesAndNullPathsAreFailedLoads) {
    ASSERT_TRUE(CreateSound(nullptr));
    CDSBuffer missing, unnamed;
    CDS3DBuffer missing3D;
    EXPECT_FALSE(missing.DSBufferCreate("wave\\999.wav"));
    EXPECT_FALSE(unnamed.DSBufferCreate(nullptr));
    EXPECT_FALSE(missing3D.DSBufferCreate("wave\\3d_999.wav"));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{P + "CDSBuffer::DSBufferCreate:セカンダリバッファが作成できません。",
                                                   P + "CDSBuffer::DSBufferCreate:セカンダリバッファが作成できません。",
                                                   P + "CDS3DBuffer::Create:セカンダリバッファが作成できません。"}));
    EXPECT_EQ(g_dataExtractor, nullptr);
}

// Only one data path can be out at a time, so the stray one makes this sound's own path come back
// null.
TEST_F(SoundTest, ANullPathWhileAnotherEntryIsOutIsAFailedLoad) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(10);
    ASSERT_NE(ResolveDataPath("data\\charadata.dat"), nullptr);  // left out by someone else
    CDSBuffer sound;
    EXPECT_FALSE(sound.DSBufferCreate(NAME));
    EXPECT_EQ(LogLines(), std::vector<std::string>{P + "CDSBuffer::DSBufferCreate:セカンダリバッファが作成できません。"});
    EXPECT_TRUE(fake.buffers.empty());
    // The stray entry was released with the failed load, so the next one works.
    EXPECT_TRUE(sound.DSBufferCreate(NAME));
}

// A step of making or filling a buffer to break, with its line.
struct BufferFailure {
    host::FakeAudioStep step;
    const char* line;
    // Whether the device still holds a buffer after the failure: true for locking and unlocking,
    // which come after creation.
    bool bufferMade;
};

// A buffer that exists but was not filled must not count as loaded, or a later creation would be
// refused and the sound would stay silent.
TEST_F(SoundTest, EachFailingBufferStepWritesItsLineAndLeavesTheSoundUnloaded) {
    const BufferFailure cases[] = {
        {host::FAKE_AUDIO_CREATE_BUFFER, "CDSBuffer::DSBufferCreate:セカンダリバッファが作成できません。", false},
        {host::FAKE_AUDIO_LOCK, "CDSBuffer::Load:セカンダリバッファがロックできません。", true},
        {host::FAKE_AUDIO_UNLOCK, "CDSBuffer::Load:セカンダリバッファのロック解除ができません。", true},
    };
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(10);
    for (const BufferFailure& c : cases) {
        SCOPED_TRACE(c.line);
        g_errorLogStarted = false;
        fake.Fail(c.step);
        {
            // Scoped to one case, so its buffer is destroyed before the next case counts buffers.
            CDSBuffer sound;
            EXPECT_FALSE(sound.DSBufferCreate(NAME));
            EXPECT_FALSE(sound.IsLoaded());
            EXPECT_EQ(LogLines(), std::vector<std::string>{P + c.line});
            EXPECT_EQ(fake.buffers.size(), c.bufferMade ? 1u : 0u);
            EXPECT_EQ(g_dataExtractor, nullptr);
            // Once the step works again the sound is made afresh.
            fake.Fail(c.step, false);
            EXPECT_TRUE(sound.DSBufferCreate(NAME));
            // One, not two: the unfilled buffer left by a lock or unlock failure was replaced and
            // not kept beside the new one.
            EXPECT_EQ(fake.buffers.size(), 1u);
        }
    }
}

// The size is fixed at creation, 10 bytes here. Loading 20 is refused, and a file that has
// vanished counts as a size of 0; the log line ends with the size in question.
TEST_F(SoundTest, AFileThatNoLongerFitsItsBufferIsNotStored) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(10);
    CDSBuffer sound;
    ASSERT_TRUE(sound.DSBufferCreate(NAME));
    WriteSound(20);
    EXPECT_FALSE(sound.Load(NAME));
    std::filesystem::remove("wave/001.wav");
    EXPECT_FALSE(sound.Load(NAME));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{P + "CDSBuffer::Load:バッファにウェーブデータを格納できません。 20",
                                                   P + "CDSBuffer::Load:バッファにウェーブデータを格納できません。 0"}));
    // The refused loads stored nothing, so the count is 0 and not the 10 of the creation.
    EXPECT_EQ(OnlyBuffer().written, 0);
}

// A size claimed in the data chunk's header and the line it leads to.
struct CutSound {
    std::uint32_t statedSize;
    const char* line;
};

// The buffer is sized by the bytes really present, 300, so a header claiming nearly 2 GB cannot
// cause a huge allocation. Load then compares the claimed size with the buffer and refuses.
TEST_F(SoundTest, ASoundWhoseDataIsCutShortIsRefusedAndItsBufferIsNoLargerThanTheFile) {
    ASSERT_TRUE(CreateSound(nullptr));
    const CutSound cases[] = {
        {310, "CDSBuffer::Load:バッファにウェーブデータを格納できません。 310"},
        {0x7FFFFFF0, "CDSBuffer::Load:バッファにウェーブデータを格納できません。 2147483632"},
    };
    for (const CutSound& c : cases) {
        SCOPED_TRACE(c.statedSize);
        g_errorLogStarted = false;
        std::string bytes = Wave(300);
        // The 300 samples end the file and their size field is the 4 bytes before them, so the
        // field starts 304 bytes from the end.
        bytes.replace(bytes.size() - 300 - 4, 4, U32(c.statedSize));  // the data chunk's size
        WriteWholeFile("wave/001.wav", bytes);
        CDSBuffer sound;
        EXPECT_FALSE(sound.DSBufferCreate(NAME));
        EXPECT_FALSE(sound.IsLoaded());
        EXPECT_EQ(LogLines(), std::vector<std::string>{P + c.line});
        EXPECT_EQ(OnlyBuffer().memory.size(), 300u);
        EXPECT_EQ(g_dataExtractor, nullptr);
    }
}

// Play stops and rewinds the buffer before starting it, even while it sounds, and the loop flag
// follows the latest call.
TEST_F(SoundTest, PlayingRewindsFirstSoASoundingBufferRestarts) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(10);
    CDSBuffer sound;
    EXPECT_FALSE(sound.Play(false));  // not loaded yet
    EXPECT_FALSE(sound.Rewind());
    ASSERT_TRUE(sound.DSBufferCreate(NAME));
    ASSERT_TRUE(sound.Play(true));
    EXPECT_TRUE(OnlyBuffer().looping);
    // Remembered because the first Play has already stopped the buffer once.
    const int stops = fake.stops;
    ASSERT_TRUE(sound.Play(false));  // still sounding
    EXPECT_EQ(fake.stops, stops + 1);
    EXPECT_FALSE(OnlyBuffer().looping);
    EXPECT_EQ(fake.played.size(), 2u);
    // A plain sound is played at full gain in the centre.
    EXPECT_EQ(OnlyBuffer().placement.gain, 1.0f);
    EXPECT_EQ(OnlyBuffer().placement.pan, 0.0f);
}

// To overlap with itself a sound needs several objects, each with a buffer of its own, since
// playing one object again restarts it.
TEST_F(SoundTest, InstancesOfOneSoundOverlapAndOnlyTheReplayedOneRestarts) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(10);
    CDSBuffer instances[2];
    for (CDSBuffer& instance : instances) ASSERT_TRUE(instance.DSBufferCreate(NAME));
    ASSERT_EQ(fake.buffers.size(), 2u);
    // The buffers are told apart by their keys in the fake, and the list of stops below confirms
    // which object owns which.
    const int first = fake.buffers.begin()->first;
    const int second = std::next(fake.buffers.begin())->first;
    instances[0].Play(false);
    instances[1].Play(false);
    EXPECT_TRUE(fake.buffers[first].playing);  // the second did not cut the first
    EXPECT_TRUE(fake.buffers[second].playing);
    instances[0].Play(false);
    // Each play rewinds its own buffer and no other.
    EXPECT_EQ(fake.stopped, (std::vector<int>{first, second, first}));
    EXPECT_TRUE(fake.buffers[first].playing);
    EXPECT_TRUE(fake.buffers[second].playing);
}

// The memory of a lost buffer cannot be relied on, so restoring it is not enough: Play also reads
// the file again, which is why the full 64 samples are checked.
TEST_F(SoundTest, ALostBufferIsRestoredAndRefilledWhenPlayed) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(64);
    CDSBuffer sound;
    ASSERT_TRUE(sound.DSBufferCreate(NAME));
    OnlyBuffer().lost = true;
    ASSERT_TRUE(sound.Play(false));
    EXPECT_FALSE(OnlyBuffer().lost);
    EXPECT_EQ(OnlyBuffer().written, 64);
    EXPECT_EQ(std::string(OnlyBuffer().memory.begin(), OnlyBuffer().memory.end()), Samples(64));
    EXPECT_EQ(g_dataExtractor, nullptr);

    // If restoring fails, Play must give up instead of starting a buffer whose content is gone.
    fake.Fail(host::FAKE_AUDIO_RESTORE);
    OnlyBuffer().lost = true;
    EXPECT_FALSE(sound.Play(false));
    EXPECT_FALSE(sound.RestoreIfLost());
}

// The parameters are stored and can be read back, but they do not shape what is heard. The source
// stands 1220 units to the left of the listener and is still played centred at full gain.
TEST_F(SoundTest, ThreeDBufferKeepsItsParametersAndIsHeardCentredAtFullVolume) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteWholeFile("wave/3d_004.wav", Wave(16));
    CDS3DBuffer sound;
    ASSERT_TRUE(sound.DSBufferCreate("wave\\3d_004.wav"));
    EXPECT_TRUE(OnlyBuffer().with3D);
    EXPECT_TRUE(sound.SetMinDistance(0));
    EXPECT_TRUE(sound.SetMaxDistance(1000));
    // Angles are cut to whole degrees, not rounded: 10.9 becomes 10.
    EXPECT_TRUE(sound.SetConeAngles(10.9f, 30.2f));
    EXPECT_TRUE(sound.SetConeOrientation(0, 0, -1));
    // A volume of 0 to 1 is turned into DirectSound's scale, where 0 is full volume: 0.5 gives
    // -5000 and 1.0 gives 0.
    EXPECT_TRUE(sound.SetConeOutsideVolume(0.5f));
    EXPECT_TRUE(sound.SetPosition(-900, 50, 0));
    EXPECT_TRUE(sound.SetVelocity(3, 0, 0));
    const Sound3DSource& s = sound.GetSource();
    EXPECT_EQ(s.coneInsideDegrees, 10);
    EXPECT_EQ(s.coneOutsideDegrees, 30);
    EXPECT_EQ(s.coneOutsideVolume, -5000);
    EXPECT_EQ(s.maxDistance, 1000);
    EXPECT_EQ(s.position[0], -900);
    EXPECT_EQ(s.velocity[0], 3);
    EXPECT_TRUE(sound.SetConeOutsideVolume(1.0f));
    EXPECT_EQ(sound.GetSource().coneOutsideVolume, 0);

    g_directSound->SetListenerPosition(320, 240, -100);
    ASSERT_TRUE(sound.Play(false));
    EXPECT_EQ(OnlyBuffer().placement.gain, 1.0f);
    EXPECT_EQ(OnlyBuffer().placement.pan, 0.0f);
}

// Two failures of different weight: without a buffer the creation fails, but without the 3D
// interface it succeeds and just the placement calls are refused.
TEST_F(SoundTest, ThreeDBufferFailures) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(16);
    fake.Fail(host::FAKE_AUDIO_CREATE_BUFFER);
    CDS3DBuffer unmade;
    EXPECT_FALSE(unmade.DSBufferCreate(NAME));
    fake.Fail(host::FAKE_AUDIO_CREATE_BUFFER, false);

    // Without its 3D interface the sound still loads and plays, unplaced.
    fake.Fail(host::FAKE_AUDIO_3D_INTERFACE);
    CDS3DBuffer flat;
    EXPECT_TRUE(flat.DSBufferCreate(NAME));
    EXPECT_FALSE(flat.SetPosition(1, 2, 3));
    EXPECT_FALSE(flat.SetConeAngles(10, 30));
    EXPECT_TRUE(flat.Play(false));
    // Two lines in all: the refused placement calls add none.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{P + "CDS3DBuffer::Create:セカンダリバッファが作成できません。",
                                                   P + "CDS3DBuffer::Create:3Dサウンドインターフェイスが取得できません。"}));
    EXPECT_EQ(g_dataExtractor, nullptr);
}

// Releasing the device destroys the buffers while the sound object still exists. Play must notice
// this and return false, and the object's destructor runs afterwards without a device.
TEST_F(SoundTest, BuffersOutlivingTheDeviceAreHarmless) {
    ASSERT_TRUE(CreateSound(nullptr));
    WriteSound(8);
    CDSBuffer sound;
    ASSERT_TRUE(sound.DSBufferCreate(NAME));
    ReleaseSound();
    EXPECT_TRUE(fake.buffers.empty());
    EXPECT_FALSE(sound.Play(false));
}

}  // namespace
