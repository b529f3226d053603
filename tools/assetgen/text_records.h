// Readable text sources of the data tables: one record per line, fields
// separated by blanks, compiled into the binary record layout of the game.
#pragma once

#include <string>
#include <vector>

#include "tools/common/file_io.h"

namespace tools {

// How one column of a text record becomes bytes.
enum class FieldKind {
    Text,     // "quoted UTF-8", written as an int length and Shift-JIS bytes
    Int,      // one int32
    Float,    // one float32
    Box,      // l,t,r,b: four int32
    Colour,   // r,g,b: three int32, each 0..255
};

struct FieldFormat {
    const char* name;
    FieldKind kind;
    double min;  // range check for numbers (each part of a box or colour)
    double max;
};

struct CompiledTable {
    Bytes bytes;
    int records = 0;
    std::string error;  // "file:line: column name: reason" when !ok
    bool ok = false;
};

// Blank lines and text after '#' are ignored; every other line must hold
// exactly the fields of `schema`.
CompiledTable CompileRecords(const std::string& sourceName, const std::string& text,
                             const std::vector<FieldFormat>& schema);

// UTF-8 to the game's Shift-JIS (code page 932); false when a character has
// no Shift-JIS form.
bool ToShiftJis(const std::string& utf8, std::string& out);

}  // namespace tools
