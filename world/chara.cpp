// The fighter's construction, graphics, pad binding, round reset, texture
// slots, current attack and grab, and the round-result handlers.
#include "world/chara.h"

#include <algorithm>
#include <cstdio>

#include "app/bank_ids.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "platform/player_controller.h"
#include "platform/player_pads.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "world/attack_object.h"
#include "world/com_controller.h"
#include "world/fighter_panel.h"
#include "world/stage_map.h"
#include "world/teams.h"
#include "world/world_registry.h"

namespace {

constexpr std::uint32_t SHEET_MIP_LEVELS = 10;
constexpr std::uint32_t FULL_MIP_CHAIN = 0;

// Frames the MP-gain pose shows after a bottle.
constexpr int MP_GAIN_POSE_FRAMES = 50;

// Counters start far above their window, so nothing counts as recent.
constexpr int LONG_AGO = 5000;
constexpr int NO_ACTION_YET = 50000;

// The record every fighter without a loaded table falls back to: all zero.
const CCharaData& EmptyRecord() {
    static const CCharaData record;
    return record;
}

}  // namespace

CChara::CChara() {
    kind = KIND_CHARA;
    controller = g_padCount > 0 ? g_pads[0] : nullptr;
}

// The fighter owns its controller only while isCom is set; a pad from g_pads is borrowed and must
// not be deleted here.
CChara::~CChara() {
    if (isCom) delete controller;
}

const PlayerSetup& CChara::Player() const {
    return g_players[std::clamp(slot, 0, PLAYER_SLOT_COUNT - 1)];
}

// Null means either a charaId out of range or a table entry that is not loaded, so callers fall
// back to EmptyRecord.
const CCharaData* CChara::Record() const {
    if (charaId < 0 || charaId >= CHARA_COUNT) return nullptr;
    return g_charaData[charaId];
}

// Reads charaId, slot and team, so these must be set first. Without a record the overlay quad has
// zero size, but the rest is still built.
void CChara::LoadGraphics() {
    const CCharaData& record = Record() ? *Record() : EmptyRecord();
    char path[64];
    // Folders count from 1 and have two digits: charaId 4 loads from graphic\chara\05.
    const int folder = charaId + 1;

    bodySprite = std::make_unique<CD3Dsprite3D>(-64.0f, 80.0f, 64.0f, -80.0f);
    std::snprintf(path, sizeof path, "graphic\\chara\\%02d\\1.png", folder);
    LoadTexture(CHARA_TEXTURE_BODY, path, KEY_MAGENTA);
    bodySprite->SetTexture(GetTexture(CHARA_TEXTURE_BODY));
    bodySprite->SetCellSize(64, 80);
    bodySprite->SetCell(0);

    const float halfW = static_cast<float>(record.overlayHalfW);
    const float halfH = static_cast<float>(record.overlayHalfH);
    overlaySprite = std::make_unique<CD3Dsprite3D>(-halfW, halfH, halfW, -halfH);
    std::snprintf(path, sizeof path, "graphic\\chara\\%02d\\2.png", folder);
    LoadTexture(CHARA_TEXTURE_OVERLAY, path, KEY_MAGENTA);
    overlaySprite->SetTexture(GetTexture(CHARA_TEXTURE_OVERLAY));

    std::snprintf(path, sizeof path, "graphic\\chara\\%02d\\face.png", folder);
    // Bypasses LoadTexture because that always asks for SHEET_MIP_LEVELS, while the face wants the
    // full mip chain.
    textures[CHARA_TEXTURE_FACE] = std::make_unique<CD3Dtexture>();
    textures[CHARA_TEXTURE_FACE]->Load(path, KEY_MAGENTA, FULL_MIP_CHAIN);

    gaugeSprite = std::make_unique<CD3Dsprite2D>();
    // The :: picks the shared texture bank; a bare GetTexture here would mean the member, which
    // looks in the fighter's own slots.
    gaugeSprite->SetTexture(::GetTexture(TEX_GAUGE));
    gaugeFrameSprite = std::make_unique<CD3Dsprite2D>(-32.0f, -6.0f, 32.0f, 6.0f);
    gaugeFrameSprite->SetTexture(::GetTexture(TEX_GAUGE_FRAME));
    gaugeFrameSprite->SetUV(0, 0, 64, 12);

    const PlayerSetup& player = Player();
    markerSprite = std::make_unique<CD3Dsprite2D>(-20.0f, -20.0f, 20.0f, 20.0f);
    markerSprite->SetTexture(::GetTexture(TEX_MARKER));
    markerSprite->SetCellSize(20, 20);
    markerSprite->SetRGB(player.colorR, player.colorG, player.colorB);

    teamIconSprite = std::make_unique<CD3Dsprite2D>(-8.0f, -8.0f, 8.0f, 8.0f);
    teamIconSprite->SetTexture(::GetTexture(TEX_TEAM_ICON));
    teamIconSprite->SetCellSize(16, 16);
    teamIconSprite->SetCell(team);

    hudPanel = MakeFighterPanel(this);
}

