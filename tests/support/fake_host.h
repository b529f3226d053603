// Every fake host backend in one object: made, it installs them all; gone,
// it takes them all out again, so nothing outlives the test that used it.
#pragma once

#include "host/fake/fake_audio.h"
#include "host/fake/fake_clock.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_input.h"
#include "host/fake/fake_music.h"
#include "host/fake/fake_window.h"

namespace testsupport {

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    host::FakeClock clock;
    host::FakeGraphics graphics;
    host::FakeInput input;
    host::FakeAudio audio;
    host::FakeMusic music;
    host::FakeWindowSystem windows;
    // The window the graphics, sound and music are started on.
    host::FakeWindow window;
};

}  // namespace testsupport
