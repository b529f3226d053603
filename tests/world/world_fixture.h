// A fresh world on the test map for each test, with bodies made to order.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/match_settings.h"
#include "app/random.h"
#include "battle/stage.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/test_bodies.h"
#include "tests/support/test_stage.h"
#include "tests/support/world_recorders.h"
#include "world/world_registry.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitWorld();
        SetDefaultPlayerSetups(8);
        SetDefaultOptions();
        ResetHandicaps();
        for (PlayerSetup& player : g_players) {
            player.control = CONTROL_HUMAN;
            player.winPoints = 0;
            player.matchWinner = false;
        }
        savedTeamMode = g_teamMode;
        g_teamMode = 0;
        g_winPointsNeeded = 1;
        g_lastPlayerSlot = 7;
        stage = std::make_unique<testsupport::TestStage>();
        stage->Load();
        g_stage = stage.get();
        sounds.Start();
        effects.Start();
        testsupport::ClearRecord();
        SeedRandom(12345);
    }

    void TearDown() override {
        ClearWorld();
        sounds.Stop();
        effects.Stop();
        g_stage = nullptr;
        ClearForcedRandomResults();
        // A test may play in team mode; the tests after it start as they found it.
        g_teamMode = savedTeamMode;
    }

    // A fighter in its slot, on its own team unless told otherwise.
    testsupport::TestFighter* AddFighter(int slot, float x, float y, int team = -1) {
        auto* fighter = new testsupport::TestFighter;
        // A negative team means the slot number, so slots 0 and 1 are opponents by default, while
        // AddFighter(1, x, y, 0) joins the team of slot 0.
        fighter->Setup(team < 0 ? slot : team, x, y);
        SetFighter(slot, fighter);
        return fighter;
    }

    testsupport::TestObstacle* AddObstacle(float x, float y) {
        auto* obstacle = new testsupport::TestObstacle;
        obstacle->Setup(NO_TEAM, x, y);
        return RegisterAndKeep(obstacle);
    }

    testsupport::TestBottle* AddBottle(float x, float y, int size = 0) {
        auto* bottle = new testsupport::TestBottle(size);
        bottle->SetupBottle(x, y);
        return RegisterAndKeep(bottle);
    }

    std::unique_ptr<CStage> stage;
    int savedTeamMode = 0;
    testsupport::SoundRecorder sounds;
    testsupport::EffectRecorder effects;
};