// A computer controller is deleted before the pointer is overwritten, or it would leak. The index
// is clamped: with 2 pads, index 5 gives pad 1. With no pads the controller is null.
void CChara::SetPadControl(int padIndex) {
    if (isCom) delete controller;
    isCom = 0;
    controller = g_padCount > 0 ? g_pads[std::clamp(padIndex, 0, g_padCount - 1)] : nullptr;
}

// Sets isCom together with the new controller, because the destructor and both control setters use
// that flag to decide on deletion, and ForgetObject relies on it for its cast.
void CChara::SetComControl(int level) {
    if (isCom) delete controller;
    controller = new CComController(this, std::clamp(level, 0, 4));
    isCom = 1;
}

CD3Dtexture* CChara::GetTexture(int i) const {
    if (i < 0 || i >= CHARA_TEXTURE_SLOTS) return nullptr;
    return textures[i].get();
}

// The slot's old texture is destroyed before the new one loads, so pointers taken earlier from
// GetTexture for this slot become invalid and a sprite using one needs SetTexture again. A failed
// load returns false but leaves the new texture object in the slot, not null.
bool CChara::LoadTexture(int i, const char* path, std::uint32_t colorKey) {
    if (i < 0 || i >= CHARA_TEXTURE_SLOTS) return false;
    textures[i] = std::make_unique<CD3Dtexture>();
    return textures[i]->Load(path, colorKey, SHEET_MIP_LEVELS);
}

// The old object is told to Kill itself rather than deleted here, and the pointer kept is the one
// RegisterAndKeep returns. Passing null just ends the current object. obj must not be the current
// one, since that would be killed before it is registered.
void CChara::ReplaceObject(CAttackObject*& current, CAttackObject* obj) {
    if (current) current->Kill();
    current = obj ? RegisterAndKeep(obj) : nullptr;
}

void CChara::SetAttackObj(CAttackObject* obj) { ReplaceObject(attackObj, obj); }
void CChara::SetGrabObj(CAttackObject* obj) { ReplaceObject(grabObj, obj); }

void CChara::DropObjects() {
    SetAttackObj(nullptr);
    SetGrabObj(nullptr);
}

// Clears the pointers without calling Kill, since the object is about to be deleted. The base
// class then drops it from the teammates and contacts.
void CChara::ForgetObject(const CGameObject* object) {
    if (attackObj == object) attackObj = nullptr;
    if (grabObj == object) grabObj = nullptr;
    // The fighter's own computer pad keeps targets of its own.
    if (isCom && controller) static_cast<CComController*>(controller)->ForgetObject(object);
    CActor::ForgetObject(object);
}

