// The fighter base: an actor of kind KIND_CHARA that plays one player slot.
// It reads a pad, runs the action machine, answers the world's questions and
// draws itself with its overhead gauges. The characters fill its move hooks.
//
// Files: chara.cpp data, construction, binding and round reset;
// chara_actions.cpp the per-frame update and the action machine;
// chara_moves.cpp predicates, actor answers, default attacks and gauges of
// HP and MP; chara_draw.cpp cells, overlay poses, gauge and marker drawing.
#pragma once

#include <cstdint>
#include <memory>

#include "world/actor.h"

class CAttackObject;
class CCharaData;
class CController;
class CD3Dsprite2D;
class CD3Dsprite3D;
class CD3Dtexture;
class CFighterPanel;
struct PlayerSetup;

// The fighter's movement on the ground (moveState).
enum CharaMove {
    MOVE_STAND = 0,
    MOVE_WALK = 1,
    MOVE_DASH = 2,
    MOVE_SKID = 3,
};

// The fighter's action state (actionState); 11 and 12 are never used.
enum CharaAction {
    ACT_NONE = 0,
    ACT_ATTACK_HELD = 1,
    ACT_LIGHT = 2,
    ACT_STRONG_HELD = 3,
    ACT_COMBO_END = 4,
    ACT_STRONG = 5,
    ACT_UP_ATTACK_HELD = 6,
    ACT_UP_LIGHT = 7,
    ACT_UP_STRONG_HELD = 8,
    ACT_UP_COMBO_END = 9,
    ACT_UP_STRONG = 10,
    ACT_GRAB = 13,
    ACT_CARRY = 14,
    ACT_THROW = 15,
    ACT_POWER_GRAB = 16,
    ACT_POWER_CARRY = 17,
    ACT_POWER_THROW = 18,
    ACT_SPECIAL_CHARGE = 19,
    ACT_SPECIAL = 20,
    ACT_SUPER_CHARGE = 21,
    ACT_SUPER = 22,
    ACT_SUPER_MAX = 23,
};

// Texture slots every fighter owns: 0 body, 1 overlay, 2 face; 3 and 4 stay
// empty; the characters load their own sheets from 5 on.
constexpr int CHARA_TEXTURE_SLOTS = 20;
constexpr int CHARA_TEXTURE_BODY = 0;
constexpr int CHARA_TEXTURE_OVERLAY = 1;
constexpr int CHARA_TEXTURE_FACE = 2;

// Counters stop growing here.
constexpr int CHARA_COUNTER_CAP = 10000;
// The highest charge a special or super takes beyond its cost.
constexpr int CHARA_CHARGE_MAX = 50;
// MP a super costs before its charge.
constexpr int SUPER_BASE_COST = 50;

class CChara : public CActor {
public:
    // Reads the first player pad until the battle binds the fighter's own.
    CChara();
    // Deletes an own controller; the members free the rest.
    ~CChara() override;
    CChara(const CChara&) = delete;
    CChara& operator=(const CChara&) = delete;

    // Operations of the actor the fighter answers itself, in the actor's order.
    // Characters that override PostUpdate do their part and then call it; their
    // UsesGravity, IsSolid, CanPickUp and UsesFloor answer for their own moves
    // and otherwise return the fighter's answer.

    // The actor's update, then the counters, histories, computer pad and input.
    void Update() override;
    void Draw() override;
    // The late pass draws the character's own quads (DrawExtra).
    void DrawLate() override;
    // The actor's post-update, then the consequences of a hit.
    void PostUpdate() override;
    bool UsesGravity() const override;
    // The actor's move, then the head's screen position.
    void Move() override;
    // Its side loses a standing member; recovery presses start over.
    void OnKnockout() override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;
    bool CanBeHit() const override;
    bool CanExtraHit() const override;
    // Does nothing: a fighter's HP changes only through OnDamaged.
    void AddHP(int n) override;
    // Applies the HP change and reports it to the status panel.
    void OnDamaged(int n, int duration) override;
    void AddMP(int n) override;
    float GetAttackFactor() const override;
    bool IgnoresLightHit() const override;
    bool IsIdle() const override;
    void OnLanded() override;
    void OnReaction() override;
    // A recovery hop after recent presses, then the actor's recovery.
    void Recover() override;

