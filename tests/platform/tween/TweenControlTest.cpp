/*
 * Checks how tweens are ended from outside: by tag, by target, through a handle, or by the end of
 * the target or the runtime. Fixture tests step a fresh runtime in 0.1 s frames, and a tween's
 * first frame only starts it, so Frames(6) brings a one-second linear tween to 0.5. The
 * TweenHandle tests avoid the fixture because they decide for themselves when a runtime exists.
 * Setters write to locals by reference, so a tween must not be stepped once its locals are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "TweenFixture.h"

namespace {

class Fader : public Component {
public:
    float alpha = 1;
};

class TweenControl : public TweenFixture {
protected:
    // Runs v linearly towards 1 over one second and records the tag on completion. The lambdas
    // hold v by reference, so v has to outlive the tween's last frame.
    Tween Fade(float& v, const char* tag) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetId(tag)
            .OnComplete([this, tag] { completed.push_back(tag); });
    }
    std::vector<std::string> completed;
};

TEST_F(TweenControl, CompleteByTagLandsOnTheEndAndKillLeavesTheValue) {
    struct Case {
        bool complete;
        float expected;
        std::vector<std::string> completed;
    };
    // Both cases stop the tween at 0.5. With complete set, Kill moves the value to 1 and fires the
    // callback; without it the value stays at 0.5 and no callback runs.
    for (const Case& c : {Case{true, 1.0f, {"Shake"}}, Case{false, 0.5f, {}}}) {
        completed.clear();
        float a = 0, b = 0;
        Tween ta = Fade(a, "Shake");
        Tween tb = Fade(b, "Tail");
        Frames(6);
        EXPECT_TRUE(tweens().IsTweening("Shake"));
        EXPECT_EQ(tweens().Kill("Shake", c.complete), 1);
        EXPECT_FALSE(tweens().IsTweening("Shake"));
        EXPECT_FALSE(ta.IsActive());
        EXPECT_NEAR(a, c.expected, 1e-4f);
        EXPECT_EQ(completed, c.completed);
        Frames(2);
        EXPECT_NEAR(a, c.expected, 1e-4f) << "nothing moves it afterwards";
        EXPECT_TRUE(tb.IsActive()) << "another tag is left alone";
        // The other tween has had eight frames by now, one to start and seven that move it: 0.7.
        EXPECT_NEAR(b, 0.7f, 1e-4f);
        // The tween still refers to b, which ends with this pass of the loop, while the next pass
        // steps the same runtime.
        tb.Kill();
    }
    EXPECT_EQ(tweens().Complete("NoSuchTag"), 0);
}

TEST_F(TweenControl, CompletingATagThatRestartsItselfLeavesTheNewTweenRunning) {
    // The usual "complete the running one, then start a new one" from inside a callback.
    float v = 0;
    // The callback starts a tween under the very tag being completed. Complete must count and
    // finish just the old one, or it would chase each newly started tween in turn.
    Fade(v, "GoToTap").OnComplete([&] { Fade(v, "GoToTap"); });
    Frames(3);
    EXPECT_EQ(tweens().Complete("GoToTap"), 1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(tweens().IsTweening("GoToTap"));
    // Set before the new tween's first frame, which is when it reads its start value. Five moving
    // frames from 0 then give 0.5; had it started from 1, the value would have stayed at 1.
    v = 0;
    Frames(6);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
}

// An object and its transform are interchangeable as targets: killing by either ends both the
// scale and the move tween. A component is a target of its own, so the fade survives those kills
// and is the only one ended by its own.
TEST_F(TweenControl, KillByTargetGameObjectTransformOrComponent) {
    GameObject& go = GameObject::Create("Button");
    Fader& fader = go.AddComponent<Fader>();
    struct Case {
        int which;
        bool scale, move, fade;
    };  // which: 0 object, 1 transform, 2 component
    for (Case c : {Case{0, false, false, true}, Case{1, false, false, true}, Case{2, true, true, false}}) {
        // Each case runs on the same object, so the scale is put back first.
        go.transform.localScale = Vector3(1.0f);
        Tween scale = TransformTween::Scale(go.transform, 2.0f, 1.0f);
        Tween move = TransformTween::LocalMove(go, Vector3(1, 0, 0), 1.0f);
        Tween fade =
            Tween::To([&] { return fader.alpha; }, [&](float a) { fader.alpha = a; }, 0.0f, 1.0f).SetTarget(fader);
        EXPECT_TRUE(tweens().IsTweening(go));
        EXPECT_TRUE(tweens().IsTweening(go.transform));
        EXPECT_TRUE(tweens().IsTweening(fader));
        int killed = c.which == 0   ? tweens().Kill(go)
                     : c.which == 1 ? tweens().Kill(go.transform)
                                    : tweens().Kill(fader);
        EXPECT_EQ(killed, c.which == 2 ? 1 : 2) << c.which;
        EXPECT_EQ(scale.IsActive(), c.scale) << c.which;
        EXPECT_EQ(move.IsActive(), c.move) << c.which;
        EXPECT_EQ(fade.IsActive(), c.fade) << c.which;
        // Clears the survivors, so that the next case's kill counts include only its own three
        // tweens.
        tweens().KillAll();
    }
    TransformTween::Scale(go, 3.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(tweens().Complete(go), 1);
    EXPECT_EQ(go.transform.localScale, Vector3(3.0f));
}

// A tween whose target is destroyed ends by itself: no further set, no completion callback, and
// nothing left in the active count.
TEST_F(TweenControl, DestroyedTargetKillsTheTweenWithoutTouchingIt) {
    // The setter writes through a raw pointer on purpose: were it called after the object is
    // freed, the address sanitizer would stop the test.
    struct Case {
        bool viaTransform;
        bool completeAfterDestroy;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        GameObject& go = GameObject::Create("Doomed");
        Fader* fader = &go.AddComponent<Fader>();
        int sets = 0, completes = 0;
        Tween t = c.viaTransform ? TransformTween::Scale(go.transform, 0.0f, 1.0f)
                                 : Tween::To([fader] { return fader->alpha; },
                                             [fader, &sets](float a) {
                                                 fader->alpha = a;
                                                 ++sets;
                                             },
                                             0.0f, 1.0f)
                                       .SetTarget(*fader);
        // Endless loops rule out a natural end, so an inactive handle afterwards can only come
        // from the destroyed target.
        t.OnComplete([&] { ++completes; }).SetLoops(-1, LoopType::Yoyo);
        Frames(3);
        int setsBefore = sets;
        Object::Destroy(&go);
        // Calls Complete before any frame has run since the destruction. It must end the tween
        // without writing the end value or firing the callback.
        if (c.completeAfterDestroy) {
            t.Complete();
            EXPECT_FALSE(t.IsActive());
        }
        Frames(3);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(sets, setsBefore);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(tweens().ActiveCount(), 0);
    }
}

TEST_F(TweenControl, HandlesOfEndedTweensAreHarmless) {
    float v = 0;
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    // Calls on a handle that never had a tween do nothing, and chaining still works.
    empty.SetDelay(1).Kill();
    Tween t = Fade(v, "X");
    t.Kill();
    Frames(1);
    // A slot reused by a newer tween is not reachable through the old handle.
    Tween newer = Fade(v, "Y");
    // The stale handle must neither rename nor complete the newer tween, which may be sitting in
    // the same slot.
    t.SetId("Hijack").Complete();
    EXPECT_TRUE(newer.IsActive());
    EXPECT_FALSE(tweens().IsTweening("Hijack"));
    EXPECT_TRUE(completed.empty());
}

// A handle stays bound to the runtime its tween was made in. Once that runtime is gone the handle
// reads as inactive, and its calls must not hit a tween of the next runtime, even one at the same
// position in the pool.
TEST(TweenHandle, OutlivesItsRuntimeAndNeverReachesTheNextOne) {
    Tween old;
    float v = 0;
    {
        Runtime first;
        old = Tween::Value(0.0f, 1.0f, 1.0f, [&v](float x) { v = x; });
        EXPECT_TRUE(old.IsActive());
    }
    EXPECT_FALSE(old.IsActive());
    old.Complete();
    Runtime second;
    Tween fresh = Tween::Value(0.0f, 1.0f, 1.0f, [&v](float x) { v = x; });
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST(TweenHandle, MakingATweenWithoutARuntimeIsRefusedWithAMessage) {
    // Drains earlier messages, so the single line expected below can only come from this call.
    Logger::TakeRecent();
    Tween t = Tween::Value(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_FALSE(t.IsActive());
    auto lines = Logger::TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No runtime"), std::string::npos);
}

// Both tweens write v in every frame and the one created later writes last, so v follows it to -5
// and not the first one to 5.
TEST_F(TweenControl, NewerTweenOnTheSameValueWins) {
    float v = 0;
    Tween::Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Tween::Value(0.0f, -10.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Frames(6);
    EXPECT_NEAR(v, -5.0f, 1e-4f);
}

TEST_F(TweenControl, EndedTweensGiveTheirSlotsBack) {
    std::vector<float> values(100);
    auto startAll = [&] {
        for (float& v : values) Tween::Value(0.0f, 1.0f, 0.5f, [&v](float x) { v = x; });
    };
    startAll();
    // A tween of 0.5 s needs six frames, one to start and five to move, so all hundred have ended
    // by the tenth.
    Frames(10);
    EXPECT_EQ(tweens().ActiveCount(), 0);
    const size_t pool = tweens().PoolSize();
    startAll();
    Frames(10);
    // The second batch of a hundred must fit in the slots freed by the first; a larger pool would
    // mean that ended tweens keep theirs.
    EXPECT_EQ(tweens().PoolSize(), pool);
    EXPECT_EQ(values.front(), 1.0f);
}

}  // namespace
