// The frame pacing mode: how often the application root runs a frame. The
// menus run at 60 frames per second, the battle at the battle-speed option.
#pragma once

// Mode 0..5: 30, 40, 60, 90, 120, 200 frames per second.
extern int g_speedMode;

// The wait in milliseconds before a frame in a pacing mode, where n is the
// number of frames already run in the current rate window.
int FramePeriod(int speedMode, int n);

// The menus' pace (60 frames per second).
void SetMenuSpeed();
// The pace the battle-speed option chooses.
void SetBattleSpeed();
