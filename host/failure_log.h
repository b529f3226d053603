// Where the host backends say why a library call failed: one line each,
// tagged with the backend, carrying the library's own reason. The root sends
// the lines to the error log; until it does they go to standard error.
#pragma once

#include <string>

namespace host {

using FailureSink = void (*)(const char* line);

// Null sends the lines to standard error again.
void SetFailureSink(FailureSink sink);

// Writes "[tag] what: reason" once: the same line is not written again in
// this run. A null or empty reason is left out.
void ReportFailure(const char* tag, const std::string& what, const char* reason);

// The last line reported with this tag, empty when none.
std::string LastFailure(const char* tag);

// Forgets every line, for a fresh start (tests).
void ClearFailures();

}  // namespace host
