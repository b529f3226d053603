// The texture, sound and 3D sound banks.
#include "app/resource_banks.h"

#include "platform/sound_buffer.h"
#include "platform/texture.h"

// Keeps textures and sounds in fixed arrays indexed by id and owns every object in them. The
// loaders create the objects, and for sounds they also set the instance count and the cursor that
// the play functions rely on. Playing takes the instance under the cursor and moves it on, so
// repeated plays rotate through the row. The free functions delete everything and leave the banks
// ready for loading again.
CD3Dtexture* g_textures[TEXTURE_BANK_SIZE];
CDSBuffer* g_sounds[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
int g_soundCount[SOUND_BANK_SIZE];
int g_soundNext[SOUND_BANK_SIZE];
CDS3DBuffer* g_sounds3D[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS];
int g_sound3DCount[SOUND_BANK_SIZE];
int g_sound3DNext[SOUND_BANK_SIZE];

namespace {

bool InBank(int id, int size) {
    return id >= 0 && id < size;
}

// Zero or less becomes 1 and 20 or more becomes 19, so a valid id ends up with at least one
// instance.
int ClampInstances(int n) {
    if (n <= 0) {
        return 1;
    }
    return n >= SOUND_INSTANCE_SLOTS ? SOUND_MAX_INSTANCES : n;
}

// The instance the next play of a sound id uses, and the cursor moved on;
// null when the id holds nothing to play.
template <typename Buffer>
Buffer* TakeNextInstance(Buffer* (&row)[SOUND_INSTANCE_SLOTS], int count, int& next) {
    // An id that was never loaded, or was freed, has count 0 and stops here.
    if (count <= 0 || next < 0 || next >= count) {
        return nullptr;
    }
    Buffer* instance = row[next];
    // With count 3 the cursor runs 0, 1, 2, 0.
    next = next + 1 >= count ? 0 : next + 1;
    return instance;
}

template <typename Buffer>
void FreeRows(Buffer* (&bank)[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS], int (&count)[SOUND_BANK_SIZE],
              int (&next)[SOUND_BANK_SIZE]) {
    for (int id = 0; id < SOUND_BANK_SIZE; ++id) {
        // Walks the whole row, not just count entries: reloading an id with fewer instances leaves
        // the older ones beyond the new count, and they are deleted here.
        for (Buffer*& instance : bank[id]) {
            delete instance;
            instance = nullptr;
        }
        count[id] = 0;
        next[id] = 0;
    }
}

}  // namespace

int LoadTexture(int id, const char* path, std::uint32_t colorKey, std::uint32_t mipLevels, bool reload) {
    if (!InBank(id, TEXTURE_BANK_SIZE)) {
        return -1;
    }
    if (g_textures[id] != nullptr && !reload) {
        // The path is not compared, so a slot keeps its first picture even when another is asked
        // for. A slot whose load failed also counts as taken, and only reload tries it again.
        return id;
    }
    delete g_textures[id];
    g_textures[id] = new CD3Dtexture();
    // A failed load leaves the empty texture in the slot; Load has logged it.
    g_textures[id]->Load(path, colorKey, mipLevels);
    return id;
}

// The bank keeps ownership; the pointer dangles after a reload of this id or after FreeTextures.
CD3Dtexture* GetTexture(int id) {
    return InBank(id, TEXTURE_BANK_SIZE) ? g_textures[id] : nullptr;
}

void FreeTextures() {
    for (CD3Dtexture*& texture : g_textures) {
        delete texture;
        texture = nullptr;
    }
}

int LoadSound(int id, const char* path, int n) {
    if (!InBank(id, SOUND_BANK_SIZE)) {
        return -1;
    }
    n = ClampInstances(n);
    for (int i = 0; i < n; ++i) {
        delete g_sounds[id][i];
        g_sounds[id][i] = new CDSBuffer();
        // A buffer that failed to fill stays in place and plays nothing.
        g_sounds[id][i]->DSBufferCreate(path);
    }
    g_soundCount[id] = n;
    // Back to 0 because a cursor left over from a larger count could lie outside the new one, and
    // TakeNextInstance would then refuse every play.
    g_soundNext[id] = 0;
    return id;
}

void PlaySound(int id, bool loop) {
    if (!InBank(id, SOUND_BANK_SIZE)) {
        return;
    }
    CDSBuffer* instance = TakeNextInstance(g_sounds[id], g_soundCount[id], g_soundNext[id]);
    if (instance != nullptr) {
        instance->Play(loop);
    }
}

void FreeSounds() {
    FreeRows(g_sounds, g_soundCount, g_soundNext);
}

int LoadSound3D(int id, const char* path, int n) {
    if (!InBank(id, SOUND_BANK_SIZE)) {
        return -1;
    }
    n = ClampInstances(n);
    for (int i = 0; i < n; ++i) {
        delete g_sounds3D[id][i];
        CDS3DBuffer* instance = new CDS3DBuffer();
        g_sounds3D[id][i] = instance;
        instance->DSBufferCreate(path);
        // The distance and cone settings are the same for each instance and are made once here;
        // position and velocity follow with each play.
        instance->SetMinDistance(0.0f);
        instance->SetMaxDistance(1000.0f);
        instance->SetConeAngles(10.0f, 30.0f);
        instance->SetConeOrientation(0.0f, 0.0f, -1.0f);
        instance->SetConeOutsideVolume(1.0f);
    }
    g_sound3DCount[id] = n;
    g_sound3DNext[id] = 0;
    return id;
}

void PlaySound3D(int id, float x, float y, float z, float vx, float vy, float vz, bool loop) {
    if (!InBank(id, SOUND_BANK_SIZE)) {
        return;
    }
    CDS3DBuffer* instance = TakeNextInstance(g_sounds3D[id], g_sound3DCount[id], g_sound3DNext[id]);
    if (instance != nullptr) {
        // Placed before Play because the instance may still hold the position and velocity of its
        // previous use.
        instance->SetPosition(x, y, z);
        instance->SetVelocity(vx, vy, vz);
        instance->Play(loop);
    }
}

void FreeSounds3D() {
    FreeRows(g_sounds3D, g_sound3DCount, g_sound3DNext);
}
