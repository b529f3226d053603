// The three stages (see stage_variants.h).
#include "battle/stage_variants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "platform/d3d_object.h"
#include "platform/direct3d.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "world/chara.h"

namespace {

// Builds, moves and draws the scenery of the first stage and looks up where fighters start on all
// three. CStage01::Load creates the sprites and the waterfall strip, Update shifts the crowd
// positions and the water's texture coordinates by one frame, and DrawBackground paints them after
// the base stage's own background. CStage01 owns these objects through raw pointers, which Load
// and the destructor both free with DeleteScenery. The other two stages set their number and share
// StartOnStage.
constexpr int WATERFALL_MIPS = 10;
constexpr D3DCOLOR WATER_COLOUR = 0x80FFFFFFu;  // white at half alpha
// Crowd 0 starts at 512 and gains 8 a frame, so its 285th update reaches 2792 and sends it back to
// the restart.
constexpr float CROWD_WRAP_AT = 2791;
// A strip reaches 680 to each side of its x, so here its right edge lies at 0 and it slides in
// from the left.
constexpr float CROWD_RESTART_X = -680;
constexpr float CROWD_SPEEDS[STAGE01_CROWDS] = {8, 6, 6, 4};
constexpr float CROWD_STARTS[STAGE01_CROWDS][2] = {{512, 1472}, {0, 1232}, {1536, 1232}, {1024, 992}};

// One start: x, y on each of the three stages, facing.
struct StartPosition {
    float x;
    float y[3];
    int facing;
};

// In each of these tables the row is the slot number, so the order of rows decides who stands
// where.
constexpr StartPosition TWO_PLAYERS[] = {
    {992, {384, 384, 384}, DIR_RIGHT},
    {1248, {384, 384, 384}, DIR_LEFT},
};
constexpr StartPosition FOUR_PLAYERS[] = {
    {992, {576, 576, 640}, DIR_RIGHT}, {1248, {512, 576, 640}, DIR_LEFT},
    {992, {384, 384, 384}, DIR_RIGHT}, {1248, {384, 384, 384}, DIR_LEFT},
};
constexpr StartPosition EIGHT_PLAYERS[] = {
    {928, {576, 576, 640}, DIR_RIGHT},  {1056, {576, 576, 640}, DIR_RIGHT},
    {1184, {576, 576, 640}, DIR_LEFT},  {1312, {576, 576, 640}, DIR_LEFT},
    {928, {384, 384, 384}, DIR_RIGHT},  {1056, {384, 384, 384}, DIR_RIGHT},
    {1184, {384, 384, 384}, DIR_LEFT},  {1312, {384, 384, 384}, DIR_LEFT},
};

// Takes the bare picture name, without folder or extension. The caller owns the returned sprite.
CD3Dsprite3D* NewScenery(float x1, float y1, float x2, float y2, const char* file, float uvRight,
                         float uvBottom) {
    auto* sprite = new CD3Dsprite3D(x1, y1, x2, y2);
    char name[64];
    std::snprintf(name, sizeof name, "graphic\\stage\\01\\%s.png", file);
    sprite->LoadTexture(name, KEY_MAGENTA, D3DX_DEFAULT);
    sprite->SetUV(0, 0, uvRight, uvBottom);
    sprite->SetSmooth(true);
    return sprite;
}

}  // namespace

// The layout follows the highest playing slot, not the number of players: fighters in slots 0 and
// 5 alone already use the eight-place table. Stage 3, slot 1 and lastSlot 3 give x 1248, y 640,
// facing left.
StartPlace StartOnStage(int stageNo, int slot, int lastSlot) {
    const StartPosition* table = TWO_PLAYERS;
    int count = 2;
    if (lastSlot >= 4) {
        table = EIGHT_PLAYERS;
        count = 8;
    } else if (lastSlot >= 2) {
        table = FOUR_PLAYERS;
        count = 4;
    }
    // A slot outside the layout has no start of its own; the last one serves.
    const StartPosition& start = table[std::clamp(slot, 0, count - 1)];
    return {start.x, start.y[std::clamp(stageNo, 1, 3) - 1], start.facing};
}

CStage01::CStage01() { stageNo = 1; }

CStage01::~CStage01() { DeleteScenery(); }

// Clears each pointer after deleting, so that it can run before a repeated Load and again at
// destruction.
void CStage01::DeleteScenery() {
    for (CD3Dsprite3D*& crowd : crowds) {
        delete crowd;
        crowd = nullptr;
    }
    delete before1;
    delete before2;
    delete waterfall;
    delete waterfallTexture;
    before1 = before2 = nullptr;
    waterfall = nullptr;
    waterfallTexture = nullptr;
}

