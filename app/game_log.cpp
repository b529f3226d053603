// One-line reports of bad data and fallbacks, on the standard error stream.
#include "app/game_log.h"

#include <cstdio>

void WriteGameLog(const std::string& text) { std::fprintf(stderr, "quorvenix2: %s\n", text.c_str()); }
