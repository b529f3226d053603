// The stage base (see stage.h).
#include "battle/stage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/bank_ids.h"
#include "app/binary_io.h"
#include "app/data_file.h"
#include "app/game_log.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/hit_effects.h"
#include "battle/stage_spawn.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "world/actor.h"
#include "world/chara.h"
#include "world/world_registry.h"

// Holds one stage's map and runs its spawning. Load turns the stage file into a chip table, two
// chip layers and the collision layer derived from them, or falls back to flat ground.
// StartSpawning fills the stage once and switches on Update, whose timers then replace what
// OnObstacleGone and OnBottleGone report as gone. Each drawing frame DrawBackLayer works out the
// visible cells and DrawFrontLayer reuses them, so the back layer has to be drawn first.
CStage* g_stage = nullptr;

namespace {

// Bytes of the file outside its chip table: counts, two layers, settings.
constexpr long FILE_FIXED_BYTES = 1946;
constexpr int LAYER_BYTES = MAP_COLUMNS * MAP_ROWS;
constexpr int TIMER_CAP = 99999;
// The most bottles or obstacles a stage may ask for: the world's item and
// obstacle pools hold 50 each.
constexpr int SPAWN_MAX_LIMIT = 50;
constexpr float FRICTION_LIMIT = 64.0f;
constexpr float DEFAULT_FRICTION = 0.5f;
// The flat ground of a stage without a usable file: rows 0 to 5, and the
// bottles and obstacles of an ordinary stage.
constexpr int FLAT_GROUND_ROWS = 6;
constexpr int FLAT_BOTTLE_MAX = 3;
constexpr int FLAT_BOTTLE_INTERVAL[2] = {300, 900};
constexpr int FLAT_OBSTACLE_MAX = 2;
constexpr int FLAT_OBSTACLE_INTERVAL[2] = {600, 1500};
// SpawnObstacle and SpawnBottle are each called this often at the start;
// each call beyond the maximum is refused.
constexpr int START_SPAWN_CALLS = 10;
const ChipType EMPTY_CHIP{CELL_EMPTY, -1};
// The highest playing slot of each start layout: two, four and eight players.
constexpr int START_LAYOUT_LAST_SLOTS[] = {1, 3, 7};
// The flat ground's one chip, drawn as plain earth without a picture.
constexpr int FLAT_CHIP = 1;
constexpr int FLAT_CHIP_COLOUR[3] = {118, 96, 72};

// One byte per cell, row by row: the first byte lands in column 0 of row 26, the last in column 34
// of row 0. A missing byte counts as chip 0.
void ReadLayer(FILE* file, int (&layer)[MAP_COLUMNS][MAP_ROWS]) {
    // The top row comes first in the file.
    for (int row = MAP_ROWS - 1; row >= 0; --row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            int byte = std::fgetc(file);
            layer[column][row] = byte == EOF ? 0 : byte;
        }
    }
}

// Puts the read position back afterwards, because Load measures the file in the middle of reading
// it.
long FileSize(FILE* file) {
    long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return size;
}

// One puff of dust in the stage's colour, registered in the world.
void DustPuff(int spread, float x, float y, float z, int r, int g, int b) {
    CGameObject* puff = CreateSmokeSmall(spread, 0, 1.0f, 1.0f, 2.0f, 20, x, y, z, r, g, b);
    if (puff) RegisterObject(puff);
}

}  // namespace

// The tables, layers, dust colour and chip count are missing from the initialiser list because
// ResetToEmpty sets them. No file is read here: Load takes stageNo as it stands when called, so a
// derived stage has to set its number before that.
CStage::CStage()
    : chipQuads{}, bgQuad(nullptr), spawning(false),
      obstacleCount(0), obstacleMax(0), obstacleTimer(0), obstacleHigh(0), obstacleLow(0),
      obstacleNext(0), bottleCount(0), bottleMax(0), bottleTimer(0), bottleHigh(0),
      bottleLow(0), bottleNext(0), stageNo(1), music(2),
      visibleX0(0), visibleX1(0), visibleY0(0), visibleY1(0) {
    ResetToEmpty();
}

