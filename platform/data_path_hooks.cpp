// The data path hooks; constant-initialised so that an installer running at
// start-up never finds them reset afterwards.
#include "platform/data_path_hooks.h"

namespace {

constinit DataPathHooks g_dataPathHooks{};

}  // namespace

void InstallDataPathHooks(const DataPathHooks& hooks) { g_dataPathHooks = hooks; }

const DataPathHooks& GetDataPathHooks() { return g_dataPathHooks; }

const char* ResolveLoadPath(const char* name) {
    return g_dataPathHooks.resolve ? g_dataPathHooks.resolve(name) : nullptr;
}

void ReleaseLoadPath() {
    if (g_dataPathHooks.release) g_dataPathHooks.release();
}
