// The pad tests drive: the buttons it holds are read at each update, as a
// player pad reads the last input poll, so held, pressed and let-go follow
// from what the test holds frame by frame.
#pragma once

#include <deque>
#include <initializer_list>

#include "platform/player_controller.h"

namespace testsupport {

class ScriptedPad : public CPlayerController {
public:
    // Exactly these buttons down from the next update on.
    void Hold(std::initializer_list<int> buttons);
    // One button down or up from the next update on; the others stay as held.
    void Set(int button, bool down = true);
    // Frames played ahead of the held buttons, one an update; each lists the
    // buttons down in it. Once they run out the held buttons count again.
    void Queue(std::initializer_list<std::initializer_list<int>> frames);

    void OnUpdate() override;

private:
    static unsigned Mask(std::initializer_list<int> buttons);

    unsigned held = 0;  // one bit a button
    std::deque<unsigned> queued;
};

}  // namespace testsupport
