// A fixture for the battle's services: the recording drawing device, an
// empty world, the battle camera as the world camera, and bank textures of
// chosen sizes so texture coordinates can be checked.
#pragma once

#include <memory>
#include <vector>

#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_camera.h"
#include "platform/graphics_fixture.h"
#include "platform/texture.h"
#include "world/world_registry.h"

class BattleTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
        InitWorld();
        SeedRandom(1);
        camera_ = std::make_unique<CD3Dcamera_battle>();
        g_battleCamera = camera_.get();
        g_camera = camera_.get();
    }
    void TearDown() override {
        ClearWorld();
        FreeTextures();
        for (host::Texture* raw : raws_) ReleaseDeviceTexture(raw);
        g_camera = nullptr;
        g_battleCamera = nullptr;
        camera_.reset();
        ClearForcedRandomResults();
        GraphicsTest::TearDown();
    }

    // A blank texture of the given size in bank slot id.
    CD3Dtexture* BankTexture(int id, int w, int h) {
        host::Texture* raw = Device().CreateTexture(w, h, 1, D3DFMT_A8R8G8B8);
        raws_.push_back(raw);
        auto* texture = new CD3Dtexture();
        texture->Attach(raw);
        delete g_textures[id];
        g_textures[id] = texture;
        return texture;
    }

    const host::FakeDraw& LastDraw() { return Device().draws.back(); }
    size_t DrawCount() { return Device().draws.size(); }

    // Registered effects, in pool order.
    static std::vector<CGameObject*> Effects() {
        std::vector<CGameObject*> out;
        for (CGameObject* e : g_effects) {
            if (e) out.push_back(e);
        }
        return out;
    }

    std::unique_ptr<CD3Dcamera_battle> camera_;
    std::vector<host::Texture*> raws_;
};
