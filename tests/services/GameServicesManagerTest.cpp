/*
 * Checks how sign-in state governs achievements, scores and views, with a local provider standing
 * behind the manager. Each test builds its own persistence world, starts it with a sign-in that
 * succeeds or fails, and reads the provider's records to see what got through. Reports made while
 * signed out are lost, not queued.
 */
#include <gtest/gtest.h>

#include "persistence/PersistenceWorld.h"

namespace {

bool Unlocked(const LocalGameServices& s, const std::string& id) {
    for (auto& a : s.Achievements())
        if (a.id == id) return a.unlocked;
    // An unknown id fails the test, so a misspelt name cannot pass as a locked achievement.
    ADD_FAILURE() << "no achievement " << id;
    return false;
}

TEST(GameServicesManager, SignInResultStartsTheLoadEitherWay) {
    for (bool succeed : {true, false}) {
        PersistenceWorld w;
        w.StartUp(succeed);
        auto log = TakeLog();
        EXPECT_TRUE(Contains(
            log, succeed ? "GAME SERVICES ► User logged in succesfully!" : "GAME SERVICES ► User login failed..."));
        EXPECT_EQ(w.titleCalls, 1) << "the save was loaded and the title asked for";
        EXPECT_EQ(w.gs->isLogged(), succeed);
        // This achievement comes with the sign-in itself, so it follows the result.
        EXPECT_EQ(Unlocked(*w.services, "Draconian Arrival"), succeed);
    }
}

TEST(GameServicesManager, SignedOutReportsAreDroppedAndNotSentLater) {
    PersistenceWorld w;
    w.StartUp(false);
    for (const char* a : {"Score 25", "Score 50", "Score 100", "Score 250", "Score 500"}) w.gs->UnlockAchievement(a);
    w.gs->ReportAchievementProgress("Uncommon Dragon Rider", 60);
    w.gs->ReportHighscore(600);
    // The second sign-in succeeds, which would be the moment for any queued report to be sent.
    w.services->signInFails = false;
    w.gs->LogIn();
    w.Frames(3);
    ASSERT_TRUE(w.gs->isLogged());
    for (const AchievementState& a : w.services->Achievements()) {
        // Left out because signing in unlocks it without a report.
        if (a.id != "Draconian Arrival") {
            EXPECT_FALSE(a.unlocked || a.percent > 0) << a.id;
        }
    }
    EXPECT_TRUE(w.services->Leaderboard("Highscore").entries.empty());
}

TEST(GameServicesManager, SignedInReportsReachTheProvider) {
    PersistenceWorld w;
    w.StartUp(true);
    w.gs->ReportHighscore(600);
    // 25.0 / 10 * 100 is 250, above a full 100 percent, and the provider receives it without a
    // cap.
    w.gs->ReportAchievementProgress("Uncommon Dragon Rider", 25.0 / 10 * 100);
    w.gs->UnlockAchievement("Score 25");
    EXPECT_EQ(w.services->Leaderboard("Highscore").Best(), 600);
    for (const AchievementState& a : w.services->Achievements()) {
        if (a.id == "Uncommon Dragon Rider") {
            EXPECT_EQ(a.percent, 250) << "sent as it is";
        }
        if (a.id == "Score 25") {
            EXPECT_TRUE(a.unlocked);
        }
    }
    int views = 0;
    w.services->viewRequested.Subscribe([&](GameServicesView, const std::string&) { ++views; });
    w.gs->ShowLeaderboard();
    w.gs->ShowAchievements();
    w.gs->LogOut();
    EXPECT_FALSE(w.gs->isLogged());
    w.gs->ShowAchievements();
    // Two requests were made while signed in; the third came after the sign-out and is not
    // counted.
    EXPECT_EQ(views, 2);
}

TEST(GameServicesManager, ASecondInstanceDestroysItself) {
    PersistenceWorld w;
    auto& second = GameObject::Create("Second").AddComponent<KV_GameServicesManager>();
    // The duplicate needs a frame to remove itself. After this only its address is compared.
    w.Frames(1);
    EXPECT_EQ(KV_GameServicesManager::instance, w.gs);
    EXPECT_NE(KV_GameServicesManager::instance, &second);
    w.StartUp(false);
    EXPECT_EQ(w.titleCalls, 1) << "only the first answers the sign-in";
}

}  // namespace
