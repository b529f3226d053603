// The one window and OpenGL device the drawing benchmarks share (a second
// device in the same program would release the first), and the packed data
// file linked into a working directory of the benchmarks' own.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/sdl/gl_device.h"
#include "host/sdl/sdl_graphics.h"
#include "host/window.h"

namespace bench {

// Opens the window and the graphics layer on first use; null when there is
// no display or no OpenGL 3.3.
host::GlDevice* OpenBenchDisplay();

// Changes into a fresh directory holding only a link to the built pack and
// opens it with the game's data tables; false when the pack is not built.
bool OpenBenchPack();
// Closes the pack and goes back to the directory the program started in.
void CloseBenchPack();

// The display and the pack for a benchmark of game scenes; on failure the
// benchmark is marked skipped and null comes back.
host::GlDevice* OpenBenchScene(benchmark::State& state);

// Wall and process CPU clocks in milliseconds.
double WallMs();
double CpuMs();

// Frames are timed in blocks drawn and presented back to back, as the game
// runs at its fastest speed: each frame's work overlaps the rasterising of
// the one before, and the block ends when its last frame is in the window.
constexpr int BLOCK_FRAMES = 8;

struct BlockTime {
    double wallMs = 0, cpuMs = 0;
};

// Draws BLOCK_FRAMES frames (drawFrame, then Present), finishes the last
// present, and gives the block's wall and CPU time.
template <class DrawFrame>
BlockTime TimeFrameBlock(host::GraphicsDevice* device, DrawFrame&& drawFrame) {
    const double w0 = WallMs(), c0 = CpuMs();
    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        drawFrame();
        device->Present();
    }
    device->FinishPresent();
    return {WallMs() - w0, CpuMs() - c0};
}

}  // namespace bench