void CStage01::Load() {
    CStage::Load();
    DeleteScenery();
    for (int i = 0; i < STAGE01_CROWDS; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "crowd%1d", i + 1);
        crowds[i] = NewScenery(-680, 249, 680, -240.7f, file, 165, 60);
        crowds[i]->drawable->SetZEnable(false);
        crowdX[i] = CROWD_STARTS[i][0];
        crowdY[i] = CROWD_STARTS[i][1];
    }
    before1 = NewScenery(0, 1792, 2304, 0, "before1", 270, 210);
    before2 = NewScenery(1680, 1792, 2240, 0, "before2", 67, 210);
    waterfall = new CD3Dobj_unlit(2 * WATERFALL_PAIRS, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    waterfall->SetPrimitiveType(D3DPT_TRIANGLESTRIP);
    // A strip of n vertices makes n - 2 triangles: 10 pairs give 20 vertices and 18 triangles.
    waterfall->SetPrimitiveCount(2 * WATERFALL_PAIRS - 2);
    waterfallTexture = new CD3Dtexture();
    waterfallTexture->Load("graphic\\stage\\01\\waterfall.png", KEY_BLACK, WATERFALL_MIPS);
    D3Dvertex* v = nullptr;
    if (!waterfall->vb_lock(&v)) return;
    // The strip curves from (1970..2100, 1260) at the top to (1720..2000, 300).
    for (int i = 0; i < WATERFALL_PAIRS; ++i) {
        const float t = static_cast<float>(i) / (WATERFALL_PAIRS - 1);
        // From 90 to 180 degrees the sine falls from 1 to 0 and lowers y, while the cosine goes
        // from 0 to -1 and pulls the left edge out by 250 but the right by only 100, so the water
        // widens from 130 to 280.
        const float a = (90 + 90 * t) * std::numbers::pi_v<float> / 180.0f;
        const float y = 300 + 960 * std::sin(a);
        v[2 * i] = D3Dvertex{1970 + 250 * std::cos(a), y, 0, 0, 1, 0, WATER_COLOUR, 0, 0, t};
        v[2 * i + 1] = D3Dvertex{2100 + 100 * std::cos(a), y, 0, 0, 1, 0, WATER_COLOUR, 0, 1, t};
    }
    waterfall->vb_unlock();
}

void CStage01::Update() {
    CStage::Update();
    for (int i = 0; i < STAGE01_CROWDS; ++i) {
        crowdX[i] += CROWD_SPEEDS[i];
        if (crowdX[i] > CROWD_WRAP_AT) crowdX[i] = CROWD_RESTART_X;
    }
    D3Dvertex* v = nullptr;
    if (waterfall && waterfall->vb_lock(&v)) {
        // Falls from 1 at frame 0 through 0.5 at frame 25 to 0.02 at frame 49, which moves the
        // picture down the strip. The step back to 1 equals a whole texture height and stays
        // unseen as long as the texture repeats.
        const float slide = 1 - static_cast<float>(waterfallFrame) / WATERFALL_PERIOD;
        for (int i = 0; i < WATERFALL_PAIRS; ++i) {
            const float vv = static_cast<float>(i) / (WATERFALL_PAIRS - 1) + slide;
            v[2 * i].u = 0;
            v[2 * i + 1].u = 1;
            v[2 * i].v = v[2 * i + 1].v = vv;
        }
        waterfall->vb_unlock();
    }
    if (++waterfallFrame >= WATERFALL_PERIOD) waterfallFrame = 0;
}

void CStage01::DrawBackground() {
    CStage::DrawBackground();
    // With their depth test off the strips paint over one another in turn.
    for (int i = STAGE01_CROWDS - 1; i >= 0; --i) {
        // Crowd 3 is painted first and crowd 0, the fastest, last and therefore on top.
        if (crowds[i]) crowds[i]->Draw(crowdX[i], crowdY[i], 99.0f - i);
    }
    if (before1) before1->Draw(0, 0, 98);
    if (waterfall) {
        if (g_direct3d) g_direct3d->SetTexture(0, waterfallTexture);
        waterfall->DrawAt(0, 0, 97);
    }
    if (before2) before2->Draw(0, 0, 96);
}

StartPlace CStage01::StartOf(int slot, int lastSlot) const { return StartOnStage(1, slot, lastSlot); }

CStage02::CStage02() { stageNo = 2; }
StartPlace CStage02::StartOf(int slot, int lastSlot) const { return StartOnStage(2, slot, lastSlot); }

CStage03::CStage03() { stageNo = 3; }
StartPlace CStage03::StartOf(int slot, int lastSlot) const { return StartOnStage(3, slot, lastSlot); }
