/*
 * Covers the rate-us screen: the feedback mail it composes, the links it opens and the scene the
 * player returns to. The mail tests call static helpers directly, while the others run the whole
 * game and open the screen through its normal flow. Where leaving leads depends on the scene
 * remembered in the game mode, and a saved flag keeps the prompt after hatching from showing
 * twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "platform/ui/RectTransform.h"
#include "services/KV_RateUsManager.h"
#include "support/FlowWorld.h"

namespace {

// Reads a link's "%XX" escapes back (the test's own reading, independent of the escaper).
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign; a cut-off one at the end is
        // copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own step this moves past all three characters, so "%20"
            // becomes one space.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(RateUs, TheFeedbackMailCarriesTheDeviceWithSpacesAsPercentTwenty) {
    struct Case {
        const char* model;
        const char* os;
        const char* modelInLink;  // how the model line appears in the link
    };
    const Case cases[] = {
        {"ThinkPad X1 Carbon", "Debian GNU/Linux 12", "Model%3A%20ThinkPad%20X1%20Carbon"},
        {"A+B 2", "Linux", "Model%3A%20A%2BB%202"},
        {"Desktop", "Linux", "Model%3A%20Desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string link = KV_RateUsManager::FeedbackMailLink("help@example.org", c.model, c.os);
        const std::string head = "mailto:help@example.org?subject=Korvalen_Feedback&body=";
        // A search that may only match at position 0 is a test for the beginning of the link.
        ASSERT_EQ(link.rfind(head, 0), 0u) << link;
        const std::string body = link.substr(head.size());
        // A plus sign could be taken for a space, so "A+B 2" must appear as "A%2BB%202".
        EXPECT_EQ(body.find('+'), std::string::npos) << body;
        EXPECT_NE(body.find(c.modelInLink), std::string::npos) << body;
        // Decoding must give back the exact body, line breaks included.
        EXPECT_EQ(Unescape(body), KV_RateUsManager::FeedbackBody(c.model, c.os));
    }
    const std::string dashes(38, '-');
    EXPECT_EQ(KV_RateUsManager::FeedbackBody("M", "O"),
              dashes + "\nKORVALEN FEEDBACK\n" + dashes + "\nPlease enter your message here...\n\n\n\n" + dashes +
                  "\nDevice information:\nModel: M\nOS: O\n" + dashes + "\nTHANK YOU FOR PLAYING KORVALEN!\n" + dashes);
}

// Opens the screen from wherever the game is and waits for the scene change. It throws if the
// screen is not found, because a reference must be returned and an assertion cannot leave a
// function that returns a value.
KV_RateUsManager& OpenRateUs(FlowWorld& w) {
    w.Game().RateUs(false);
    w.Seconds(2);
    EXPECT_EQ(w.ContentScene(), "S_RateUs");
    KV_RateUsManager* screen = FindObjectOfType<KV_RateUsManager>();
    if (!screen) throw std::runtime_error("no rate-us screen");
    return *screen;
}

TEST(RateUs, LeavingGoesBackWhereThePlayerCameFrom) {
    struct Case {
        const char* fromScene;
        GameState state;
    };
    // Store, nest and settings lead back to themselves. S_EggOpening is not returned to and ends
    // at home.
    const Case cases[] = {
        {"S_Store", GameState::Store}, {"S_Nest", GameState::Nest}, {"S_Settings", GameState::Settings},
        {"S_Home", GameState::Home},   {"", GameState::Home},       {"S_EggOpening", GameState::Home}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("from \"") + c.fromScene + "\"");
        FlowWorld w;
        w.StartToHome();
        KV_RateUsManager& screen = OpenRateUs(w);
        // Each case really opens the screen from home, so the remembered scene is replaced before
        // leaving.
        w.Mode().fromScene = c.fromScene;
        screen.Cancel();
        w.Seconds(1);
        EXPECT_EQ(w.State(), c.state);
    }
}

TEST(RateUs, FromTheStoreTheFormGoesBackToTheStoreAfterOpeningTheMail) {
    FlowWorld w;
    w.StartToHome();
    w.Game().Store(true);
    w.Seconds(1);
    KV_RateUsManager& screen = OpenRateUs(w);
    EXPECT_EQ(w.Mode().fromScene, "S_Store");
    screen.RateUs();
    EXPECT_EQ(PlatformServices::Get().links().LastLink(), BuildSettings::gamePage);
    screen.Meh();
    w.Seconds(1);
    // Meh swaps the popups: the rating one is hidden and the feedback one takes its place.
    EXPECT_FALSE(screen.rateUsPopup->gameObject().activeSelf());
    EXPECT_TRUE(screen.feedbackPopup->gameObject().activeSelf());
    screen.SendFeedbackEmail();
    EXPECT_EQ(PlatformServices::Get().links().LastLink().rfind("mailto:" + std::string(BuildSettings::supportEmail), 0),
              0u);
    w.Seconds(1);
    // Sending the mail also closes the screen, so no Cancel is needed to get back to the store.
    EXPECT_EQ(w.State(), GameState::Store);
}

TEST(RateUs, LeavingHatchingShowsTheRateUsPromptOnlyTheFirstTime) {
    FlowWorld w;
    w.StartToHome();
    ASSERT_FALSE(w.Save().hasWatchedRateUsPopup);
    w.Game().LeaveEggOpening();
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::RateUs);
    // The flag is set once the prompt appears, before the player has answered it.
    EXPECT_TRUE(w.Save().hasWatchedRateUsPopup);
    FindObjectOfType<KV_RateUsManager>()->Cancel();
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::Home);
    // With the flag set, leaving the egg opening goes straight to the nest; the second round shows
    // that this lasts.
    for (int again = 0; again < 2; ++again) {
        w.Game().LeaveEggOpening();
        w.Seconds(1);
        EXPECT_EQ(w.State(), GameState::Nest);
    }
}

}  // namespace
