// The pack builder: entries stripped of exactly what the game restores, laid
// end to end, and every file that the templates could not restore refused.
#include "tools/pack/pack_builder.h"

#include <gtest/gtest.h>

#include <map>

#include "tools/pack/entry_format.h"

namespace {

using tools::Bytes;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Lowest byte first, as RIFF stores its numbers: 16 becomes 10 00 00 00 in hex.
Bytes Le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A PNG's outside as the game restores it; the inside need not decode here.
Bytes PngFile(std::uint8_t widthHigh = 0) {
    // The signature, chunk length and IHDR tag take bytes 0 to 15, so the big-endian width sits at
    // 16 to 19. An entry starts at byte 18, which drops the upper half of the width; it can be
    // restored only if it is zero. With widthHigh 1 the width is 65536 + 64 = 65600, which no
    // longer fits.
    return Concat({{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13}, Text("IHDR"), {0, widthHigh, 0, 64},
                   {0, 0, 0, 32, 8, 6, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD}, Text("IDATxyz"),
                   {0, 0, 0, 0}, Text("IEND"), {0xAE, 0x42, 0x60, 0x82}});
}

// A WAV file with a 16-byte fmt chunk right before the data chunk.
Bytes WavFile(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::size_t samples,
              int riffSizeError = 0) {
    const Bytes data(samples, 0x80);
    // RIFF counts the file without its first 8 bytes: a 44-byte head and 5 samples make 49 bytes,
    // so the field holds 41. A nonzero riffSizeError spoils this field alone and leaves the rest
    // of the file well formed.
    const std::uint32_t riff = static_cast<std::uint32_t>(36 + samples + riffSizeError);
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    // The fmt chunk ends at byte 36 and the data tag at byte 40, where the kept part begins with
    // the data length.
    return Concat({Text("RIFF"), Le32(riff), Text("WAVEfmt "), Le32(16), {1, 0},
                   {static_cast<std::uint8_t>(channels), 0}, Le32(rate), Le32(rate * align),
                   {static_cast<std::uint8_t>(align), 0}, {static_cast<std::uint8_t>(bits), 0}, Text("data"),
                   Le32(static_cast<std::uint32_t>(samples)), data});
}

Bytes MidiFile() {
    // The header is 14 bytes long, with its length field in bytes 4 to 7. The track holds nothing
    // but an end-of-track event, 4 bytes with its delta time.
    return Concat({Text("MThd"), {0, 0, 0, 6, 0, 1, 0, 1, 0x01, 0xE0}, Text("MTrk"), {0, 0, 0, 4, 0, 0xFF, 0x2F, 0}});
}

tools::PackResult Build(const std::map<std::string, Bytes>& files, const std::vector<std::string>& names) {
    return tools::BuildPack(names, [&](const std::string& name) -> std::optional<Bytes> {
        auto it = files.find(name);
        // A name without a file gives nullopt, which keeps a missing file distinct from one that
        // exists but is empty.
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
}

Bytes Slice(const Bytes& b, std::size_t from, std::size_t to) { return Bytes(b.begin() + from, b.begin() + to); }

TEST(PackBuilder, StripsWhatTheTemplatesRestoreAndLaysEntriesEndToEnd) {
    const Bytes dat = Text("table bytes");
    const Bytes png = PngFile();
    const Bytes wav = WavFile(1, 22050, 8, 5);
    const Bytes mid = MidiFile();
    const std::map<std::string, Bytes> files = {
        {"data\\t.dat", dat}, {"graphic\\p.png", png}, {"wave\\000.wav", wav}, {"midi\\000.mid", mid}};
    const std::vector<std::string> names = {"data\\t.dat", "graphic\\p.png", "wave\\000.wav", "midi\\000.mid"};

    // The entries come to 11, 22, 9 and 17 bytes, so the rows should run 0 to 10, 11 to 32, 33 to
    // 41 and 42 to 58.
    const tools::PackResult r = Build(files, names);
    ASSERT_TRUE(r.ok) << r.error;

    // Expected entries: DAT whole; PNG from byte 18 to before the 12-byte IEND;
    // WAV after its 40-byte head (from the data length); MIDI from byte 9.
    const std::vector<Bytes> expected = {dat, Slice(png, 18, png.size() - 12), Slice(wav, 40, wav.size()),
                                         Slice(mid, 9, mid.size())};
    // Stops the test here on a wrong count, since the loop indexes four rows.
    ASSERT_EQ(r.rows.size(), 4u);
    int next = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(r.rows[i].name, names[i]);
        EXPECT_EQ(r.rows[i].start, next);
        EXPECT_EQ(Slice(r.pack, r.rows[i].start, r.rows[i].end + 1), expected[i]);
        // What the game puts back around the entry is the file itself.
        EXPECT_EQ(tools::RestoreFromPack(tools::DetectEntryType(names[i]), expected[i]), files.at(names[i]));
        // A row's end is its last byte, not one past it, hence the + 1 here and in the slice
        // above.
        next = r.rows[i].end + 1;
    }
    // After the last row next is 59; equality with the pack's size shows that no stray bytes
    // follow the last entry.
    EXPECT_EQ(static_cast<std::size_t>(next), r.pack.size());
}

TEST(PackBuilder, RefusesFilesTheTemplatesCannotRestore) {
    Bytes badIend = PngFile();
    // Flipping one bit of the last checksum byte is enough to make the ending differ from the
    // fixed one.
    badIend[badIend.size() - 1] ^= 1;
    Bytes badSignature = PngFile();
    badSignature[1] = 'Q';
    Bytes wavWithExtraChunk = WavFile(1, 22050, 8, 4);
    // Byte 36 lies between the end of fmt and the data tag, so the empty LIST chunk pushes the
    // data tag from 36 to 44.
    wavWithExtraChunk.insert(wavWithExtraChunk.begin() + 36, {'L', 'I', 'S', 'T', 0, 0, 0, 0});
    Bytes midiLongHeader = MidiFile();
    // Byte 7 is the low byte of the big-endian header length, which turns 6 into 8.
    midiLongHeader[7] = 8;

    const struct {
        const char* what;
        std::string name;
        Bytes file;
    } cases[] = {
        {"PNG 65536 or more wide", "a.png", PngFile(1)},
        {"PNG with another signature", "a.png", badSignature},
        {"PNG without the standard IEND", "a.png", badIend},
        {"16-bit WAV", "a.wav", WavFile(1, 22050, 16, 4)},
        {"stereo WAV", "a.wav", WavFile(2, 22050, 8, 4)},
        {"WAV at 44100 Hz", "a.wav", WavFile(1, 44100, 8, 4)},
        {"WAV with a wrong RIFF size", "a.wav", WavFile(1, 22050, 8, 4, 2)},
        {"WAV with a chunk between fmt and data", "a.wav", wavWithExtraChunk},
        {"MIDI header longer than 6", "a.mid", midiLongHeader},
        {"empty DAT", "a.dat", {}},
        {"name of no known type", "a.txt", Text("x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A good file goes first, so the case also shows that one bad file fails the whole build
        // and that the error names the bad one.
        const tools::PackResult r = Build({{"ok.dat", Text("fine")}, {c.name, c.file}}, {"ok.dat", c.name});
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.name), std::string::npos) << r.error;
    }
}

TEST(PackBuilder, RefusesMissingAndTwiceListedNames) {
    const std::map<std::string, Bytes> files = {{"a.dat", Text("a")}};
    // The list asks for b.dat, which the map does not hold.
    EXPECT_FALSE(Build(files, {"a.dat", "b.dat"}).ok);
    // The file itself is fine; it is the repeated name in the list that must be refused.
    const tools::PackResult twice = Build(files, {"a.dat", "a.dat"});
    EXPECT_FALSE(twice.ok);
    EXPECT_NE(twice.error.find("twice"), std::string::npos);
}

TEST(PackBuilder, DirectorySourceReadsBackToTheSameRows) {
    // The rows are picked for their edges: a one-byte entry whose start equals its end, and names
    // with quotes and backslashes, which must be escaped in the C++ source and come back
    // unchanged.
    const std::vector<tools::PackRow> rows = {
        {0, 1900, "data\\charadata.dat"}, {1901, 1901, "odd \"quoted\" name"}, {1902, 99999, "graphic\\a\\b.png"}};
    const std::string source = tools::WriteDirectorySource(rows);
    EXPECT_NE(source.find("#include \"app/data_directory.h\""), std::string::npos);
    EXPECT_NE(source.find("g_dataDirectoryRowCount = 3;"), std::string::npos);
    EXPECT_EQ(tools::ParseDirectorySource(source), rows);
    // The first 24 characters stop inside the first name, so this checks the order of the fields
    // and that the listing leaves the backslash single.
    EXPECT_EQ(tools::FormatDirectoryListing(rows).substr(0, 24), "0 1900 data\\charadata.da");
    // Source without a directory must give no value, not an empty list of rows.
    EXPECT_FALSE(tools::ParseDirectorySource("int x;").has_value());
}

}  // namespace
