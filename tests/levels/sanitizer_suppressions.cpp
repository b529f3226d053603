// Leaks inside system libraries that SDL and the synthesiser load (the
// session bus client and GLib keep their buffers to the end of the process);
// they are not the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libglib-2.0.so\nleak:libfluidsynth.so\n";
}
