// The log of platform failures, "./dxerror.log" in the working directory.
#include "platform/error_log.h"

#include <cstdio>
#include <string>

bool g_errorLogStarted = false;

void WriteErrorLog(const char* text) {
    // Opened and closed per line so the file is complete whenever the program stops.
    FILE* file = std::fopen("./dxerror.log", g_errorLogStarted ? "a" : "w");
    if (!file) return;
    g_errorLogStarted = true;
    if (text) std::fputs(text, file);
    std::fputc('\n', file);
    std::fclose(file);
}

void WritePrefixedErrorLog(const char* prefixFormat, const char* message) {
    std::string line = prefixFormat ? prefixFormat : "";
    const std::string body = message ? message : "";
    const size_t slot = line.find("%s");
    if (slot == std::string::npos)
        line += body;
    else
        line.replace(slot, 2, body);
    WriteErrorLog(line.c_str());
}
