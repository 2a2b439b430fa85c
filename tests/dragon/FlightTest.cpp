/*
 * Flies a dragon of each control kind frame by frame and checks its speed, its height limits and
 * the touches it accepts or ignores. A test changes the shared record or skill first, then calls
 * Build for a kind and usually StartRun, and after that queues input and steps frames. Input waits
 * in a queue until a frame is stepped, so checks come after a Frame or Seconds call. The loops
 * build afresh for each kind.
 */
#include "DragonFixture.h"
#include "dragon/SkillId.h"

namespace dragon_test {
namespace {

const ControllerType kAllKinds[] = {ControllerType::Tap,   ControllerType::RTap,    ControllerType::Hold,
                                    ControllerType::RHold, ControllerType::GoToTap, ControllerType::Follow};

TEST_F(DragonTest, FlapSpeedGrowsWithTheRiftLevel) {
    struct Case {
        ControllerType type;
        int difficulty;
        float expected;
    };
    const Case cases[] = {
        {ControllerType::Tap, 0, 3.0f},    {ControllerType::Tap, 2, 3.6f},   {ControllerType::RTap, 2, 3.6f},
        {ControllerType::Hold, 2, 4.5f},   {ControllerType::RHold, 2, 4.5f}, {ControllerType::GoToTap, 2, 3.6f},
        {ControllerType::Follow, 2, 3.6f}, {ControllerType::Hold, 0, 3.0f},
    };
    // At level 2 the tap and move-to-touch kinds reach 3 * 1.2 = 3.6 and the hold kinds 3 * 1.5 =
    // 4.5; at level 0 both stay at 3.
    for (const Case& c : cases) {
        Build(c.type);
        StartRun();
        Frame(5);
        // Set after the run has begun, so it is the touch queued next that takes the new level up.
        mode->difficulty = c.difficulty;
        Input::QueuePointerDown({540, 900});
        Frame();
        EXPECT_NEAR(dragon->velocity.x, c.expected, 1e-4f) << ToString(c.type) << " at difficulty " << c.difficulty;
    }
}

TEST_F(DragonTest, TheScoreSkillSpeedsUpWithTheScoreInsteadOfTheRiftLevel) {
    skill.id = SkillId::Crescendo;
    skill.minValuePrimary = skill.maxValuePrimary = 10.0f;  // +10 % per point
    Build(ControllerType::Tap);
    StartRun();
    Frame(5);
    mode->difficulty = 2;
    mode->currentScore = 5;
    Tap();
    // Five points at 10 % each give 3 * 1.5 = 4.5. The rift level of 2 is set as well and would
    // give 3.6 if it still counted.
    EXPECT_NEAR(dragon->velocity.x, 1.5f * 3.0f, 1e-4f);
}

TEST_F(DragonTest, ReversedKindsFlapDownAndFallUp) {
    struct Case {
        ControllerType type;
        float sign;  // +1: the flap or press lifts and gravity pulls down
    };
    for (auto [type, sign] : {Case{ControllerType::Tap, 1.0f}, Case{ControllerType::RTap, -1.0f}}) {
        Build(type);
        StartRun();
        Frame(40);
        Tap();
        const float afterFlap = dragon->velocity.y;
        // Multiplying by the sign lets one comparison serve both directions: for RTap a speed of
        // -5 becomes 5.
        EXPECT_GT(afterFlap * sign, 4.0f) << ToString(type) << ": the flap sets the vertical speed";
        Frame(20);
        EXPECT_LT((dragon->velocity.y - afterFlap) * sign, -2.0f) << ToString(type) << ": then gravity takes over";
    }
    for (auto [type, sign] : {Case{ControllerType::Hold, 1.0f}, Case{ControllerType::RHold, -1.0f}}) {
        Build(type);
        StartRun();
        Frame(20);
        Input::QueuePointerDown({540, 900});
        Frame();
        const float pressed = dragon->velocity.y;
        Frame(20);
        EXPECT_GT((dragon->velocity.y - pressed) * sign, 2.0f) << ToString(type) << ": held, gravity lifts";
        Input::QueuePointerUp({540, 900});
        Frame();
        const float released = dragon->velocity.y;
        Frame(20);
        EXPECT_LT((dragon->velocity.y - released) * sign, -2.0f) << ToString(type) << ": released, it falls";
    }
}

TEST_F(DragonTest, LeavingTheHeightBandKillsOnceWhateverTheKind) {
    for (ControllerType type : kAllKinds)
        for (float edge : {8.0f, -8.0f}) {
            Build(type);
            StartRun();
            Frame(40);
            // Called for its effect on the count and the result dropped, so that the check below
            // counts from here.
            Deaths();
            TweenManager::Get().KillAll();  // no move-to-touch tween pulls the dragon back
            PlaceDragon({Position().x, edge, 0.0f});
            // Many frames pass beyond the edge, so a death repeated on each of them would show in
            // the count.
            Frame(30);
            EXPECT_TRUE(dragon->isDead) << ToString(type) << " at " << edge;
            EXPECT_EQ(Deaths(), 1) << ToString(type) << " at " << edge;
        }
}

TEST_F(DragonTest, HeightsInsideTheBandAreSafe) {
    Build(ControllerType::GoToTap);
    StartRun();
    Frame(40);
    TweenManager::Get().KillAll();
    // Just inside the limit of 8 that kills in the test above.
    PlaceDragon({Position().x, 7.9f, 0.0f});
    Frame(10);
    EXPECT_FALSE(dragon->isDead);
}

TEST_F(DragonTest, ATouchOnTheInterfaceNeitherStartsNorFlaps) {
    Build(ControllerType::Tap);
    bool overButton = true;
    // The hook reads the flag by reference, so changing overButton is enough to switch the answer
    // for later taps.
    Input::SetPointerOverUIHook([&overButton] { return overButton; });
    // Set by hand to skip the intro, so that only the hook can hold the start back.
    dragon->canStart = true;
    Tap();
    EXPECT_EQ(game->gameState, GameState::Home) << "a button tap does not start the run";

    overButton = false;
    Tap();
    ASSERT_EQ(game->gameState, GameState::Gameplay);
    Frame(30);
    const float falling = dragon->velocity.y;
    overButton = true;
    Tap();
    // Gravity has gone on pulling, so the speed is lower still; a flap would have set it upwards.
    EXPECT_LT(dragon->velocity.y, falling) << "a button tap does not flap";
}

TEST_F(DragonTest, NothingStartsBeforeTheCameraIntroEnds) {
    Build(ControllerType::Tap);
    Seconds(1.5f);
    Tap();
    EXPECT_EQ(game->gameState, GameState::Home);
    // 2.1 seconds have now passed since Build, and the intro is over by then.
    Seconds(0.6f);
    EXPECT_TRUE(dragon->canStart);
    Tap();
    EXPECT_EQ(game->gameState, GameState::Gameplay);
}

TEST_F(DragonTest, PausedFlightIsFrozenAndDeaf) {
    for (ControllerType type : kAllKinds) {
        Build(type);
        StartRun();
        Frame(20);
        mode->difficulty = 3;  // an accepted touch would change the speed
        mode->Pause();
        const Vector3 at = Position();
        const Vector3 velocity = dragon->velocity;
        Tap();
        // A long press elsewhere on the screen follows the tap, since the hold and follow kinds
        // answer to a finger that stays down.
        Input::QueuePointerDown({540, 300});
        Frame(30);
        Input::QueuePointerUp({540, 300});
        Frame();
        EXPECT_EQ(Position(), at) << ToString(type);
        EXPECT_EQ(dragon->velocity, velocity) << ToString(type) << ": no fall and no flap";
        mode->Unpause();
    }
}

TEST_F(DragonTest, MoveToTouchKindsReachTheFingerAtOnceWhenFastEnough) {
    record.verticalSpeed = 10.0f;  // the move takes 1 - 10 / 10 = 0 s
    for (ControllerType type : {ControllerType::GoToTap, ControllerType::Follow}) {
        Build(type);
        StartRun();
        Frame(10);
        const Vector2 finger{540.0f, 500.0f};
        // Worked out before the touch is queued, because the view moves with the dragon and the
        // same canvas point would then mean another height.
        const float fingerHeight = CanvasToWorld(Camera::CurrentView(), finger).y;  // as the dragon sees it
        Input::QueuePointerDown(finger);
        Frame();
        EXPECT_NEAR(Position().y, fingerHeight, 1e-3f) << ToString(type);
        Input::QueuePointerUp(finger);
        Frame();
    }
}

TEST_F(DragonTest, AFollowDragonGoesWhereTheFingerIsHeldAndFacesIt) {
    Build(ControllerType::Follow);
    StartRun();
    Frame(5);
    const Vector2 finger{900.0f, 400.0f};  // ahead and above
    const float fingerHeight = CanvasToWorld(Camera::CurrentView(), finger).y;
    Input::QueuePointerDown(finger);
    Frame(5);
    EXPECT_GT(Math::EulerAngles(dragon->transform().localRotation).z, 5.0f) << "nose towards the finger";
    Seconds(1.0f);
    EXPECT_NEAR(Position().y, fingerHeight, 0.6f) << "it has mostly caught up (the view follows it meanwhile)";
    Input::QueuePointerUp(finger);
    Seconds(1.1f);
    // The quaternion is written with w first, so this is no rotation at all.
    EXPECT_NEAR(Math::Angle(dragon->transform().localRotation, Quaternion(1, 0, 0, 0)), 0.0f, 0.5f)
        << "released, it levels out";
}

TEST_F(DragonTest, TheGlideBeforeTheRunKeepsItsHeight) {
    Build(ControllerType::Tap);
    const Vector3 start = Position();
    Seconds(1.0f);
    // One second at the base speed of 3 covers 3 units, while the height must match exactly
    // because gravity does not act yet.
    EXPECT_NEAR(Position().x - start.x, 3.0f, 0.1f);
    EXPECT_EQ(Position().y, start.y);
}

}  // namespace
}  // namespace dragon_test
