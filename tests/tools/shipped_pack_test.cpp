// The pack and built-in directory the build made: the 247 names in order,
// contiguous entries, and every entry restoring to a file its loader accepts.
#include <gtest/gtest.h>
#include <png.h>

#include <map>
#include <set>

#include "app/data_directory.h"
#include "tests/tools/shipped_pack.h"
#include "tools/pack/entry_format.h"

namespace {

using testing_tools::ShippedFile;
using testing_tools::ShippedPack;
using tools::Bytes;

// Checks the directory and the pack against each other, then opens the entries by type. The first
// tests work on offsets and names alone; the later ones go through Names(), pick one type each and
// restore every entry of it with ShippedFile(). Pictures are decoded in full, sounds are judged by
// their header fields, and music is walked event by event to get its length. Be32() serves the
// MIDI walk, whose lengths are stored high byte first.
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) names.push_back(g_dataDirectoryRows[i].name);
    return names;
}

TEST(ShippedPack, DirectoryHoldsThe247EntriesContiguously) {
    ASSERT_EQ(g_dataDirectoryRowCount, 247);
    std::map<tools::EntryType, int> perType;
    std::set<std::string> unique;
    // Ends are inclusive, so each entry must start one past the previous end. After the loop this
    // is the total size, which the pack must match exactly.
    int next = 0;
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) {
        const DataDirectoryRow& row = g_dataDirectoryRows[i];
        EXPECT_EQ(row.start, next) << row.name;
        EXPECT_GE(row.end, row.start) << row.name;
        next = row.end + 1;
        ++perType[tools::DetectEntryType(row.name)];
        unique.insert(row.name);
    }
    EXPECT_EQ(unique.size(), 247u);
    EXPECT_EQ(perType[tools::EntryType::Png], 203);
    EXPECT_EQ(perType[tools::EntryType::Wav], 34);
    EXPECT_EQ(perType[tools::EntryType::Midi], 5);
    EXPECT_EQ(perType[tools::EntryType::Dat], 5);
    EXPECT_EQ(ShippedPack().size(), static_cast<std::size_t>(next));
}

TEST(ShippedPack, TablesAndStagesKeepTheirKnownOffsets) {
    // The data files come first, at fixed sizes, in this order.
    const struct {
        int start, end;
        const char* name;
    } rows[] = {{0, 1900, "data\\charadata.dat"},
                {1901, 6964, "data\\atkdata.dat"},
                {6965, 9038, "data\\stage01.dat"},
                {9039, 11096, "data\\stage02.dat"},
                {11097, 13146, "data\\stage03.dat"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g_dataDirectoryRows[i].start, rows[i].start);
        EXPECT_EQ(g_dataDirectoryRows[i].end, rows[i].end);
        EXPECT_STREQ(g_dataDirectoryRows[i].name, rows[i].name);
    }
    // The order is not alphabetical: 2.png of character 01 stands before its 1.png. These samples
    // catch a shift or a re-sort between the fixed tables and the last entry.
    const std::vector<std::string> names = Names();
    EXPECT_EQ(names[5], "graphic\\chara\\01\\2.png");
    EXPECT_EQ(names[12], "graphic\\chara\\01\\1.png");
    EXPECT_EQ(names[128], "graphic\\stage\\02\\mapchip011.png");
    EXPECT_EQ(names[208], "wave\\002.wav");
    EXPECT_EQ(names[246], "midi\\003.mid");
}

TEST(ShippedPack, EveryPictureDecodesAtAPowerOfTwoSize) {
    for (const std::string& name : Names()) {
        if (tools::DetectEntryType(name) != tools::EntryType::Png) continue;
        SCOPED_TRACE(name);
        const Bytes file = ShippedFile(name).value();
        // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk, whose type name sits at
        // bytes 12 to 15 after its length.
        ASSERT_GT(file.size(), 33u);
        EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");  // right after the signature

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size())) << image.message;
        // The format must be set between the two read calls, because PNG_IMAGE_SIZE works out the
        // buffer from it.
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
        // A power of two shares no bit with the number below it: 256 & 255 is 0, while 96 & 95 is
        // 64.
        EXPECT_EQ(image.width & (image.width - 1), 0u);
        EXPECT_EQ(image.height & (image.height - 1), 0u);
        EXPECT_LE(image.width, 1024u);
        EXPECT_LE(image.height, 1024u);
        png_image_free(&image);
    }
}

TEST(ShippedPack, EverySoundIsShortEightBitMonoAt22050) {
    for (const std::string& name : Names()) {
        if (tools::DetectEntryType(name) != tools::EntryType::Wav) continue;
        SCOPED_TRACE(name);
        const Bytes file = ShippedFile(name).value();
        const Bytes entry = testing_tools::ShippedEntry(name).value();
        ASSERT_GE(file.size(), 45u);
        testing_tools::LittleEndianReader r(file);
        // Skips the four-byte RIFF tag; the next integer is the RIFF size, which leaves out the
        // first 8 bytes of the file.
        r.Int();
        EXPECT_EQ(static_cast<std::size_t>(r.Int()), file.size() - 8);
        const std::uint32_t dataLength = file[40] | (file[41] << 8) | (file[42] << 16) | (file[43] << 24);
        // The stored entry is four bytes longer than its samples, so an entry of 1004 bytes must
        // restore to a data length of 1000.
        EXPECT_EQ(dataLength, entry.size() - 4);
        EXPECT_GT(dataLength, 200u);                       // audible
        EXPECT_LT(dataLength, 22050u * 2);                 // at most two seconds
        EXPECT_EQ(file[22], 1);                            // mono
        EXPECT_EQ(file[34], 8);                            // 8 bits
    }
}

