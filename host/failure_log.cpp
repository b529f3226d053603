// The host backends' failure lines, each written once.
#include "host/failure_log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

namespace host {

namespace {

// Formats failure lines, drops repeats, and sends new ones to the sink or to standard error. One
// mutex guards the sink pointer, the set of written lines and the last line for each tag.
std::mutex g_lock;
FailureSink g_sink = nullptr;
std::set<std::string> g_written;
std::map<std::string, std::string> g_lastByTag;

}  // namespace

void SetFailureSink(FailureSink sink) {
    std::lock_guard<std::mutex> hold(g_lock);
    g_sink = sink;
}

void ReportFailure(const char* tag, const std::string& what, const char* reason) {
    std::string line = std::string("[") + (tag ? tag : "host") + "] " + what;
    if (reason && *reason) line += std::string(": ") + reason;
    FailureSink sink = nullptr;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        // Stored ahead of the duplicate check, so LastFailure also reflects a repeat that is not
        // written.
        g_lastByTag[tag ? tag : "host"] = line;
        if (!g_written.insert(line).second) return;
        // Copied out so the call happens after the lock is released; a sink that reports a failure
        // itself would otherwise deadlock.
        sink = g_sink;
    }
    if (sink)
        sink(line.c_str());
    else
        std::fprintf(stderr, "quorvenix2: %s\n", line.c_str());
}

std::string LastFailure(const char* tag) {
    std::lock_guard<std::mutex> hold(g_lock);
    const auto found = g_lastByTag.find(tag ? tag : "host");
    return found == g_lastByTag.end() ? std::string() : found->second;
}

void ClearFailures() {
    std::lock_guard<std::mutex> hold(g_lock);
    g_written.clear();
    g_lastByTag.clear();
}

}  // namespace host