void CChara::ResetForRound() {
    const CCharaData& record = Record() ? *Record() : EmptyRecord();
    const PlayerSetup& player = Player();

    // The right edge comes from bodyY like the top and bottom.
    CreateBodyBox(static_cast<float>(-2 * record.bodyX), static_cast<float>(2 * record.bodyY),
                  static_cast<float>(2 * record.bodyY - 1), static_cast<float>(1 - 2 * record.bodyY));

    // Any other mode leaves hpMax as it was. Since hp is filled from hpMax further down, this
    // choice must come first.
    if (g_hpMode == 0) {
        hpMax = player.maxHp;
    } else if (g_hpMode == 1) {
        hpMax = static_cast<int>(static_cast<float>(record.baseMaxHp) *
                                 g_maxHpRateTable[std::clamp(player.maxHpRate, 0, 13)]);
    }

    const float mobility = player.mobilityRate;
    walkSpeed = record.walkSpeed * mobility;
    weight = static_cast<float>(record.weight);
    jumpBoostFrames = record.jumpBoostFrames;
    // Both casts truncate: a mobility of 1.5 adds 3 frames, and 0.5 takes away 2 (from 2.5). The
    // minimum of 2 frames applies only to slowed fighters; at exactly 1.0 the record's value
    // stands.
    if (mobility > 1.0f) {
        jumpBoostFrames += static_cast<int>(mobility * 2.0f);
    } else if (mobility < 1.0f) {
        jumpBoostFrames -= static_cast<int>((1.0f - mobility) * 5.0f);
        jumpBoostFrames = std::max(jumpBoostFrames, 2);
    }

    maxCombo = record.maxCombo;
    hp = hpMax;
    mpMax = 100;
    switch (player.startMp) {
    case 0: mp = 0; break;
    case 1: mp = mpMax / 2; break;
    case 2: mp = mpMax; break;
    default: break;  // the MP left from the last round
    }

    angle = 0;
    facing = DIR_RIGHT;
    for (int axis = 0; axis < 3; ++axis) vel[axis] = acc[axis] = 0;
    // Placed after the body box, facing and motion are reset, so the stage map works on fresh
    // values and what it sets for them is not overwritten below.
    if (g_stageMap) g_stageMap->PlaceFighter(slot, this);

    bodyCell = 0;
    animFrame = 0;
    animTick = -60;
    rotateBody = 0;
    moveState = MOVE_STAND;
    dirHeld = 0;
    dirReleaseAge = LONG_AGO;
    jumpBoostTimer = LONG_AGO;
    jumpHeld = 1;
    actionState = ACT_NONE;
    actionTimer = NO_ACTION_YET;
    attackHeld = 1;
    throwHeld = 1;
    comboCount = 0;
    // The pools were cleared before the reset: these objects are gone already.
    attackObj = nullptr;
    // Plain nulls instead of DropObjects, which would call Kill through pointers to objects that
    // no longer exist.
    grabObj = nullptr;

    strongHoldFrames = record.strongHoldFrames;
    strongLength = 2 * strongHoldFrames;
    throwChargeFrames = record.throwChargeFrames;
    throwMinFrames = 10;
    ClearCharges();

    guarding = 0;
    guardGaugeMax = guardGauge = static_cast<float>(player.guard);
    recoverPresses = 0;
    recoverPressAge = 0;
    struckReaction = REACT_NONE;
    mpGainPose = 0;

    rotateByReaction = 1;
    introPose = 1;
    wonRound = 0;
    winPoseStarted = 0;
    airborne = 1;
    footY = 0;
    dropThrough = 0;
    frictionOn = 0;
    sliding = 0;
    frictionFactor = 1.0f;
    holder = nullptr;
    reaction = REACT_NORMAL;
    reactionDuration = 0;
    reactionTimerOn = 0;
    knockedOut = 0;

    // The recovery numbers spread around the player's setting, with the lower ones held at 1 or
    // more. A recovery of 5 gives step 5, low step 3 and a random range of 4 to 7; a recovery of 1
    // gives 1, 1 and 1 to 3.
    recoverStep = player.recovery;
    recoverStepLow = std::max(1, player.recovery - 2);
    recoverRandHigh = player.recovery + 2;
    recoverRandLow = std::max(1, player.recovery - 1);

    RebuildTeammates(this);

    slideSoundPlayed = 0;
    target = nullptr;
    // LoadGraphics creates the marker and the panel, so a reset before it skips both.
    if (markerSprite) markerSprite->SetCell(slot);
    if (hudPanel) hudPanel->Reset();
}

void CChara::OnKnockout() {
    TeamMemberOut(slot);
    recoverPresses = 0;
}

// wonRound stays set until the next ResetForRound clears it.
void CChara::OnRoundWin() {
    wonRound = 1;
    AddWinPoint(slot);
    if (hudPanel) hudPanel->OnWinPoint(1);
}

// The parameter hides the member kind that the constructor sets. The player's mpGain picks the
// table row and kind the column, both clamped, so a kind of 7 reads column 2. A second gain
// restarts the pose at 50 frames instead of adding to it.
void CChara::GainMP(int kind) {
    AddMP(g_mpGainTable[std::clamp(Player().mpGain, 0, 4)][std::clamp(kind, 0, 2)]);
    mpGainPose = MP_GAIN_POSE_FRAMES;
}