CStage::~CStage() {
    for (CD3Dsprite3D*& quad : chipQuads) {
        delete quad;
        quad = nullptr;
    }
    delete bgQuad;
}

// Zeroed layers still name chip 0, but with a chip count of 0 ChipOf answers with the empty chip
// for any number. Pictures, music, friction and the running spawn counters are left as they are.
void CStage::ResetToEmpty() {
    std::fill(std::begin(chipTypes), std::end(chipTypes), EMPTY_CHIP);
    chipTypeCount = 0;
    std::memset(backLayer, 0, sizeof backLayer);
    std::memset(frontLayer, 0, sizeof frontLayer);
    std::memset(collision, 0, sizeof collision);
    obstacleMax = obstacleLow = obstacleHigh = 0;
    bottleMax = bottleLow = bottleHigh = 0;
    dustR = dustG = dustB = 128;
}

void CStage::UseFlatGround(const std::string& why) {
    WriteGameLog(why + "; a flat ground is used");
    ResetToEmpty();
    // Solid up to y 384, where the start positions put the fighters' feet,
    // and drawn in the back layer so the fighters are seen to stand on it.
    SetChipType(FLAT_CHIP, CELL_SOLID, 0);
    chipTypeCount = FLAT_CHIP + 1;
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < FLAT_GROUND_ROWS; ++row) {
            collision[column][row] = CELL_SOLID;
            backLayer[column][row] = FLAT_CHIP;
        }
    }
    delete chipQuads[0];
    chipQuads[0] = new CD3Dsprite3D(-32, 32, 32, -32);
    chipQuads[0]->SetRGB(FLAT_CHIP_COLOUR[0], FLAT_CHIP_COLOUR[1], FLAT_CHIP_COLOUR[2]);
    // Bottles and obstacles come as on an ordinary stage: computer players
    // out of MP go for bottles, and without any they would stand and wait.
    bottleMax = FLAT_BOTTLE_MAX;
    bottleLow = FLAT_BOTTLE_INTERVAL[0];
    bottleHigh = FLAT_BOTTLE_INTERVAL[1];
    obstacleMax = FLAT_OBSTACLE_MAX;
    obstacleLow = FLAT_OBSTACLE_INTERVAL[0];
    obstacleHigh = FLAT_OBSTACLE_INTERVAL[1];
    LoadObjectGraphics();
}

// The limit is the number of types the file defined, not the table size: with 10 types, chip 10 is
// already empty.
const ChipType& CStage::ChipOf(int chip) const {
    return chip >= 0 && chip < chipTypeCount ? chipTypes[chip] : EMPTY_CHIP;
}

// Does not raise chipTypeCount, so an entry set at or beyond that count stays invisible to ChipOf.
void CStage::SetChipType(int index, int attribute, int picture) {
    if (index < 0 || index >= STAGE_CHIP_TYPES) return;
    chipTypes[index] = {attribute, picture};
}

