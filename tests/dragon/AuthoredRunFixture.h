#pragma once
// For tests that fly whole runs of the game's own content: the authored content is loaded once per
// suite, the runs save into a scratch folder, and the pilot and the fixed step are off again after
// each test.

#include <gtest/gtest.h>

#include <cstdlib>

#include "dragon/KV_Autopilot.h"
#include "content/KV_Database.h"
#include "support/TestFolder.h"
#include "platform/core/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

class AuthoredRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("ALSOFT_DRIVERS", "null", 0);  // no sound device
        Logger::SetConsole(false);
        ASSERT_TRUE(KV_Database::Load(KV_Database::DefaultContentDir()).ok) << "the authored content loads";
    }
    static void TearDownTestSuite() { KV_Database::Reset(); }
    void SetUp() override { DataFolder::Open(folder.path()); }
    void TearDown() override {
        KV_Autopilot::autoplay = false;
        Time::SetFixedStep(false);
        DataFolder::Reset();
        Logger::TakeRecent();
    }

    TestFolder folder{"korvalen-authored-run"};  ///< the runs save here
};
