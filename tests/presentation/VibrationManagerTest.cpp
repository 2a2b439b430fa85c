/*
 * Checks that requested haptic names reach the platform as the right kind, and that unknown names
 * or a switched-off preference stay silent. Preferences and the haptics record are shared between
 * tests, so the fixture resets the first on both sides of a test and empties the second at its
 * start.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/Haptics.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VibrationManager.h"

namespace {

class VibrationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::SetConsole(false);
        Preferences::Reset();
        manager = &GameObject::Create("VibrationManager").AddComponent<KV_VibrationManager>();
        // Drops anything recorded earlier, so that a test sees just its own haptics.
        Haptics::TakePlayed();
    }
    void TearDown() override {
        Preferences::Reset();
        Logger::TakeRecent();
    }

    Runtime rt;
    KV_VibrationManager* manager = nullptr;
};

// A name the game asks for that the manager does not map would go silent in play.
TEST_F(VibrationManagerTest, EveryRequestedHapticPlaysItsKind) {
    for (std::string_view name : KV_RequestedNames::haptics) {
        const auto kind = KV_VibrationManager::KindOf(name);
        ASSERT_TRUE(kind.has_value()) << name << " has no haptic kind";
        manager->HapticFeedback(name);
        // Taking the record also empties it, so each name is compared with a list of exactly one
        // kind.
        EXPECT_EQ(Haptics::TakePlayed(), std::vector<HapticKind>{*kind}) << name;
    }
}

TEST_F(VibrationManagerTest, UnknownNamesAndVibrationOffPlayNothing) {
    manager->HapticFeedback("Rumble");
    EXPECT_TRUE(Haptics::TakePlayed().empty());
    for (int off : {0, 2, 7, -1}) {  // only exactly 1 is on
        Preferences::Get().SetInt("VibrationEnabled", off);
        // Death is a mapped name, so silence here can only come from the preference.
        manager->HapticFeedback(Haptic::Death);
        EXPECT_TRUE(Haptics::TakePlayed().empty()) << off;
    }
}

}  // namespace