    // Operations the fighter adds. A star marks a character hook; each comment
    // says when it runs and what the base does, so an override knows whether
    // to call it.
    // * Once, after the battle made the fighter: body, overlay and face
    // textures, the overhead quads and the status panel. Every character calls
    // it and loads its own sheets from slot 5 on; the base touches only slots
    // 0 to 2, so the order does not matter.
    virtual void LoadGraphics();
    // Called for every member of the winning side: victory pose and a win point.
    virtual void OnRoundWin();
    // MP from a picked-up bottle of size kind 0..2, by the player's MP-gain row.
    virtual void GainMP(int kind);
    // The action state (or charge) n frames ago, n clamped to 0..99.
    virtual int GetPastAction() const;
    virtual int GetPastAction(int n) const;
    virtual int GetPastCharge() const;
    virtual int GetPastCharge(int n) const;
    // Each frame from Update: InputMove, InputJump, InputAction, InputGuard,
    // InputRecover.
    virtual void ProcessInput();
    // * From Draw, after the body: the base draws the grab, carry and attack
    // poses from slot 1 by action state. Every character draws what is its
    // own and calls the base for the rest.
    virtual void DrawOverlay();
    // * The late pass (DrawLate): the character's own quads. The base draws
    // nothing; calling it is harmless.
    virtual void DrawExtra();
    // * From PrepareDraw, outside the round-start pose: picks bodyCell by
    // reaction, knock-out, action state, win pose (SelectWinCell), guard, air
    // and movement. Every character picks its own states and calls the base
    // for the rest.
    virtual void SelectCell();
    // * Permission predicates the input steps ask every frame. The base:
    // CanJump when in control (no intro or win pose, not knocked out, in no
    // reaction but a normal one or being held) and not in a super; CanWalk as
    // CanJump (a virtual call) but not while skidding on the ground; CanAttack
    // in control with no action; CanGuard with no action, standing on the
    // ground, in no reaction but a normal one; CanChargeSpecial and
    // CanChargeSuper during a charge, in the last frames of a light, up-strong
    // or throw, or when CanAttack.
    // Overrides of CanWalk and CanJump answer for their own moves and
    // otherwise return the base's answer.
    virtual bool CanWalk() const;
    virtual bool CanJump() const;
    virtual bool CanAttack() const;
    virtual bool CanChargeSpecial() const;
    virtual bool CanChargeSuper() const;
    virtual bool CanGuard() const;
    // A dash ends: the fighter skids with friction on.
    virtual void StartSkid();
    // Default attacks made from the character record: the light attack on the
    // release of a short press, the light up attack, the strong up attack and
    // the grab.
    virtual void LightAttack();
    virtual void LightAttackUp();
    virtual void StrongAttackUp();
    virtual void StartThrow();
    // * A carried victim was thrown, in the frame of the throw; the base is
    // empty.
    virtual void OnThrowRelease();
    // * Entering ACT_STRONG, right before its first StrongAttackUpdate: the
    // base pushes the fighter forward at 8. Characters that keep that push
    // call it and add their hits; the others set their own motion.
    virtual void StrongAttackStart();
    // * Every frame of ACT_STRONG, the first included: the base ends the action
    // once actionTimer reaches actionLength. An override ends it itself
    // (EndAction) instead of calling the base.
    virtual void StrongAttackUpdate();
    // * Charges, specials and supers, all empty in the base (an override need
    // not call it). A ChargeStart runs when the charge begins and its
    // ChargeUpdate every frame of it, the release frame included. On release
    // Start and Update run in the same frame, then Update every frame until
    // the character calls EndAction (or a hit ends it). SuperMax is the super
    // of a high charge built quickly.
    virtual void SpecialChargeStart();
    virtual void SpecialChargeUpdate();
    virtual void SpecialStart();
    virtual void SpecialUpdate();
    virtual void SuperChargeStart();
    virtual void SuperChargeUpdate();
    virtual void SuperStart();
    virtual void SuperUpdate();
    virtual void SuperMaxStart();
    virtual void SuperMaxUpdate();
    // * Back to ACT_NONE, dropping the current attack and grab and the charges.
    // The action machine, a hit (PostUpdate) and the characters' moves call
    // it; an override tidies its own move and must then call the base.
    virtual void EndAction();
    // * Every press of PAD_THROW, before the action machine; the base is empty.
    virtual void OnThrowButton();
    // * Body cells of the round-start pose (from PrepareDraw in place of
    // SelectCell) and of the victory pose (from SelectCell once the side has
    // won and nothing else picks a cell); the base is empty, so the body keeps
    // the cell it had.
    virtual void SelectIntroCell();
    virtual void SelectWinCell();

