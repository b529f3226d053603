// Leaks inside system libraries that SDL loads (the session bus client keeps
// its buffers to the end of the process); they are not the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
