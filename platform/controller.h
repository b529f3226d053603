// The pad: fourteen logical buttons, each up, held, or pressed this frame.
#pragma once

// The logical buttons every pad reports.
enum PadButton {
    PAD_UP = 0,       // up; upward attacks, somersault jump; cursor up
    PAD_DOWN = 1,     // guard, drop through, charges; cursor down
    PAD_LEFT = 2,     // walk and dash left; previous value
    PAD_RIGHT = 3,    // walk and dash right; next value
    PAD_ATTACK = 4,   // attack; confirm in menus
    PAD_JUMP = 5,     // jump, recovery presses; cancel in menus
    PAD_THROW = 6,    // grab and throw, super charge; random pick, large step
    PAD_BUTTON7 = 7,  // read only by the title's skip
    PAD_BUTTON8 = 8,  // bound, never read
    PAD_BUTTON9 = 9,  // bound, never read
    PAD_BUTTON_COUNT = 14
};

// A pad. Subclasses fill the three flag arrays once a frame in OnUpdate; every
// reader in a frame then sees the same values.
class CController {
public:
    CController();
    virtual ~CController();

    // Called by the fighter the pad drives, at the end of the fighter's frame.
    virtual void PostUpdate();
    // Fills released, held and triggered for this frame; empty in the base.
    virtual void OnUpdate();

    // Once a frame: the root for player pads, the fighter for its computer pad.
    void Update();
    // Every button up, not held, not triggered.
    void Reset();

    // Buttons outside 0..13 read as neither held nor triggered.
    bool Held(int button) const;
    bool Triggered(int button) const;
    bool Released(int button) const;

protected:
    // Sets one button from whether it is down now: pressed this frame when it
    // was not held in the previous frame.
    void SetFromHeld(int button, bool down);

    bool released[PAD_BUTTON_COUNT];
    bool held[PAD_BUTTON_COUNT];
    bool triggered[PAD_BUTTON_COUNT];
};
