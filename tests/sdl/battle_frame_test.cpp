// A battle frame on the real backend with the shipped pictures: a stage's
// background and layers, two status panels, a ring, sparks, smoke and a
// damage number, written to battle_frame.png for a person to look at, with
// a few pixel checks that each of them reached the frame.
#include <filesystem>
#include <memory>

#include "app/data_file.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_camera.h"
#include "battle/damage_popups.h"
#include "battle/hit_effects.h"
#include "battle/rings.h"
#include "battle/stage.h"
#include "battle/status_panel.h"
#include "graphics_fixture.h"
#include "platform/texture.h"
#include "world/chara.h"
#include "world/world_registry.h"
#include "built_pack.h"

namespace {

class BattleFrameTest : public RealGraphicsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        OpenDataFile();
        ASSERT_NE(g_dataFile, nullptr);
        InitWorld();
        SeedRandom(7);
        LoadBattleTextures();
        camera_ = std::make_unique<CD3Dcamera_battle>();
        g_battleCamera = camera_.get();
        g_camera = camera_.get();
    }
    void TearDown() override {
        panels_.clear();
        ClearWorld();
        stage_.reset();
        g_camera = nullptr;
        g_battleCamera = nullptr;
        camera_.reset();
        FreeTextures();
        CloseDataFile();
        g_lastPlayerSlot = 0;
    }

    // The battle's own pictures these services draw.
    static void LoadBattleTextures() {
        struct Entry {
            int id;
            const char* name;
            std::uint32_t key;
            std::uint32_t mips;
        };
        const std::uint32_t black = 0xFF000000, magenta = 0xFFFF00FF, full = D3DX_DEFAULT;
        const Entry entries[] = {
            {0, "graphic\\crash.png", black, 10},       {2, "graphic\\smoke1.png", black, 10},
            {3, "graphic\\smoke2.png", black, 10},      {4, "graphic\\wave.png", black, 10},
            {6, "graphic\\num.png", magenta, full},     {12, "graphic\\wave3.png", black, 10},
            {13, "graphic\\guard.png", black, full},    {14, "graphic\\gazenum.png", magenta, full},
            {15, "graphic\\gazenum2.png", magenta, full}, {16, "graphic\\gaze_hp.png", black, full},
            {17, "graphic\\gaze_hpdown.png", black, full}, {18, "graphic\\gaze_mp.png", black, full},
            {19, "graphic\\gaze_mp2.png", black, full}, {20, "graphic\\gaze_mpdown.png", black, full},
            {23, "graphic\\winpoint.png", black, full}, {24, "graphic\\com.png", black, full},
            {25, "graphic\\totaldamege.png", black, full}, {26, "graphic\\hit.png", black, full},
            {29, "graphic\\lose.png", black, full},     {33, "graphic\\teamicon.png", black, full},
        };
        for (const Entry& e : entries) LoadTexture(e.id, e.name, e.key, e.mips, true);
    }

    CChara* AddFighter(int slot, int hp, int mp) {
        auto* fighter = new CChara();
        SetFighter(slot, fighter);
        fighter->CreateBodyBox(-24, 60, 24, -60);
        fighter->hpMax = 10000;
        fighter->hp = hp;
        fighter->mpMax = 100;
        fighter->mp = mp;
        stage_->PlaceFighter(slot, fighter);
        panels_.push_back(std::make_unique<CStatusPanel>(fighter));
        panels_.back()->Reset();
        return fighter;
    }

    // One drawn battle frame in the battle's order.
    std::vector<std::uint32_t> DrawFrame(bool withEffects) {
        BeginFrame(0xFF000000);
        camera_->Update();
        camera_->ApplyView();
        camera_->ApplyProjection();
        stage_->DrawBackground();
        camera_->ShakeStep();
        camera_->ApplyView();
        camera_->ApplyProjection();
        stage_->DrawBackLayer();
        stage_->DrawFrontLayer();
        if (withEffects) {
            for (CGameObject* e : g_effects) if (e) e->Draw();
            for (CGameObject* e : g_effects) if (e) e->DrawLate();
            for (auto& panel : panels_) panel->Draw();
        }
        return EndFrame();
    }

    // Pixels of a rectangle that differ between two frames.
    static int Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int x0,
                       int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(a, x, y) != At(b, x, y);
        return n;
    }

    std::unique_ptr<CD3Dcamera_battle> camera_;
    std::unique_ptr<CStage> stage_;
    std::vector<std::unique_ptr<CStatusPanel>> panels_;
};