void CStage::Load() {
    char name[64];
    std::snprintf(name, sizeof name, "data\\stage%02d.dat", stageNo);
    const char* path = ResolveDataPath(name);
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        if (path) ReleaseDataPath();
        UseFlatGround(std::string(name) + " not found");
        return;
    }
    int pictureCount = ReadInt(file);
    int typeCount = ReadInt(file);
    // A short file or a negative count would leave the map half read.
    if (typeCount < 0 || FileSize(file) < FILE_FIXED_BYTES + 8L * typeCount) {
        std::fclose(file);
        ReleaseDataPath();
        UseFlatGround(std::string(name) + " is cut short or damaged");
        return;
    }
    for (int i = 0; i < typeCount; ++i) {
        int attribute = ReadInt(file);
        int picture = ReadInt(file);
        SetChipType(i, attribute, picture);
    }
    chipTypeCount = std::min(typeCount, STAGE_CHIP_TYPES);
    ReadLayer(file, backLayer);
    ReadLayer(file, frontLayer);
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            int back = ChipOf(backLayer[column][row]).attribute;
            int front = ChipOf(frontLayer[column][row]).attribute;
            collision[column][row] = back > front ? back : front;
        }
    }
    // A map that reads whole but leaves a start place with nothing below is
    // damaged all the same: the fighters would fall for ever.
    if (!HasGroundUnderStarts()) {
        std::fclose(file);
        ReleaseDataPath();
        UseFlatGround(std::string(name) + " gives no ground where the fighters start");
        return;
    }
    // The counts and intervals feed the spawn timers and the dust its colour;
    // a value out of range is brought into it, named in one log line.
    std::string refused;
    auto refuse = [&](const char* field) {
        if (refused.find(field) != std::string::npos) return;
        if (!refused.empty()) refused += ", ";
        refused += field;
    };
    auto checked = [&](const char* field, int value, int low, int high) {
        if (value < low || value > high) refuse(field);
        return std::clamp(value, low, high);
    };
    bottleMax = checked("bottle maximum", ReadInt(file), 0, SPAWN_MAX_LIMIT);
    bottleLow = checked("bottle interval", ReadInt(file), 0, TIMER_CAP);
    bottleHigh = checked("bottle interval", ReadInt(file), 0, TIMER_CAP);
    obstacleMax = checked("obstacle maximum", ReadInt(file), 0, SPAWN_MAX_LIMIT);
    obstacleLow = checked("obstacle interval", ReadInt(file), 0, TIMER_CAP);
    obstacleHigh = checked("obstacle interval", ReadInt(file), 0, TIMER_CAP);
    dustR = checked("dust colour", ReadInt(file), 0, 255);
    dustG = checked("dust colour", ReadInt(file), 0, 255);
    dustB = checked("dust colour", ReadInt(file), 0, 255);
    const float friction = ReadFloat(file);
    if (friction >= 0 && friction <= FRICTION_LIMIT) {
        g_groundFriction = friction;
    } else {
        refuse("ground friction");
        g_groundFriction = DEFAULT_FRICTION;
    }
    ReadInt(file);  // reserved
    music = ReadInt(file);
    std::fclose(file);
    ReleaseDataPath();
    if (!refused.empty()) WriteGameLog(std::string(name) + ": " + refused + " out of range; brought into range");
    LoadObjectGraphics();
    LoadMapChips(pictureCount);
}

// The names stand in the order of the texture slots from TEX_STAGE_OBJECTS_FIRST on, so both have
// to change together, and the slot count must not exceed the ten names.
void CStage::LoadObjectGraphics() {
    static const char* const files[] = {"vesk1",      "vesk2",      "vesk3", "veskempty1",
                                        "veskempty2", "veskempty3", "obj1",  "obj2",
                                        "objchip1",   "objchip2"};
    char name[96];
    for (int i = 0; i < TEX_STAGE_OBJECT_COUNT; ++i) {
        std::snprintf(name, sizeof name, "graphic\\stage\\%02d\\%s.png", stageNo, files[i]);
        LoadTexture(TEX_STAGE_OBJECTS_FIRST + i, name, KEY_MAGENTA, D3DX_DEFAULT, true);
    }
    // Frees the quad of an earlier load before replacing it.
    delete bgQuad;
    // Covers the whole map from the origin: 35 columns of 64 are 2240 units, 27 rows are 1728. The
    // 270 texels across are stretched over eight times.
    bgQuad = new CD3Dsprite3D(0, 1728, 2240, 0);
    std::snprintf(name, sizeof name, "graphic\\stage\\%02d\\bg.png", stageNo);
    bgQuad->LoadTexture(name, KEY_MAGENTA, D3DX_DEFAULT);
    bgQuad->SetUV(0, 0, 270, 210);
    bgQuad->SetSmooth(true);
}

