// The benchmarks' shared window, device and pack (see bench_display.h).
#include "bench_display.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/data_file.h"
#include "app/game_data.h"
#include "host/sdl/sdl_window.h"
#include "platform/direct3d.h"

namespace bench {

namespace {

// Gives the drawing benchmarks one shared window and device for the whole run, and a data pack
// that is opened and closed around each benchmark. OpenBenchScene joins the two and reports a
// failure through the benchmark state. The pack is reached by changing the working directory to a
// temporary one, so OpenBenchPack and CloseBenchPack share the two directory paths and belong in
// pairs.
struct Display {
    host::SdlGraphics graphics;
    std::unique_ptr<host::Window> window;
    bool open = false;

    Display() {
        host::SetGraphics(&graphics);
        host::SdlWindowSystem windows;
        window.reset(windows.CreateWindow({"drawing bench", 640, 480, false, nullptr, 0, 0}));
        if (!window) return;
        SetScreenSize(640, 480);
        // open turns true only when the window, the graphics and the device all exist.
        open = CreateGraphics(window.get(), true) && g_direct3d && g_direct3d->device;
    }
};

std::filesystem::path g_startDirectory;
std::filesystem::path g_packDirectory;

}  // namespace

host::GlDevice* OpenBenchDisplay() {
    // Kept to the end of the program, like the game's own device.
    static Display* display = new Display;
    // The display is built on the first call only, so a failure is remembered and later calls
    // return null without another try.
    return display->open ? static_cast<host::GlDevice*>(g_direct3d->device) : nullptr;
}

bool OpenBenchPack() {
    namespace fs = std::filesystem;
    fs::path pack = fs::path(QX_DATA_DIR) / "quorvenix2.dat";
    // mkdtemp replaces the X's in place, so afterwards pattern holds the real directory name.
    std::string pattern = (fs::temp_directory_path() / "qx-draw-bench-XXXXXX").string();
    if (!fs::exists(pack) || mkdtemp(pattern.data()) == nullptr) return false;
    g_startDirectory = fs::current_path();
    g_packDirectory = pattern;
    fs::create_symlink(pack, g_packDirectory / "quorvenix2.dat");
    fs::current_path(g_packDirectory);
    OpenDataFile();
    if (!g_dataFile) {
        // Goes back to the start directory and removes the temporary one, so a failed open leaves
        // neither behind.
        CloseBenchPack();
        return false;
    }
    LoadGameData();
    return true;
}

void CloseBenchPack() {
    FreeGameData();
    CloseDataFile();
    // The directory is left before it is removed. remove_all deletes the link inside it, not the
    // pack it points to.
    if (!g_startDirectory.empty()) std::filesystem::current_path(g_startDirectory);
    if (!g_packDirectory.empty()) std::filesystem::remove_all(g_packDirectory);
    g_packDirectory.clear();
}

// On null the benchmark is already marked as skipped and there is no open pack to close, so the
// caller just returns.
host::GlDevice* OpenBenchScene(benchmark::State& state) {
    host::GlDevice* device = OpenBenchDisplay();
    if (!device) {
        state.SkipWithError("no window or OpenGL device");
        return nullptr;
    }
    if (!OpenBenchPack()) {
        state.SkipWithError("the packed data file has not been built");
        return nullptr;
    }
    return device;
}

// The clock's starting point is arbitrary, so only the difference between two readings means
// anything.
double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Counts CPU time of all threads in the process, so time spent waiting is left out. 2 s and
// 500000000 ns give 2500 ms.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace bench
