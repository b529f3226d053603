// The character and attack tables ("data\charadata.dat", "data\atkdata.dat")
// compiled from their text sources.
#pragma once

#include <string>

#include "tools/assetgen/text_records.h"

namespace tools {

constexpr int kCharacterCount = 8;
constexpr int kAttackCount = 35;  // attack numbers 0..34 are in use

CompiledTable CompileCharacterTable(const std::string& sourceName, const std::string& text);
// bodyY of every record of a compiled character table.
std::vector<int> CharacterBodyHeights(const Bytes& table);

CompiledTable CompileAttackTable(const std::string& sourceName, const std::string& text);

}  // namespace tools