void CStage::LoadMapChips(int count) {
    if (count < 1) return;
    char name[96];
    for (int k = 0; k < std::min(count, STAGE_CHIP_PICTURES); ++k) {
        delete chipQuads[k];
        // The quad is centred on its origin, which is why DrawLayer adds 32 to reach the middle of
        // a cell. Slots beyond the file's count are not touched, and DrawLayer skips those that
        // are null.
        chipQuads[k] = new CD3Dsprite3D(-32, 32, 32, -32);
        std::snprintf(name, sizeof name, "graphic\\stage\\%02d\\mapchip%03d.png", stageNo, k);
        chipQuads[k]->LoadTexture(name, KEY_BLACK, 10);
        chipQuads[k]->SetUV(0, 0, 32, 32);
    }
}

void CStage::Update() {
    if (!spawning) return;
    if (obstacleTimer < TIMER_CAP) ++obstacleTimer;
    if (bottleTimer < TIMER_CAP) ++bottleTimer;
    // At the maximum the call is refused without a rearm, so the timer runs on past its due time.
    // OnObstacleGone has to restart it, or the replacement would appear at once.
    if (obstacleTimer >= obstacleNext) SpawnObstacle();
    if (bottleTimer >= bottleNext) SpawnBottle();
}

void CStage::DrawBackground() {
    if (bgQuad) bgQuad->Draw(0, 0, 100);
}

void CStage::DrawBackLayer() {
    // Without a camera the previous window stays in use. With 64-unit cells, a left edge at 700
    // gives column 10, and a right edge at 3000 gives 46, held to 34.
    if (g_camera) {
        auto cell = [](float v, int last) {
            return std::clamp(static_cast<int>(v / MAP_CELL_SIZE), 0, last);
        };
        visibleX0 = cell(g_camera->windowLeft, MAP_COLUMNS - 1);
        visibleX1 = cell(g_camera->windowRight, MAP_COLUMNS - 1);
        visibleY0 = cell(g_camera->windowBottom, MAP_ROWS - 1);
        visibleY1 = cell(g_camera->windowTop, MAP_ROWS - 1);
    }
    DrawLayer(backLayer, 50);
}

void CStage::DrawFrontLayer() { DrawLayer(frontLayer, -50); }

void CStage::DrawLayer(const int (&layer)[MAP_COLUMNS][MAP_ROWS], float z) {
    for (int i = visibleX0; i <= visibleX1; ++i) {
        for (int j = visibleY0; j <= visibleY1; ++j) {
            int picture = ChipOf(layer[i][j]).picture;
            // A chip without a usable picture is only left undrawn; its attribute still counts in
            // the collision layer.
            if (picture < 0 || picture >= STAGE_CHIP_PICTURES || !chipQuads[picture]) continue;
            chipQuads[picture]->Draw(MAP_CELL_SIZE * i + 32.0f, MAP_CELL_SIZE * j + 32.0f, z);
        }
    }
}

void CStage::SpawnFootDust(CActor* body) {
    if (!body) return;
    for (int i = 0; i < 4; ++i) {
        float x = RandomRange(body->GetLeft(), body->GetRight());
        DustPuff(0, x, body->GetBottom(), body->GetZ(), dustR, dustG, dustB);
    }
}

void CStage::SpawnTrailDust(CActor* body) {
    if (!body) return;
    float vx = body->GetVX();
    if (vx == 0) return;
    // The puff rises at the trailing edge, up to 16 units inside the body: on the left when moving
    // right, on the right when moving left.
    if (vx > 0) {
        float x = body->GetLeft() + RandomRange(0, 16);
        DustPuff(1, x, body->GetBottom(), body->GetZ(), dustR, dustG, dustB);
    } else {
        float x = body->GetRight() + RandomRange(-16, 0);
        DustPuff(3, x, body->GetBottom(), body->GetZ(), dustR, dustG, dustB);
    }
}

