/*
 * Places royals on hand-made slots and checks how they behave by night and by day: sleeping,
 * blinking, moving and bobbing. A test sets the fixture's shared royal and theme first, then makes
 * a slot and enables it, since enabling is what starts the behaviour. Movement is judged by
 * whether the tween manager is running a tween on the slot's object.
 */
#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "world/KV_RoyalDisplay.h"
#include "WorldFixture.h"

namespace {

class RoyalTest : public WorldFixture {
protected:
    KV_RoyalDisplay& MakeSlot(Vector3 scale = Vector3(1.0f)) {
        GameObject& go = GameObject::Create("Royal");
        go.transform.localPosition = {0, 0.35f, 0};
        go.transform.localScale = scale;
        auto& slot = go.AddComponent<KV_RoyalDisplay>();
        slot.extraParticlesParent = &GameObject::Create("Extra", &go.transform);
        return slot;
    }
    bool Moving(KV_RoyalDisplay& slot) { return TweenManager::Get().IsTweening(slot.gameObject()); }
};

TEST_F(RoyalTest, NightRoyalsSleepStillAndOnlySleepersShowParticles) {
    gameMode->currentTheme = night;
    // Panic is chosen so that a still royal proves night overrides the behaviour.
    royal.behaviour = RoyalBehaviour::Panic;  // would run by day
    for (bool canSleep : {true, false}) {
        royal.canSleep = canSleep;
        KV_RoyalDisplay& slot = MakeSlot();
        slot.EnableRoyal();
        Frames(120);
        EXPECT_EQ(slot.shownSprite, &royal.idle2) << "eyes stay closed: no blinking";
        EXPECT_EQ(slot.sleepParticlesPlaying, canSleep);
        EXPECT_FALSE(Moving(slot));
        EXPECT_FLOAT_EQ(slot.transform().localPosition.x, 0.0f);
    }
}

TEST_F(RoyalTest, DayRoyalMovesOnlyFromItsBehavioursThreshold) {
    // Draws are taken until the two on either side of the threshold have both come up.
    for (auto [behaviour, threshold] :
         {std::pair{RoyalBehaviour::Panic, 35}, std::pair{RoyalBehaviour::Vertical, 40}}) {
        royal.behaviour = behaviour;
        bool below = false, at = false;
        // The cap ends the loop if one of the two draws never comes up; the check after it then
        // fails instead of the test hanging.
        for (int i = 0; i < 3000 && !(below && at); ++i) {
            KV_RoyalDisplay& slot = MakeSlot();
            slot.EnableRoyal();
            Frames(2);
            const int draw = slot.lastBehaviourDraw;
            // For Panic a draw of 34 stays still and 35 moves; for Vertical the same edge lies
            // between 39 and 40.
            EXPECT_EQ(Moving(slot), draw >= threshold) << ToString(behaviour) << " draw " << draw;
            below |= draw == threshold - 1;
            at |= draw == threshold;
            Object::Destroy(&slot.gameObject());
        }
        EXPECT_TRUE(below && at) << ToString(behaviour);
    }
    royal.behaviour = RoyalBehaviour::Static;
    KV_RoyalDisplay& slot = MakeSlot();
    slot.EnableRoyal();
    Frames(2);
    EXPECT_FALSE(Moving(slot));
}

TEST_F(RoyalTest, DayRoyalBlinks) {
    KV_RoyalDisplay& slot = MakeSlot();
    slot.EnableRoyal();
    EXPECT_EQ(slot.shownSprite, &royal.idle2);
    Frames(12);  // 0.2 s: past the 0.15 s blink
    EXPECT_EQ(slot.shownSprite, &royal.idle);
}

TEST_F(RoyalTest, BobbingGoesIntoTheTowerItStandsOn) {
    for (float ySign : {1.0f, -1.0f}) {
        KV_RoyalDisplay& slot = MakeSlot({1, ySign, 1});
        // Set by hand because this slot is never enabled.
        slot.initialY = 0.35f;
        // An upright slot bobs to 0.35 - 0.46 = -0.11; a flipped one, with y scale -1, to 0.35 +
        // 0.46 = 0.81, so the direction follows the scale.
        EXPECT_FLOAT_EQ(slot.BobTarget(), 0.35f - 0.46f * ySign);
    }
}

}  // namespace
