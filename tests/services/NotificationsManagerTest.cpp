/*
 * Checks which icon an egg notification carries and that the channel exists before one is sent.
 * The channel appears only after a frame has run, so the second test steps the world once before
 * sending.
 */
#include <gtest/gtest.h>

#include "persistence/PersistenceWorld.h"

namespace {

TEST(NotificationsManager, LargeIconsFollowTheEggKind) {
    // Ids 1 to 13 each have their icon; 0, 14 and -3 lie outside that range and fall back to
    // "common".
    const std::pair<int, const char*> table[] = {{1, "common"},    {2, "uncommon"}, {3, "rare"},      {4, "epic"},
                                                 {5, "legendary"}, {6, "mythic"},   {7, "western"},   {8, "leviathan"},
                                                 {9, "feathered"}, {10, "eastern"}, {11, "mountain"}, {12, "fairy"},
                                                 {13, "cosmic"},   {0, "common"},   {14, "common"},   {-3, "common"}};
    for (auto [id, icon] : table) EXPECT_EQ(KV_NotificationsManager::GetEggLargeIcon(id), icon) << id;
}

TEST(NotificationsManager, TheChannelIsRegisteredOnTheFirstFrame) {
    PersistenceWorld w;
    EXPECT_TRUE(w.notifications->Channels().empty());
    w.Frames(1);
    ASSERT_EQ(w.notifications->Channels().size(), 1u);
    EXPECT_EQ(w.notifications->Channels()[0].id, "Korvalen");
    // Egg 12 is "fairy" in the table above, which ties the sent notification to the same mapping.
    w.notes->SendEggNotification(12);
    ASSERT_EQ(w.notifications->Sent().size(), 1u);
    EXPECT_EQ(w.notifications->Sent()[0].largeIcon, "fairy");
    EXPECT_LE(w.notifications->Sent()[0].fireTime, WallClock::Now()) << "shown at once";
}

}  // namespace
