#pragma once
// A fresh world per test, stepped in frames of 0.1 s of real time.

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { Random::InitState(1234); }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) rt.Frame(seconds);
    }
    TweenManager& tweens() { return TweenManager::Get(); }
    Runtime rt;
};
