// The settings file "qx2config.dat": the ten options as 40 bytes of little-endian ints.
#pragma once

// Reads the options; a value that is missing or out of its range takes that
// option's default. Nothing changes when the file does not open. A temporary
// file left by an interrupted save is removed.
void LoadConfig();
// Writes the options through a temporary file renamed over the old one, so a
// failed save leaves the stored settings as they were. False on failure,
// with one log line saying why.
bool SaveConfig();
