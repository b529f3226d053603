// The world's share of one battle frame, every pass in its fixed order.
#pragma once

// After the stage's own update and before the round logic: update, the hit
// and contact passes, movement, landing, post-update and removal of what was
// marked dead. Fighters are never removed here.
void WorldStep();
