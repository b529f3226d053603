// The SDL window: close requests and the key presses the game listens to.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "host/sdl/sdl_window.h"

namespace {

// The event is zeroed first; only the fields set here carry meaning.
SDL_Event KeyDown(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlWindowTest, ReportsCloseAndKeyPressesAndSkipsOtherEvents) {
    host::SdlWindowSystem windows;
    std::unique_ptr<host::Window> window(windows.CreateWindow({"window test", 320, 240, false, nullptr, 0, 0}));
    ASSERT_NE(window, nullptr);
    host::WindowEvent event;
    // Without this the first check below could meet an opening event instead of Escape.
    while (window->PollEvent(&event)) {}  // whatever the window system sent on opening
    SDL_Event events[] = {KeyDown(SDLK_ESCAPE, false), KeyDown(SDLK_F1, true), KeyDown(SDLK_a, false)};
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    // Queued between the last key and the quit, so the poll that reports the close has to step
    // over it within one call.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    ASSERT_TRUE(window->PollEvent(&event));
    EXPECT_EQ(event.type, host::WINDOW_EVENT_KEY_DOWN);
    EXPECT_EQ(event.key, host::WINDOW_KEY_ESCAPE);
    EXPECT_FALSE(event.repeat);
    ASSERT_TRUE(window->PollEvent(&event));
    EXPECT_EQ(event.key, host::WINDOW_KEY_F1);
    EXPECT_TRUE(event.repeat);
    ASSERT_TRUE(window->PollEvent(&event));
    // A key without a code of its own is still reported, not dropped.
    EXPECT_EQ(event.key, host::WINDOW_KEY_OTHER);
    ASSERT_TRUE(window->PollEvent(&event));
    EXPECT_EQ(event.type, host::WINDOW_EVENT_CLOSE);
    // An empty queue gives false, which also shows that the mouse motion left nothing behind.
    EXPECT_FALSE(window->PollEvent(&event));
}

}  // namespace
