// The shared record of the world's calls to its neighbours.
#include "tests/world/fakes/world_recorders.h"

namespace worldfake {

Recorded& Record() {
    static Recorded record;
    return record;
}

void ClearRecord() { Record() = Recorded{}; }

std::vector<SoundCall> SoundsWithId(int id) {
    std::vector<SoundCall> result;
    for (const SoundCall& call : Record().sounds) {
        if (call.id == id) result.push_back(call);
    }
    return result;
}

}  // namespace worldfake