    // The per-round reset, called by the battle at every round start after
    // the stage exists.
    void ResetForRound();
    // Binds player pad index (clamped to the pads that exist); an own computer
    // pad is deleted first.
    void SetPadControl(int padIndex);
    // A computer pad of level 0..4 (clamped) that the fighter owns and steps.
    void SetComControl(int level);
    void SetTeam(int teamNumber) { team = teamNumber; }
    int GetCharaId() const { return charaId; }
    bool IsCom() const { return isCom != 0; }
    // MP put into the running special or super beyond its cost (0..50).
    int GetChargeLevel() const { return charge; }
    // Texture slot i; null outside 0..19 or when empty.
    CD3Dtexture* GetTexture(int i) const;
    // Replaces slot i with a texture loaded from path with 10 mip levels;
    // false outside 0..19 or when the load fails (the slot then holds an
    // empty texture).
    bool LoadTexture(int i, const char* path, std::uint32_t colorKey);
    // Kill the current attack (or grab) and make obj the current one,
    // registered; a refused registration leaves none.
    void SetAttackObj(CAttackObject* obj);
    void SetGrabObj(CAttackObject* obj);
    void SetBodyCell(int cell) { bodyCell = cell; }
    int GetSlot() const { return slot; }
    // Drops object as current attack or grab and as teammate or contact; the
    // registry calls it before the object is deleted.
    void ForgetObject(const CGameObject* object);

    // Body cell and rotation for this frame; the battle calls it before Draw.
    void PrepareDraw();
    // The status panel, then the overhead gauge of what the fighter does.
    void DrawGauges();
    // The player marker over the head, kept on screen.
    void DrawMarker();
    // Advances animFrame every ticks ticks, wrapping at frames.
    void CycleFrame(int ticks, int frames);
    // Sets quad's corners and texels (both mirrored when mirror is asked and
    // the fighter faces left), scale and rotation, and draws it at the
    // fighter's x, y and the given z.
    void DrawSpriteRect(CD3Dsprite3D* quad, float z, float left, float top, float right,
                        float bottom, float x0, float y0, float x1, float y1, float scaleX,
                        float scaleY, float rotation, bool mirror);

    // The five input steps and the two charge steps of the action machine.
    void InputMove();
    void InputJump();
    void InputAction();
    void InputGuard();
    void InputRecover();
    // Each returns whether it used this frame's press.
    bool InputSpecialCharge();
    bool InputSuperCharge();
    // OnThrowButton when PAD_THROW was pressed this frame.
    void NotifyThrowButton();

