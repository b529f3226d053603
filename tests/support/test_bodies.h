// Bodies for tests and benchmarks: settable team, weight, box and guard, and
// counters of the hooks the world calls.
#pragma once

#include "battle/stage_objects.h"
#include "world/chara.h"

namespace testsupport {

// Hook counters shared by every test body class.
struct HookCounts {
    int knockouts = 0;
    int reactions = 0;
    int landings = 0;
    int recoveries = 0;
    int damaged = 0;
    int lastDamage = 0;
    int lastDuration = 0;
};

// Answers a test can set, and the counters, on top of any actor class.
template <class Base>
class Settable : public Base {
public:
    bool solid = true;
    bool hittable = true;
    bool extraHit = true;
    bool idle = true;
    bool ignoresLightHit = false;
    HookCounts counts;

    // A box of the given half width and half height around the position.
    void Setup(int team, float x, float y, float halfWidth = 16, float halfHeight = 32,
               float weight = 100, int hp = 1000, int mp = 0) {
        this->team = team;
        this->SetPos(x, y, 0);
        this->CreateBodyBox(-halfWidth, halfHeight, halfWidth, -halfHeight);
        this->weight = weight;
        this->hp = this->hpMax = hp;
        this->mpMax = 100;
        this->mp = mp;
        this->guardGauge = this->guardGaugeMax = 200;
    }

    bool IsSolid() const override { return solid; }
    bool CanBeHit() const override { return hittable; }
    bool CanExtraHit() const override { return extraHit; }
    bool IsIdle() const override { return idle; }
    bool IgnoresLightHit() const override { return ignoresLightHit; }
    void OnKnockout() override {
        ++counts.knockouts;
        Base::OnKnockout();
    }
    void OnReaction() override {
        ++counts.reactions;
        Base::OnReaction();
    }
    void OnLanded() override {
        ++counts.landings;
        Base::OnLanded();
    }
    void Recover() override {
        ++counts.recoveries;
        Base::Recover();
    }
    void OnDamaged(int n, int duration) override {
        ++counts.damaged;
        counts.lastDamage = n;
        counts.lastDuration = duration;
        Base::OnDamaged(n, duration);
    }
};

// A plain body; its kind is set by the test when it goes into a pool.
class TestActor : public Settable<CActor> {
public:
    explicit TestActor(int objectKind = KIND_OBSTACLE) {
        kind = objectKind;
        ++live;
    }
    ~TestActor() override { --live; }
    static inline int live = 0;
};

class TestFighter : public Settable<CChara> {
public:
    TestFighter() { ++live; }
    ~TestFighter() override { --live; }
    static inline int live = 0;
};

class TestObstacle : public Settable<CObstacleBase> {
public:
    TestObstacle() { ++live; }
    ~TestObstacle() override { --live; }
    static inline int live = 0;
};

// A vesk bottle: its mp holds its size; picking it up marks it for removal.
class TestBottle : public Settable<CItemBase> {
public:
    explicit TestBottle(int size = 0) {
        itemType = ITEM_BOTTLE;
        ++live;
        bottleSize = size;
    }
    ~TestBottle() override { --live; }
    void OnPickedUp() override {
        ++pickups;
        Kill();
    }
    // Setup leaves mp at 0; a bottle keeps its size there.
    void SetupBottle(float x, float y) {
        Setup(NO_TEAM, x, y, 31, 31, 100, 200);
        mp = mpMax = bottleSize;
    }
    int bottleSize = 0;
    int pickups = 0;
    static inline int live = 0;
};

}  // namespace testsupport