// Walks a Standard MIDI file; returns the length in ticks of its longest track.
int MidiLengthInTicks(const Bytes& f, int& ticksPerBeat, std::string& fault) {
    // The size test comes first so that the reads after it stay inside the file.
    if (f.size() < 14 || std::string(f.begin(), f.begin() + 4) != "MThd" || Be32(f, 4) != 6) {
        fault = "no MThd header";
        return 0;
    }
    const int tracks = (f[10] << 8) | f[11];
    ticksPerBeat = (f[12] << 8) | f[13];
    std::size_t at = 14;
    int longest = 0;
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > f.size() || std::string(f.begin() + at, f.begin() + at + 4) != "MTrk") {
            fault = "track " + std::to_string(t) + " missing";
            return 0;
        }
        const std::size_t end = at + 8 + Be32(f, at + 4);
        std::size_t p = at + 8;
        int tick = 0;
        bool ended = false;
        // Kept across the events of a track, since an event may leave out its status byte and
        // reuse the last one.
        std::uint8_t status = 0;
        while (p < end && !ended) {
            // Delta times hold seven bits per byte, with the high bit set on all but the last:
            // 0x83 0x60 is 3 * 128 + 96 = 480 ticks.
            int delta = 0;
            while (f[p] & 0x80) delta = (delta << 7) | (f[p++] & 0x7F);
            delta = (delta << 7) | f[p++];
            tick += delta;
            if (f[p] == 0xFF) {
                ended = f[p + 1] == 0x2F;
                // Steps over the marker, type and length bytes and then the data. End-of-track, FF
                // 2F 00, moves by exactly 3.
                p += 3 + f[p + 2];
                continue;
            }
            if (f[p] & 0x80) status = f[p++];
            // Program change and channel pressure carry one data byte, other channel messages two.
            p += ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
        }
        // Besides a missing end-of-track, this catches events that run past the declared length
        // and bytes left after the end.
        if (!ended || p != end) {
            fault = "track " + std::to_string(t) + " does not close with end-of-track";
            return 0;
        }
        // Tracks play side by side, so the longest one sets the length of the piece.
        longest = std::max(longest, tick);
        at = end;
    }
    if (at != f.size()) fault = "bytes after the last track";
    return longest;
}

TEST(ShippedPack, EveryPieceOfMusicEndsOnABarLine) {
    std::map<std::string, double> seconds;
    for (const std::string& name : Names()) {
        if (tools::DetectEntryType(name) != tools::EntryType::Midi) continue;
        SCOPED_TRACE(name);
        const Bytes file = ShippedFile(name).value();
        int ticksPerBeat = 0;
        std::string fault;
        const int ticks = MidiLengthInTicks(file, ticksPerBeat, fault);
        ASSERT_TRUE(fault.empty()) << fault;
        ASSERT_GT(ticksPerBeat, 0);
        EXPECT_GT(ticks, 0);
        // At 480 ticks per beat a bar is 1920 ticks, and the length must be a multiple of that.
        EXPECT_EQ(ticks % (4 * ticksPerBeat), 0);  // every piece is in 4/4
        // Tempo of the first track's set-tempo event.
        const Bytes tempo = {0xFF, 0x51, 0x03};
        const auto it = std::search(file.begin(), file.end(), tempo.begin(), tempo.end());
        ASSERT_NE(it, file.end());
        const std::size_t t = static_cast<std::size_t>(it - file.begin()) + 3;
        // Microseconds per beat, high byte first: 07 A1 20 is 500000, half a second. With 480
        // ticks per beat, 3840 ticks are 8 beats and so 4 seconds.
        const double micros = (file[t] << 16) | (file[t + 1] << 8) | file[t + 2];
        seconds[name] = ticks / static_cast<double>(ticksPerBeat) * micros / 1e6;
    }
    // Must precede the lookups below: operator[] would add a missing name with 0.0, which would
    // pass as a short jingle.
    ASSERT_EQ(seconds.size(), 5u);
    // The winner screen ends with its jingle: it must be short.
    EXPECT_LT(seconds["midi\\001.mid"], 6.0);
    for (const char* loop : {"midi\\000.mid", "midi\\002.mid", "midi\\003.mid", "midi\\004.mid"})
        EXPECT_GT(seconds[loop], seconds["midi\\001.mid"]) << loop;
    // A looping piece comes round again after a minute and a half at the earliest.
    for (const char* loop : {"midi\\000.mid", "midi\\002.mid", "midi\\003.mid", "midi\\004.mid"})
        EXPECT_GE(seconds[loop], 90.0) << loop;
}

}  // namespace