// Needs the maxima from Load. With a maximum of 3, the first three of the ten calls spawn and
// seven are refused; a maximum above 10 is filled up later by the timers.
void CStage::StartSpawning() {
    if (spawning) return;
    spawning = true;
    obstacleCount = bottleCount = 0;
    obstacleTimer = bottleTimer = 0;
    obstacleNext = bottleNext = 0;
    for (int i = 0; i < START_SPAWN_CALLS; ++i) SpawnObstacle();
    for (int i = 0; i < START_SPAWN_CALLS; ++i) SpawnBottle();
}

void CStage::SpawnObstacle() {
    if (obstacleCount >= obstacleMax) return;
    // A full pool deletes the new object; the stage counts it all the same.
    if (CGameObject* obstacle = NewStageObstacle(1)) RegisterObject(obstacle);
    ++obstacleCount;
    RearmObstacleTimer();
}

void CStage::SpawnBottle() {
    if (bottleCount >= bottleMax) return;
    if (CGameObject* bottle = NewStageBottle(1)) RegisterObject(bottle);
    // Counted even if nothing was created, as with obstacles; only OnBottleGone lowers the count
    // again.
    ++bottleCount;
    RearmBottleTimer();
}

void CStage::RearmObstacleTimer() {
    obstacleNext = static_cast<int>(RandomRange(static_cast<float>(obstacleLow), static_cast<float>(obstacleHigh)));
    obstacleTimer = 0;
}

void CStage::RearmBottleTimer() {
    bottleNext = static_cast<int>(RandomRange(static_cast<float>(bottleLow), static_cast<float>(bottleHigh)));
    bottleTimer = 0;
}

void CStage::OnObstacleGone() {
    // At the maximum the timer starts afresh, so the next obstacle comes one
    // full interval after room was made.
    if (obstacleCount == obstacleMax) RearmObstacleTimer();
    // Lowered after the comparison above, which needs the count from before the removal. With a
    // maximum of 3, going from 3 to 2 restarts the timer, while going from 2 to 1 lets it run on.
    obstacleCount = std::max(0, obstacleCount - 1);
}

void CStage::OnBottleGone() {
    if (bottleCount == bottleMax) RearmBottleTimer();
    bottleCount = std::max(0, bottleCount - 1);
}

void CStage::PlaceFighter(int slot, CChara* fighter) {
    if (!fighter) return;
    const StartPlace start = StartOf(slot, g_lastPlayerSlot);
    fighter->PlaceOnFloor(start.x, start.floor, 0);
    fighter->facing = start.facing;
}

StartPlace CStage::StartOf(int slot, int lastSlot) const {
    float x;
    int firstLeft;  // slots from this one on face left
    if (lastSlot <= 1) {
        x = 128.0f * slot + 1004;
        firstLeft = 1;
    } else if (lastSlot <= 3) {
        x = 128.0f * slot + 876;
        firstLeft = 2;
    } else {
        x = 128.0f * slot + 620;
        firstLeft = 4;
    }
    return {x, 384, slot < firstLeft ? DIR_RIGHT : DIR_LEFT};
}

bool CStage::HasGroundUnderStarts() const {
    for (int lastSlot : START_LAYOUT_LAST_SLOTS) {
        for (int slot = 0; slot <= lastSlot; ++slot) {
            const StartPlace start = StartOf(slot, lastSlot);
            const int column = std::clamp(static_cast<int>(start.x / MAP_CELL_SIZE), 0, MAP_COLUMNS - 1);
            // The foot stands one unit above the floor; the fighter falls
            // straight down from there.
            const int top = std::clamp(static_cast<int>(start.floor) / MAP_CELL_SIZE - 1, 0, MAP_ROWS - 1);
            bool ground = false;
            for (int row = top; row >= 0 && !ground; --row) ground = collision[column][row] != CELL_EMPTY;
            if (!ground) return false;
        }
    }
    return true;
}
