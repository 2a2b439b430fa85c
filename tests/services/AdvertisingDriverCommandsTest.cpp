/*
 * Drives rewarded videos through the text command interface, as an outside tool would, and reads
 * the results back as JSON. Advertising and UI commands share one driver, so the test can start a
 * video with one set and press its close button with the other. The game world supplies the
 * passing time and the log lines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/driver/Driver.h"
#include "platform/ui/UiDriverCommands.h"
#include "services/KV_AdvertisingDriverCommands.h"
#include "support/FlowWorld.h"

namespace {

using Json = nlohmann::json;

class AdvertisingDriverCommandsTest : public ::testing::Test {
protected:
    AdvertisingDriverCommandsTest() {
        RegisterAdvertisingDriverCommands(driver);
        RegisterUiDriverCommands(driver);
        w.StartToHome();
        Logger::TakeRecent();
    }
    Json Run(const std::string& line) { return Json::parse(driver.Execute(line)); }

    FlowWorld w;
    Driver driver;
};

TEST_F(AdvertisingDriverCommandsTest, ReadsTheVideosAndSteersTheNextOne) {
    Json state = Run(R"({"cmd":"ads"})");
    EXPECT_TRUE(state["initialized"]);
    EXPECT_TRUE(state["ready"]) << "a video is ready a moment after start-up";
    EXPECT_EQ(state["mode"], "ready");
    EXPECT_FALSE(state["showing"]);
    EXPECT_TRUE(state["lastRequested"].is_null());

    EXPECT_EQ(Run(R"({"cmd":"ads","next":"skip"})")["next"], "skip");
    state = Run(R"({"cmd":"ads","show":"DuplicateCrowns"})");
    EXPECT_TRUE(state["showing"]);
    EXPECT_EQ(state["currentAdType"], "DuplicateCrowns");
    // Five seconds is the whole length, which makes the close after 2.2 seconds below an early
    // one.
    EXPECT_EQ(state["secondsLeft"], 5);
    // Only the card's close button can be reached while it shows.
    int reachable = 0;
    const Json buttons = Run(R"({"cmd":"buttons"})")["buttons"];
    // Each flag adds 0 or 1, so the sum is the number of buttons that can be pressed.
    for (const Json& b : buttons) reachable += b["reachable"].get<bool>();
    EXPECT_EQ(reachable, 1);
    w.Seconds(2.2);
    EXPECT_FALSE(Run(R"({"cmd":"ads"})")["showing"]) << "the skip closes the card early";
    EXPECT_TRUE(Contains(TakeLog(), " Advertisement skipped!"));

    w.Seconds(1.0);
    ASSERT_TRUE(Run(R"({"cmd":"ads","show":"Revive"})")["showing"]);
    // No outcome was chosen for this video; closing it by hand counts as a skip too.
    EXPECT_TRUE(Run(R"({"cmd":"press","path":"S_Base/RewardedVideo/TopBar/Close"})")["ok"]);
    EXPECT_FALSE(Run(R"({"cmd":"ads"})")["showing"]);
    w.Frames(3);
    EXPECT_TRUE(Contains(TakeLog(), " Advertisement skipped!"));

    EXPECT_FALSE(Run(R"({"cmd":"ads","close":true})")["ok"]) << "nothing shows";
    EXPECT_FALSE(Run(R"({"cmd":"ads","next":"later"})")["ok"]);
    EXPECT_FALSE(Run(R"({"cmd":"ads","show":"Crowns"})")["ok"]);
    // The earlier "skip" is used up by now, so a value here could only come from the rejected
    // "later".
    EXPECT_TRUE(Run(R"({"cmd":"ads"})")["next"].is_null()) << "bad input changes nothing";
    EXPECT_FALSE(Run(R"({"cmd":"ads","mode":"never-ready"})")["ready"]);
}

}  // namespace
