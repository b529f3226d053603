// The frame pacing mode and the wait before each frame in it.
#include "app/frame_pacing.h"

#include "app/match_settings.h"

int g_speedMode = 0;

int FramePeriod(int speedMode, int n) {
    switch (speedMode) {
    case 0:
        return n % 3 == 0 ? 34 : 33;
    case 1:
        return 25;
    case 2:
        return n % 3 == 0 ? 16 : 17;
    case 3:
        return n % 9 == 0 ? 12 : 11;
    case 4:
        return n % 3 == 0 ? 8 : 9;
    default:
        return 5;
    }
}

void SetMenuSpeed() {
    g_speedMode = 2;
}

void SetBattleSpeed() {
    g_speedMode = g_optBattleSpeed;
}
