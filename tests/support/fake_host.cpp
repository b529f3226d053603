// Installing and removing the fake host backends (see fake_host.h).
#include "tests/support/fake_host.h"

namespace testsupport {

FakeHost::FakeHost() {
    host::SetClock(&clock);
    host::SetGraphics(&graphics);
    host::SetInput(&input);
    host::SetAudio(&audio);
    host::SetMusic(&music);
    host::SetWindowSystem(&windows);
}

FakeHost::~FakeHost() {
    host::SetWindowSystem(nullptr);
    host::SetMusic(nullptr);
    host::SetAudio(nullptr);
    host::SetInput(nullptr);
    host::SetGraphics(nullptr);
    host::SetClock(nullptr);
}

}  // namespace testsupport
