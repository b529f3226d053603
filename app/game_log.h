// One-line reports of bad data and fallbacks, on the standard error stream.
#pragma once

#include <string>

void WriteGameLog(const std::string& text);
