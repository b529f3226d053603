// The hooks through which the lower layers reach the services above them.
// The program installs them once at start-up, after the host backends and
// before anything runs; the test and benchmark mains do the same.
#pragma once

// In the order the layers stand: the platform loaders read through the pack,
// and the camera's shakes follow the option and draw their direction from
// the game's one random generator.
void InstallGameHooks();
// Takes them out again, in the reverse order.
void RemoveGameHooks();
