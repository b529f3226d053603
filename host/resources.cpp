// Lookup of the pictures compiled into the program.
#include "host/resources.h"

namespace host {

// Defined by the source that host/resources/make_resources writes at build time.
extern const Resource g_programResources[];
extern const int g_programResourceCount;

const Resource* FindResource(int id) {
    for (int i = 0; i < g_programResourceCount; ++i)
        if (g_programResources[i].id == id) return &g_programResources[i];
    return nullptr;
}

}  // namespace host
