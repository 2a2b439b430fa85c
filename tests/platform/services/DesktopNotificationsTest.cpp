/*
 * Sends notifications with the desktop turned off, where a log line takes the place of the pop-up,
 * and looks at both the log and the list of what was sent.
 */
#include <gtest/gtest.h>

#include "support/TestFolder.h"
#include "platform/services/DesktopNotifications.h"

namespace {

TEST(DesktopNotifications, WithoutADesktopEachNotificationIsALogLineAndIsKept) {
    Logger::SetConsole(false);
    Logger::TakeRecent();
    DesktopNotifications n(false, {});
    n.RegisterChannel({"Eggs", "Egg channel", "Eggs that are ready", 3});
    LocalNotification egg{"Ready!", "An egg is ready", "egg_small", "rare", WallClock::Now(), {1, 0, 0, 1}, "Eggs"};
    n.Send(egg);
    EXPECT_FALSE(n.onDesktop());
    ASSERT_EQ(n.Sent().size(), 1u);
    EXPECT_EQ(n.Sent()[0].largeIcon, "rare");
    auto log = TakeLog();
    // The log line shows the channel's display name, looked up through the id "Eggs" that the
    // notification carries.
    EXPECT_TRUE(Contains(log, "[Egg channel] Ready! — An egg is ready"));
}

// A channel has to be registered before anything is sent on it; otherwise the notification is not
// kept either, and the log names the missing id.
TEST(DesktopNotifications, ANotificationOnAnUnknownChannelIsDropped) {
    Logger::SetConsole(false);
    Logger::TakeRecent();
    DesktopNotifications n(false, {});
    n.Send({"Lost", "text", "", "", WallClock::Now(), {1, 1, 1, 1}, "Nowhere"});
    EXPECT_TRUE(n.Sent().empty());
    EXPECT_TRUE(Contains(TakeLog(), "no channel \"Nowhere\""));
}

}  // namespace
