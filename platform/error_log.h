// The log of platform failures, "./dxerror.log" in the working directory.
#pragma once

// The file has been started (truncated) in this run; later lines append.
extern bool g_errorLogStarted;

// Writes the text unchanged as one line; the first line of a run truncates the file.
void WriteErrorLog(const char* text);

// Writes prefixFormat with its "%s" replaced by the message, as one line.
// The message is copied literally, never used as a format; a prefix without
// "%s" is written followed by the message.
void WritePrefixedErrorLog(const char* prefixFormat, const char* message);
