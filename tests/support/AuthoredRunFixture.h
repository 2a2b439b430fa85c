#pragma once
// For tests that fly whole runs of the game's own content: the authored content is loaded once per
// suite, each test's runs save into a scratch data folder, and the pilot and the fixed step are off
// again after each test.

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/KV_Database.h"
#include "dragon/KV_Autopilot.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "support/ScratchDataFolder.h"

class AuthoredRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("ALSOFT_DRIVERS", "null", 0);  // no sound device
        Logger::SetConsole(false);
        ASSERT_TRUE(KV_Database::Load(KV_Database::DefaultContentDir()).ok()) << "the authored content loads";
    }
    static void TearDownTestSuite() { KV_Database::Reset(); }
    void TearDown() override {
        KV_Autopilot::autoplay = false;
        Time::SetFixedStep(false);
        Logger::TakeRecent();
    }

    ScratchDataFolder folder{"korvalen-authored-run"};  ///< the runs save here
};
