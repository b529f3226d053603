// Test version of the resource banks: empty banks and recorded 3D sounds.
#include "app/resource_banks.h"

#include "tests/world/fakes/world_recorders.h"

CD3Dtexture* g_textures[TEXTURE_BANK_SIZE];
CDSBuffer* g_sounds[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
int g_soundCount[SOUND_BANK_SIZE];
int g_soundNext[SOUND_BANK_SIZE];
CDS3DBuffer* g_sounds3D[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
int g_sound3DCount[SOUND_BANK_SIZE];
int g_sound3DNext[SOUND_BANK_SIZE];

int LoadTexture(int id, const char*, uint32_t, int, bool) { return id; }
CD3Dtexture* GetTexture(int) { return nullptr; }
void FreeTextures() {}
int LoadSound(int id, const char*, int) { return id; }
void PlaySound(int, bool) {}
void FreeSounds() {}
int LoadSound3D(int id, const char*, int) { return id; }

void PlaySound3D(int id, float x, float y, float z, float vx, float vy, float vz, bool) {
    worldfake::Record().sounds.push_back({id, x, y, z, vx, vy, vz});
}

void FreeSounds3D() {}
