// Little-endian readers and writers shared by every binary data file.
#pragma once

#include <cstdio>
#include <memory>

// Longest text ReadString accepts; a longer length is treated as the end of the file.
constexpr int READ_STRING_MAX = 4096;

// 4 bytes, little-endian, signed; 0 when the file ends first.
int ReadInt(FILE* file);
// 4 bytes, IEEE single, little-endian; 0 when the file ends first.
float ReadFloat(FILE* file);
// An int length n, then n bytes; the text gets a terminating zero.
// Null when n <= 0, when the file ends while reading, or when n exceeds
// READ_STRING_MAX (then the file is left at its end, with its end flag set).
std::unique_ptr<char[]> ReadString(FILE* file);

// Each returns false when the bytes could not all be written.
bool WriteInt(FILE* file, int value);
bool WriteFloat(FILE* file, float value);
// The form ReadString reads: the length as an int, then the bytes without terminator.
bool WriteString(FILE* file, const char* text);