TEST_F(BattleFrameTest, PanelsEffectsAndNumbersOverAStage) {
    stage_ = std::make_unique<CStage>();
    stage_->stageNo = 1;
    stage_->Load();
    g_lastPlayerSlot = 1;
    g_winPointsNeeded = 3;
    g_players[0].winPoints = 1;
    CChara* left = AddFighter(0, 7200, 80);
    CChara* right = AddFighter(1, 4100, 30);
    // Let the bars grow in, then a combo on the right fighter.
    for (int i = 0; i < 120; ++i) DrawFrame(true);
    panels_[1]->OnHPChange(-900, 40);
    panels_[1]->AddCombo(-600);
    panels_[1]->AddCombo(-300);
    for (int i = 0; i < 6; ++i) DrawFrame(true);

    SpawnHitSpark(right->GetX(), right->GetY() + 20, 0, 255, 220, 120);
    SpawnHitSmoke(right->GetX(), right->GetY(), 0, 3, 200, 200, 200);
    auto* ring = new CEffectRing(0, 0, 20, 0, left->GetX(), left->GetY(), 0, 30, 260, nullptr,
                                 120, 200, 255, 255, GetTexture(4), 0, 0, 0);
    RegisterObject(std::unique_ptr<CGameObject>(ring));
    RegisterObject(std::make_unique<CEffectDamageNum>(right->GetX(), right->GetTop(), 0, 900, 0));
    // A few battle frames: each effect updated and moved, then drawn.
    std::vector<std::uint32_t> stageOnly, full;
    for (int frame = 0; frame < 5; ++frame) {
        for (CGameObject* e : g_effects) {
            if (!e) continue;
            e->Update();
            e->Move();
        }
        if (frame == 4) stageOnly = DrawFrame(false);
        full = DrawFrame(true);
    }
    Device()->Present();
    WritePng("battle_frame.png", 640, 480, full);

    // The stage's backdrop and layers filled the frame.
    int lit = 0;
    for (int y = 0; y < 480; y += 8)
        for (int x = 0; x < 640; x += 8) lit += (At(stageOnly, x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 4000);
    // The left panel's HP bar is green; the right one's loss trail is red.
    std::uint32_t hp = At(full, 56 + 20, 16);
    EXPECT_GT(hp >> 8 & 255, hp >> 16 & 255);
    EXPECT_GT(hp >> 8 & 255, hp & 255);
    // Bar, numbers, ring, spark and popup each changed their part of the frame.
    EXPECT_GT(Changed(stageOnly, full, 320, 0, 640, 64), 2000);
    D3DXVECTOR3 at{};
    camera_->Project(&at, left->GetX(), left->GetY(), 0);
    EXPECT_GT(Changed(stageOnly, full, static_cast<int>(at.x) - 60, static_cast<int>(at.y) - 60,
                      static_cast<int>(at.x) + 60, static_cast<int>(at.y) + 60), 300);
    camera_->Project(&at, right->GetX(), right->GetY(), 0);
    EXPECT_GT(Changed(stageOnly, full, static_cast<int>(at.x) - 60, static_cast<int>(at.y) - 80,
                      static_cast<int>(at.x) + 60, static_cast<int>(at.y) + 40), 300);
}

}  // namespace
