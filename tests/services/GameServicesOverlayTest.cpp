/*
 * Exercises the overlay that shows leaderboards and achievements above the running game. Requests
 * go through the services manager, which passes them on only while signed in, and the tests then
 * read the overlay's view, rows and message. Others check that it catches touches over the screen
 * and that the language files describe each achievement. The overlay and the manager are reached
 * through their static instances, so a started world must exist first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/FlowWorld.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "services/KV_Achievements.h"
#include "services/KV_GameServicesManager.h"
#include "services/KV_GameServicesOverlay.h"

namespace {

// The game started and signed in, with nothing shown over it yet.
struct OverlayWorld {
    explicit OverlayWorld(bool draws = false) : w(draws) {
        w.Start();
        w.Seconds(0.5);
    }
    KV_GameServicesOverlay& overlay() { return *KV_GameServicesOverlay::instance; }
    KV_GameServicesManager& services() { return *KV_GameServicesManager::instance; }
    FlowWorld w;
};

TEST(GameServicesOverlay, OpensOnEitherViewAndClosesByButtonOrEscape) {
    OverlayWorld o;
    ASSERT_TRUE(o.services().isLogged());
    // Three reports, including a 12 that is below the best score, give three rows: the board keeps
    // each one.
    for (int score : {40, 12, 75}) o.services().ReportHighscore(score);
    EXPECT_FALSE(o.overlay().isShown());

    o.services().ShowLeaderboard();
    EXPECT_TRUE(o.overlay().isShown());
    EXPECT_EQ(o.overlay().shownView(), GameServicesView::Leaderboard);
    EXPECT_EQ(o.overlay().rowCount(), 3);
    o.overlay().closeButton->Click();
    EXPECT_FALSE(o.overlay().isShown());

    o.services().ShowAchievements();
    EXPECT_EQ(o.overlay().shownView(), GameServicesView::Achievements);
    // There is a row for each known achievement, locked ones included.
    EXPECT_EQ(o.overlay().rowCount(), int(KV_Achievements::kIds.size()));
    o.overlay().leaderboardTab->Click();
    EXPECT_EQ(o.overlay().shownView(), GameServicesView::Leaderboard) << "the tabs switch views";
    Input::QueueKeyDown(SDLK_ESCAPE);
    // The key press is only queued, so a frame has to run before the overlay can react.
    o.w.Frames(1);
    EXPECT_FALSE(o.overlay().isShown());
}

TEST(GameServicesOverlay, WhileShownNothingBeneathTakesATouch) {
    OverlayWorld o(true);
    o.services().ShowAchievements();
    o.w.Frames(2);
    EventSystem& events = o.w.rt.Module<EventSystem>();
    // Two points near opposite corners and the one midway between them, so a gap at the edges
    // would show.
    for (Vector2 at : {Vector2{20, 20}, Vector2{540, 960}, Vector2{1060, 1900}}) {
        Graphic* hit = events.Raycast(at);
        ASSERT_NE(hit, nullptr);
        // The hit may be any nested graphic, so the parents are followed to the root, which must
        // be the overlay's own transform.
        const Transform* t = &hit->transform();
        while (t->parent()) t = t->parent();
        EXPECT_EQ(t, &o.overlay().transform());
    }
}

TEST(GameServicesOverlay, SignedOutTheViewsSaySo) {
    OverlayWorld o;
    // A score exists before signing out, so zero rows below cannot be explained by an empty board.
    o.services().ReportHighscore(40);
    o.services().LogOut();
    o.services().ShowLeaderboard();
    EXPECT_FALSE(o.overlay().isShown()) << "the manager asks for no view while signed out";
    // Signed out with the view already open (or opened by the provider itself).
    o.overlay().Open(GameServicesView::Leaderboard);
    EXPECT_EQ(o.overlay().rowCount(), 0);
    ASSERT_TRUE(o.overlay().messageTMP->gameObject().activeSelf());
    EXPECT_EQ(o.overlay().messageTMP->text, Localization::Translate("S_GAME_SERVICES.SIGNED_OUT"));
}

TEST(GameServicesOverlay, EveryAchievementHasItsDescriptionInEveryLanguage) {
    for (const char* language : {"en.json", "es.json"}) {
        std::ifstream in(KV_Database::DefaultContentDir() / "localization" / language);
        // Parsing throws if the language file is missing or malformed, which fails the test.
        const nlohmann::json table = nlohmann::json::parse(in);
        for (std::string_view id : KV_Achievements::kIds)
            EXPECT_TRUE(table.contains(KV_Achievements::DescriptionKey(id))) << language << ": " << id;
    }
    // The key is in capitals, drops the exclamation mark and turns spaces into underscores.
    EXPECT_EQ(KV_Achievements::DescriptionKey("Level Up! 10"), "S_ACHIEVEMENTS.LEVEL_UP_10");
}

}  // namespace
