// Test version of the resource banks: textures held by id, no sounds, and
// recorded 3D sounds.
#include "app/resource_banks.h"

#include "platform/texture.h"

#include "tests/world/fakes/world_recorders.h"

// Holds textures by id and answers for both sound banks. LoadTexture fills a slot, GetTexture
// lends its pointer and FreeTextures empties the bank, which owns the objects. Sound loads just
// hand back the id, and only PlaySound3D leaves a trace, in the shared record.
CD3Dtexture* g_textures[TEXTURE_BANK_SIZE];
CDSBuffer* g_sounds[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
int g_soundCount[SOUND_BANK_SIZE];
int g_soundNext[SOUND_BANK_SIZE];
CDS3DBuffer* g_sounds3D[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
int g_sound3DCount[SOUND_BANK_SIZE];
int g_sound3DNext[SOUND_BANK_SIZE];

int LoadTexture(int id, const char* path, std::uint32_t colorKey, std::uint32_t mipLevels, bool reload) {
    if (id < 0 || id >= TEXTURE_BANK_SIZE) return -1;
    if (g_textures[id] && !reload) return id;
    // A reload deletes the old object, so a pointer taken from GetTexture before it must be
    // fetched again.
    delete g_textures[id];
    g_textures[id] = new CD3Dtexture();
    g_textures[id]->Load(path, colorKey, mipLevels);
    return id;
}

CD3Dtexture* GetTexture(int id) { return id >= 0 && id < TEXTURE_BANK_SIZE ? g_textures[id] : nullptr; }

void FreeTextures() {
    for (CD3Dtexture*& texture : g_textures) {
        delete texture;
        // Clearing the slot lets a later LoadTexture build it anew instead of returning early.
        texture = nullptr;
    }
}
int LoadSound(int id, const char*, int) { return id; }
void PlaySound(int, bool) {}
void FreeSounds() {}
int LoadSound3D(int id, const char*, int) { return id; }

void PlaySound3D(int id, float x, float y, float z, float vx, float vy, float vz, bool) {
    worldfake::Record().sounds.push_back({id, x, y, z, vx, vy, vz});
}

void FreeSounds3D() {}
