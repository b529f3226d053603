// Little-endian readers and writers, and the angle helper.
#include "app/binary_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/safe_atan2.h"

namespace {

// An in-memory file holding the given bytes, positioned at its start.
FILE* FileWith(const std::string& bytes) {
    FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // The rewind takes the stream back from the end of the write to byte 0, and stdio needs such a
    // repositioning between writing and reading one stream.
    std::rewind(file);
    return file;
}

TEST(BinaryIoTest, ReadsLittleEndianSignedIntsAndFloats) {
    // The explicit length 12 keeps the zero bytes, where a plain literal would end at the first
    // one. The last four, 00 00 C0 3F, are 0x3FC00000, which is 1.5f.
    FILE* file = FileWith(std::string("\x01\x02\x03\x04\xFE\xFF\xFF\xFF\x00\x00\xC0\x3F", 12));
    EXPECT_EQ(ReadInt(file), 0x04030201);
    EXPECT_EQ(ReadInt(file), -2);
    EXPECT_EQ(ReadFloat(file), 1.5f);
    // Reading exactly to the last byte does not set the end flag; only the fourth ReadInt, which
    // finds nothing, sets it and gives 0.
    EXPECT_FALSE(std::feof(file));
    EXPECT_EQ(ReadInt(file), 0);  // past the end
    EXPECT_TRUE(std::feof(file));
    std::fclose(file);
}

TEST(BinaryIoTest, WritersRoundTripThroughTheReaders) {
    FILE* file = std::tmpfile();
    EXPECT_TRUE(WriteInt(file, -123456789));
    EXPECT_TRUE(WriteFloat(file, -0.75f));
    EXPECT_TRUE(WriteString(file, "ｷｬﾗ名"));
    EXPECT_TRUE(WriteString(file, ""));
    std::rewind(file);
    unsigned char first[4];
    // The first int is taken as raw bytes, so its byte order is checked without ReadInt, and the
    // stream is left at the float.
    ASSERT_EQ(std::fread(first, 1, 4, file), 4u);
    EXPECT_EQ(first[0], 0xEB);  // -123456789 = 0xF8A432EB, low byte first
    EXPECT_EQ(first[3], 0xF8);
    EXPECT_EQ(ReadFloat(file), -0.75f);
    EXPECT_STREQ(ReadString(file).get(), "ｷｬﾗ名");
    // An empty string comes back as a null pointer and not as "", so callers must check before
    // using the text.
    EXPECT_EQ(ReadString(file), nullptr);  // length 0
    EXPECT_FALSE(std::feof(file));
    std::fclose(file);
}

TEST(BinaryIoTest, StringLengthsThatReadNoText) {
    struct Case {
        const char* what;
        std::string bytes;
        long positionAfter;  // -1: the file must be at its end
    };
    const Case cases[] = {
        {"zero length reads only the length", std::string("\0\0\0\0XYZW", 8), 4},
        {"negative length reads only the length", std::string("\xFF\xFF\xFF\xFFXYZW", 8), 4},
        {"huge length is the end of the file", std::string("\xFF\xFF\xFF\x7FXYZW", 8), -1},
        {"text cut short by the end", std::string("\x08\0\0\0XYZ", 7), -1},
        {"length cut short by the end", std::string("\x08\0", 2), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* file = FileWith(c.bytes);
        EXPECT_EQ(ReadString(file), nullptr);
        // After a length of zero or below, the position must be 4, just behind the length, so
        // whatever follows in the file can still be read.
        if (c.positionAfter < 0)
            EXPECT_TRUE(std::feof(file));
        else
            EXPECT_EQ(std::ftell(file), c.positionAfter);
        std::fclose(file);
    }
}

TEST(SafeAtan2Test, ZeroXGivesQuarterTurnsAndOtherwiseAtan2) {
    // The arguments are y, then x. With x at 0 a positive y gives a quarter turn up and anything
    // else a quarter turn down, even (0, 0), where the standard atan2 gives 0.
    EXPECT_EQ(SafeAtan2(0, 0), -1.5707964f);
    EXPECT_EQ(SafeAtan2(1, 0), 1.5707964f);
    EXPECT_EQ(SafeAtan2(-3, 0), -1.5707964f);
    EXPECT_FLOAT_EQ(SafeAtan2(0, -1), 3.1415927f);
    EXPECT_FLOAT_EQ(SafeAtan2(1, 1), 0.7853982f);
}

}  // namespace
