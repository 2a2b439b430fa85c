#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/InlineFunction.h"
#include "platform/tween/Tween.h"
#include "TweenFixture.h"

namespace {

// What the game's tweens capture: a reference kept past a frame and a value or two. These must
// stay inside the tween's slot; anything bigger still works, from the heap.
struct TypicalCapture {
    Ref<GameObject> moved;
    float rest = 0;
    float height = 0;
    void operator()(float) const {}
};
static_assert(TweenFunction<void(float)>::Fits<TypicalCapture>());
static_assert(TweenFunction<void()>::Fits<std::function<void()>>());
static_assert(!TweenFunction<void()>::Fits<std::array<double, 16>>());

TEST(InlineFunction, CallsWhatItHoldsWhereverItIsKept) {
    auto shared = std::make_shared<int>(0);
    std::array<double, 16> big{};  // too big to be kept inside
    big[15] = 5;
    InlineFunction<int(int)> small = [shared](int x) { return *shared += x; };
    InlineFunction<int(int)> large = [big](int x) { return int(big[15]) * x; };
    EXPECT_EQ(small(2), 2);
    EXPECT_EQ(large(3), 15);

    // A move carries the callable (and its captures) along and leaves the source empty.
    InlineFunction<int(int)> moved = std::move(small);
    InlineFunction<int(int)> movedLarge = std::move(large);
    EXPECT_FALSE(small);
    EXPECT_FALSE(large);
    EXPECT_EQ(moved(5), 7);
    EXPECT_EQ(movedLarge(2), 10);
    EXPECT_EQ(shared.use_count(), 2);
    moved = nullptr;
    EXPECT_EQ(shared.use_count(), 1);  // the capture is released with the callable
}

TEST(InlineFunction, AnEmptyWrapperOrPointerMakesAnEmptyFunction) {
    EXPECT_FALSE(InlineFunction<void()>(std::function<void()>()));
    EXPECT_FALSE(InlineFunction<void()>(static_cast<void (*)()>(nullptr)));
    EXPECT_FALSE((InlineFunction<void(), 64>(InlineFunction<void()>())));
    EXPECT_TRUE(InlineFunction<void()>([] {}));
    EXPECT_THROW(InlineFunction<void()>()(), std::bad_function_call);
}

class TweenCaptures : public TweenFixture {};

TEST_F(TweenCaptures, AccessorsAndCallbacksWithLargeCapturesAreAllCalled) {
    // Captures larger than a std::function keeps in place, through every kind of tween factory.
    std::array<float, 4> box{};
    float value = 0;
    std::string log;
    const std::string name = "a name too long to be kept in place";
    Tween::To([&, name] { return value; }, [&, name](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&log, name] { log += "start;"; })
        .OnComplete([&log, name] { log += "done;"; });
    Tween::Value(Vector2(0.0f), Vector2(2.0f), 1.0f, [&box, name](Vector2 v) { box[0] = v.y; }).SetEase(Ease::Linear);
    Tween::Counter(0, 10, 1.0f, [&box, name](int n) { box[1] = float(n); }).SetEase(Ease::Linear);
    Frames(1);  // the first frame starts the tweens
    Frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(box[0], 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(box[1], 5.0f);
    EXPECT_EQ(log, "start;");
    Frames(5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(box[0], 2.0f);
    EXPECT_FLOAT_EQ(box[1], 10.0f);
    EXPECT_EQ(log, "start;done;");
}

}  // namespace
