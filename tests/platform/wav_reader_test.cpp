// The WAV reader: chunk search, format and data, and a table of broken files.
#include "platform/wav_reader.h"

#include "app/work_dir_fixture.h"
#include "platform/wav_bytes.h"

namespace {

using namespace wav_bytes;

// Each test writes its wave files with WriteWholeFile and opens them through a fresh CWaveReader,
// then checks the format, the sizes and the samples it hands out. The builders that make the file
// bytes also give the expected samples. A reader that refused a file and one that was closed must
// look alike from outside: Read fails and the data size is 0.
class WavReaderTest : public WorkDirTest {};

TEST_F(WavReaderTest, ReadsFormatAndExactlyTheSoundData) {
    // 101 is odd, so RIFF puts a pad byte after the samples; the reported size must stay 101, not
    // 102.
    WriteWholeFile("a.wav", Wave(101));
    CWaveReader reader;
    ASSERT_TRUE(reader.Open("a.wav"));
    host::WaveFormat format;
    ASSERT_TRUE(reader.GetFormat(&format));
    EXPECT_EQ(format.formatTag, 1);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samplesPerSec, 22050u);
    EXPECT_EQ(format.avgBytesPerSec, 22050u);
    EXPECT_EQ(format.blockAlign, 1);
    EXPECT_EQ(format.bitsPerSample, 8);
    ASSERT_EQ(reader.GetDataSize(), 101);
    std::string data(101, '\0');
    EXPECT_TRUE(reader.Read(data.data(), 101));
    EXPECT_EQ(data, Samples(101));
    char more[2];
    EXPECT_FALSE(reader.Read(more, 2));  // only the pad byte remains
    EXPECT_TRUE(reader.Close());
    EXPECT_FALSE(reader.Read(more, 1));
    EXPECT_EQ(reader.GetDataSize(), 0);
}

TEST_F(WavReaderTest, FindsChunksWhereverTheyLieInTheRiffChunk) {
    const std::string format = Chunk("fmt ", PcmFormat(2, 44100, 16));
    const std::string data = Chunk("data", Samples(8));
    // "INFOodd" is 7 bytes, so the search must step 8 past that chunk's header; stepping 7 would
    // land on the pad byte and miss the format.
    const std::string layouts[] = {
        Riff("WAVE", Chunk("LIST", "INFOodd") + format + data),     // odd-sized chunk first
        Riff("WAVE", data + Chunk("fact", U32(8)) + format),        // data before the format
        Riff("WAVE", Chunk("fmt ", PcmFormat(2, 44100, 16) + U16(0)) + data),  // 18-byte format
    };
    for (const std::string& bytes : layouts) {
        WriteWholeFile("a.wav", bytes);
        CWaveReader reader;
        ASSERT_TRUE(reader.Open("a.wav"));
        host::WaveFormat got;
        reader.GetFormat(&got);
        EXPECT_EQ(got.channels, 2);
        EXPECT_EQ(got.bitsPerSample, 16);
        EXPECT_EQ(reader.GetDataSize(), 8);
        std::string samples(8, '\0');
        EXPECT_TRUE(reader.Read(samples.data(), 8));
        EXPECT_EQ(samples, Samples(8));
    }
}

TEST_F(WavReaderTest, ADataChunkLongerThanTheFileStatesItsSizeButHoldsOnlyWhatTheFileHas) {
    std::string bytes = Wave(40);
    // 40 is even, so no pad follows, and the size field is the 4 bytes just before the samples, at
    // size - 44. The new value still fits a signed 32-bit int.
    bytes.replace(bytes.size() - 40 - 4, 4, U32(0x7FFFFFF0));  // the data chunk's size
    WriteWholeFile("a.wav", bytes);
    CWaveReader reader;
    ASSERT_TRUE(reader.Open("a.wav"));
    EXPECT_EQ(reader.GetDataSize(), 0x7FFFFFF0);
    EXPECT_EQ(reader.GetHeldDataSize(), 40);
    std::string data(40, '\0');
    EXPECT_TRUE(reader.Read(data.data(), 40));
    EXPECT_FALSE(reader.Read(data.data(), 1));
}

TEST_F(WavReaderTest, BrokenFilesAreRefusedAndLeaveTheReaderClosed) {
    for (const BrokenFile& broken : BrokenFiles()) {
        SCOPED_TRACE(broken.what);
        WriteWholeFile("broken.wav", broken.bytes);
        // A new reader for each case, so nothing left from an earlier file can sway the result.
        CWaveReader reader;
        EXPECT_FALSE(reader.Open("broken.wav"));
        host::WaveFormat format;
        EXPECT_FALSE(reader.GetFormat(&format));
        EXPECT_EQ(reader.GetDataSize(), 0);
        char byte;
        EXPECT_FALSE(reader.Read(&byte, 1));
    }
    CWaveReader reader;
    EXPECT_FALSE(reader.Open("missing.wav"));
    EXPECT_FALSE(reader.Open(nullptr));
}

TEST_F(WavReaderTest, OpeningAgainClosesTheFirstFile) {
    WriteWholeFile("a.wav", Wave(4));
    WriteWholeFile("b.wav", Wave(6));
    CWaveReader reader;
    ASSERT_TRUE(reader.Open("a.wav"));
    // The lengths differ, 4 and 6, so the size tells which file the reader now answers for.
    ASSERT_TRUE(reader.Open("b.wav"));
    EXPECT_EQ(reader.GetDataSize(), 6);
}

}  // namespace
