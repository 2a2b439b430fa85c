// The built-in pilot flies for real: every flight kind gets through the opening towers of a seeded
// run, and through a tight hand-made course whose middle gap holds a rift, which it flies around
// unless it is told to take rifts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/AuthoredRunFixture.h"
#include "DragonFixture.h"
#include "dragon/KV_Autopilot.h"
#include "dragon/KV_CameraFollow.h"
#include "dragon/KV_RunTestScene.h"
#include "content/KV_Database.h"

namespace dragon_test {
namespace {

constexpr ControllerType kKinds[] = {ControllerType::Tap,   ControllerType::RTap,    ControllerType::Hold,
                                     ControllerType::RHold, ControllerType::GoToTap, ControllerType::Follow};

class AutopilotRun : public AuthoredRunTest {};

TEST_F(AutopilotRun, EveryKindGetsThroughTheOpeningTowersOfARun) {
    // Past the towers that stand alone and on into the first gaps between two towers.
    constexpr int kTowers = 12;
    for (ControllerType type : kKinds) {
        const KV_Dragon* record = KV_Database::Get().FirstDragonFlying(type);
        ASSERT_NE(record, nullptr) << ToString(type);

        Runtime rt;
        Time::SetFixedStep(true);
        Random::InitState(2024);
        KV_Autopilot::autoplay = true;
        KV_RunTestSettings settings;
        settings.dragonId = record->id;
        rt.RegisterScene("S_RunTest", [&settings](Scene& s) { BuildRunTestScene(s, settings); });
        rt.LoadSceneAdditive("S_RunTest");
        KV_DragonController* dragon = nullptr;
        int score = 0;
        for (int frame = 0; frame < 60 * 60 && score < kTowers && !(dragon && dragon->isDead); ++frame) {
            rt.Frame(Time::kFixedStep);
            if (!dragon) dragon = FindObjectOfType<KV_DragonController>();
            if (KV_GameMode::instance) score = KV_GameMode::instance->currentScore;
        }
        ASSERT_NE(dragon, nullptr);
        EXPECT_FALSE(dragon->isDead) << ToString(type) << " died after " << score << " towers";
        EXPECT_GE(score, kTowers) << ToString(type);
    }
}

class AutopilotCourse : public DragonTest {
protected:
    void TearDown() override {
        KV_Autopilot::autoplay = false;
        DragonTest::TearDown();
    }

    /// A column of two towers at `x` with a gap of half-height `half` around `middle`.
    void Column(float x, float middle, float half) {
        for (float side : {-1.0f, 1.0f}) {
            GameObject& tower = scene->CreateGameObject("Tower");
            tower.tag = "Tower";
            tower.transform.localPosition = {x, middle + side * (half + 4.8f), 0.0f};
            tower.AddComponent<BoxCollider2D>(Vector2(1.3f, 9.4f));
        }
    }
    GameObject& Rift(float x, float y) {
        GameObject& rift = scene->CreateGameObject("Portal");
        rift.tag = "Portal";
        rift.transform.localPosition = {x, y, 0.0f};
        rift.AddComponent<CircleCollider2D>(0.88f).SetTrigger(true);
        return rift;
    }
};

struct Course {
    const char* name;
    float middles[3];  ///< gap middles of three columns 4.6 apart; the second, wider, holds a rift
    bool riftInReach;  ///< the course leaves room to go through the rift as well
};

TEST_F(AutopilotCourse, FliesTightCoursesAndGoesThroughARiftOnlyWhenToldTo) {
    const Course courses[] = {
        {"down, up", {3.0f, -2.0f, 2.5f}, true},
        {"plunge, climb", {5.0f, -4.0f, 3.0f}, false},
        {"climb, plunge", {-5.0f, 2.5f, -3.5f}, false},
        {"level, up, down", {0.0f, 4.8f, -1.0f}, false},
    };
    for (const Course& course : courses)
        for (ControllerType type : kKinds)
            for (bool takeRifts : {false, true}) {
                if (takeRifts && !course.riftInReach) continue;
                KV_Autopilot::autoplay = true;
                Build(type);
                auto* pilot = FindObjectOfType<KV_Autopilot>();
                ASSERT_NE(pilot, nullptr);
                pilot->takeRifts = takeRifts;
                Seconds(KV_CameraFollow::kIntroTime + 0.1f);  // the camera's intro, then the pilot's first touch
                ASSERT_EQ(game->gameState, GameState::Gameplay) << ToString(type) << ": the pilot starts the run";
                const float x = Position().x;
                Column(x + 6.0f, course.middles[0], 2.2f);
                Column(x + 10.6f, course.middles[1], 3.0f);
                Rift(x + 10.6f, course.middles[1]);
                Column(x + 15.2f, course.middles[2], 2.2f);
                while (Position().x < x + 17.5f && !dragon->isDead) Frame();
                const std::string what = std::string(course.name) + ", " + std::string(ToString(type)) +
                                         (takeRifts ? " taking rifts" : " around rifts");
                EXPECT_FALSE(dragon->isDead) << what << ": died at " << Position().x - x << ", " << Position().y;
                EXPECT_EQ(mode->difficulty > 0, takeRifts) << what;  // a rift left in place may be taken twice
            }
}

}  // namespace
}  // namespace dragon_test

namespace dragon_test {
namespace {

// The end of some power-ups leaves the dragon at a standstill until the next touch; the pilot
// gives that touch instead of hovering for ever.
TEST_F(AutopilotCourse, TouchesAgainWhenTheDragonIsBroughtToAStop) {
    for (ControllerType type : kKinds) {
        KV_Autopilot::autoplay = true;
        Build(type);
        Seconds(KV_CameraFollow::kIntroTime + 0.5f);
        ASSERT_EQ(game->gameState, GameState::Gameplay) << ToString(type);
        dragon->velocity = Vector3(0.0f);
        Seconds(0.5f);
        EXPECT_GT(dragon->velocity.x, 0.0f) << ToString(type) << ": the dragon flies on";
    }
}

}  // namespace
}  // namespace dragon_test
