// How the platform loaders (textures, sounds, music) find the file of a
// logical data name such as "graphic\title.png". The platform knows nothing
// of the packed data file: the application installs the pack's resolver
// when the program starts. Without one every name resolves to nothing, so a
// load fails and reports its file as missing.
#pragma once

struct DataPathHooks {
    // The path a loader opens for a name, valid until release is called;
    // null when there is none.
    const char* (*resolve)(const char* name) = nullptr;
    // Ends the use of the path resolve handed out last.
    void (*release)() = nullptr;
};

void InstallDataPathHooks(const DataPathHooks& hooks);
const DataPathHooks& GetDataPathHooks();

// Through the installed hooks: null without a resolver.
const char* ResolveLoadPath(const char* name);
// Nothing to do without a resolver.
void ReleaseLoadPath();
