// The three resource banks addressed by integer ids: scene-local textures,
// flat sound effects and 3D sound effects. A sound id holds several instances
// of one sound, played in turn so that an effect can overlap itself.
#pragma once

#include <cstdint>

class CD3Dtexture;
class CDSBuffer;
class CDS3DBuffer;

constexpr int TEXTURE_BANK_SIZE = 500;
constexpr int SOUND_BANK_SIZE = 500;
// Entries per sound id; at most SOUND_MAX_INSTANCES of them are ever filled.
constexpr int SOUND_INSTANCE_SLOTS = 20;
constexpr int SOUND_MAX_INSTANCES = 19;

// Owned by the banks; null = empty. The world's start-up nulls them all.
extern CD3Dtexture* g_textures[TEXTURE_BANK_SIZE];
extern CDSBuffer* g_sounds[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
extern int g_soundCount[SOUND_BANK_SIZE];  // instances loaded per id
extern int g_soundNext[SOUND_BANK_SIZE];   // instance the next play uses
extern CDS3DBuffer* g_sounds3D[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
extern int g_sound3DCount[SOUND_BANK_SIZE];
extern int g_sound3DNext[SOUND_BANK_SIZE];

// Loads a picture into slot id; a taken slot is kept unless reload is set.
// Returns id, or -1 for an id outside the bank.
int LoadTexture(int id, const char* path, std::uint32_t colorKey, std::uint32_t mipLevels, bool reload);
// The texture in slot id, or null.
CD3Dtexture* GetTexture(int id);
void FreeTextures();

// Loads n instances (clamped to 1..19) of a sound; returns id, or -1.
int LoadSound(int id, const char* path, int n);
void PlaySound(int id, bool loop);
void FreeSounds();

int LoadSound3D(int id, const char* path, int n);
// Plays the next instance of a 3D sound at the sounding object's position and
// velocity.
void PlaySound3D(int id, float x, float y, float z, float vx, float vy, float vz, bool loop);
void FreeSounds3D();
