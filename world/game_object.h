// The roots of everything a battle updates and draws: CObjBase, the game
// object with motion, histories and homing, and the base of visual effects.
#pragma once

class CChara;

// What a registered object is; the registry picks its pool by it.
enum ObjectKind {
    KIND_CHARA = 1,     // fighter
    KIND_ATTACK = 2,    // attack object
    KIND_EFFECT = 3,    // visual effect
    KIND_ITEM = 4,      // stage bottle
    KIND_OBSTACLE = 5,  // stage obstacle
};

// Facing values.
constexpr int DIR_RIGHT = 4;
constexpr int DIR_LEFT = 8;

// Team number of an object that belongs to no side.
constexpr int NO_TEAM = 999;

// Entries in each of the object's histories.
constexpr int HISTORY_LENGTH = 100;

// Everything the battle updates and draws once per frame.
class CObjBase {
public:
    virtual ~CObjBase() = default;
    // Once per battle frame.
    virtual void Update() {}
    // First drawing pass.
    virtual void Draw() {}
    // Second drawing pass over the same objects, after every first pass.
    virtual void DrawLate() {}
};

// Root of every object the world registry holds.
// How a homing object follows its target.
enum HomingMode {
    HOMING_BOTH_AXES = 1,
    HOMING_X_ONLY = 2,
    HOMING_Y_ONLY = 3,
};

class CGameObject : public CObjBase {
public:
    CGameObject();
    ~CGameObject() override = default;

    // Records the position and facing histories; attacks and effects replace it.
    void Update() override;
    // After movement and landing: forgets a target marked for removal.
    virtual void PostUpdate();
    virtual int GetTeam() const;
    // Marks the object for removal; the battle frame deletes it later.
    virtual void Kill();
    virtual bool UsesGravity() const;
    virtual int GetFacing() const;
    virtual int GetPastFacing() const;
    virtual int GetPastFacing(int n) const;
    virtual float GetX() const;
    virtual float GetY() const;
    virtual float GetZ() const;
    virtual float GetVX() const;
    virtual float GetVY() const;
    virtual float GetVZ() const;
    virtual float GetPastX() const;
    virtual float GetPastX(int n) const;
    virtual float GetPastY() const;
    virtual float GetPastY(int n) const;
    virtual float GetPastZ() const;
    virtual float GetPastZ(int n) const;
    // The motion pass: gravity, then one capped motion step.
    virtual void Move();
    // Picks the nearest standing enemy fighter as the homing target.
    virtual void FindTarget(int mode, const CGameObject* excluded);
    virtual void FindTarget(int mode);
    virtual void SetHomingMode(int mode);
    virtual void HomeAtSpeed(float speed);
    virtual void HomeWithAccel(float maxSpeed, float accel);
    // Asks the current stage for gravity when UsesGravity answers true.
    virtual void ApplyGravity();

    void SetPos(float x, float y, float z);
    void SetVX(float v) { vel[0] = v; }
    void SetVY(float v) { vel[1] = v; }
    void SetVZ(float v) { vel[2] = v; }
    void SetAX(float a) { acc[0] = a; }
    void SetAY(float a) { acc[1] = a; }
    void SetAZ(float a) { acc[2] = a; }
    void AddVY(float d) { vel[1] += d; }
    // Zeroes the velocity and acceleration in x and y; depth motion is left alone.
    void StopMotion() { vel[0] = vel[1] = acc[0] = acc[1] = 0; }
    // One motion step: position by the capped velocity, then velocity by acceleration.
    void Integrate();
    // Squared x-y distance to other; -1 when other is absent.
    float DistanceSq(const CGameObject* other) const;
    int GetKind() const { return kind; }
    bool IsDead() const { return dead != 0; }

    int facing = DIR_RIGHT;
    float pos[3] = {0, 0, 0};
    float vel[3] = {0, 0, 0};
    float acc[3] = {0, 0, 0};
    float screenPos[3] = {0, 0, 0};  // pos through the battle camera; popups draw here
    unsigned char dead = 0;          // set by Kill, never cleared
    int slot = -1;                   // registry index; -1 until registered
    int kind = 0;
    int team = NO_TEAM;
    CChara* target = nullptr;  // homing target, not owned
    int homingMode = 0;        // a HomingMode; 0 or any other value homes on both axes
    // The histories last, so the fields every pass reads share cache lines.
    int histCursor = 0;              // index of the newest history entry
    float histX[HISTORY_LENGTH] = {};
    float histY[HISTORY_LENGTH] = {};
    float histZ[HISTORY_LENGTH] = {};
    int histFacing[HISTORY_LENGTH] = {};

protected:
    // History index n frames back, n clamped to 0..99.
    int PastIndex(int n) const;
    // screenPos from the current position and camera.
    void UpdateScreenPos();
};

// Base of every visual effect: an age counter and a per-frame behaviour.
class CEffectObject : public CGameObject {
public:
    CEffectObject();
    ~CEffectObject() override = default;

    // Ages the effect by one frame, then runs its behaviour.
    void Update() override;
    bool UsesGravity() const override;
    void Move() override;
    // The concrete effect's lifetime, animation and Kill at its end.
    virtual void Behave();

    int age = 0;  // frames lived, stops at 99999
};
