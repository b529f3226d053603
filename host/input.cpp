// The installed input implementation.
#include "host/input.h"

namespace host {

namespace {
Input* g_input = nullptr;
}  // namespace

void SetInput(Input* input) { g_input = input; }
Input* GetInput() { return g_input; }

}  // namespace host