    int charaId = 0;  // character 0..7; picture folder id + 1
    std::unique_ptr<CD3Dsprite3D> bodySprite;     // 64 x 80 cells of slot 0
    std::unique_ptr<CD3Dsprite3D> overlaySprite;  // poses from slot 1
    std::unique_ptr<CFighterPanel> hudPanel;      // made by LoadGraphics
    std::unique_ptr<CD3Dsprite2D> gaugeSprite;       // overhead gauge fill
    std::unique_ptr<CD3Dsprite2D> gaugeFrameSprite;  // overhead gauge frame
    std::unique_ptr<CD3Dsprite2D> markerSprite;      // player marker
    std::unique_ptr<CD3Dsprite2D> teamIconSprite;    // team icon (team mode)
    std::unique_ptr<CD3Dtexture> textures[CHARA_TEXTURE_SLOTS];
    CController* controller = nullptr;  // owned only when isCom is set
    unsigned char isCom = 0;            // controller is the fighter's own computer pad
    float headScreenPos[3] = {0, 0, 0};  // top centre of the body box on screen
    float walkSpeed = 0;
    int bodyCell = 0;   // -1 hides the body
    int animFrame = 0;
    int animTick = 0;
    unsigned char rotateBody = 0;  // the body quad takes the body angle this frame
    int moveState = MOVE_STAND;
    unsigned char dirHeld = 0;
    int dirReleaseAge = 0;  // dash window
    int jumpBoostFrames = 0;
    unsigned char somersault = 0;
    int jumpBoostTimer = 0;
    unsigned char jumpHeld = 0;
    int actionState = ACT_NONE;
    int actionHistory[HISTORY_LENGTH] = {};
    int actionTimer = 0;
    unsigned char attackHeld = 0;
    unsigned char throwHeld = 0;
    int actionLength = 0;  // length of the light, strong or throw phase
    int comboCount = 0;
    int maxCombo = 0;
    CAttackObject* attackObj = nullptr;  // registered; the registry owns it
    CAttackObject* grabObj = nullptr;    // registered; the registry owns it
    int strongLength = 0;      // 2 x strongHoldFrames
    int strongHoldFrames = 0;  // attack hold that makes the strong attack
    int throwChargeFrames = 0; // throw hold that makes the power grab
    int throwMinFrames = 0;    // a grab released sooner catches nothing
    int moveCounter = 0;       // free for the characters' moves
    int charge = 0;            // 0..50
    int chargeHistory[HISTORY_LENGTH] = {};
    int specialCharge = -20;   // -20 when idle
    int specialPressAge = 0;   // up to 30
    int superCharge = -20;     // -20 when idle
    int superPressAge = 0;     // up to 30
    int superChargeFrames = 0;
    unsigned char superMax = 0;  // the super charge qualifies for the full-charge super
    int recoverPresses = 0;      // presses since the current hit reaction began
    // The last reaction a hit set this frame that ends the fighter's move
    // (REACT_NONE: none), kept even if a hold or a release in the same frame
    // has replaced it since.
    int struckReaction = REACT_NONE;
    int recoverPressAge = 0;
    int recoverStep = 0;      // timer advance per press
    int recoverStepLow = 0;   // the same with no MP
    int recoverRandHigh = 0;  // upper bound of the random advance while held
    int recoverRandLow = 0;   // the same with no MP
    int mpGainPose = 0;       // frames left of the MP-gain pose
    unsigned char introPose = 0;
    unsigned char wonRound = 0;  // this fighter's side won the round
    unsigned char winPoseStarted = 0;

protected:
    // The setup of this fighter's player slot, and its character record
    // (null before the data tables are loaded).
    const PlayerSetup& Player() const;
    const CCharaData* Record() const;

private:
    // One attack state's release or hold step; see chara_actions.cpp.
    void ActOnState(bool attack, bool throwHeldNow, bool chargeUsed);
    void EnterFromIdle(int state);
    void EnterStrong(int length);
    void ThrowCarried(int nextState);
    void ReplaceObject(CAttackObject*& current, CAttackObject* obj);
    void DropObjects();
    // No charge built or running.
    void ClearCharges();
};
