/*
 * Checks two pieces of scenery that react to the state of the run: a scrolling layer and a bush
 * that takes its colour from the current theme. Each case sets the managers' state first and only
 * then creates the object or switches it on, so the component starts out with the right
 * surroundings.
 */
#include <gtest/gtest.h>

#include "world/KV_Parallax.h"
#include "world/KV_PineBushColorSwitcher.h"
#include "world/KV_SceneryImage.h"
#include "WorldFixture.h"

namespace {

class EnvironmentTest : public WorldFixture {};

TEST_F(EnvironmentTest, BackgroundHoldsStillUntilTheDragonMovesInARun) {
    struct Case {
        GameState state;
        float dragonSpeed;
        bool scrolls;
    };
    const Case cases[] = {
        {GameState::Gameplay, 0.0f, false},
        {GameState::Gameplay, 3.0f, true},
        {GameState::Home, 0.0f, true},
    };
    for (const Case& c : cases) {
        // State and speed are tested together: standing still stops the layer in Gameplay but not
        // in Home.
        gameManager->gameState = c.state;
        dragon->velocity.x = c.dragonSpeed;
        GameObject& go = GameObject::Create("Layer");
        auto& image = go.AddComponent<KV_SceneryImage>();
        go.AddComponent<KV_Parallax>();
        Frames(30);
        EXPECT_EQ(image.mainTextureOffset.x > 0.0f, c.scrolls) << int(c.state) << " at " << c.dragonSpeed;
        Object::Destroy(&go);
    }
}

TEST_F(EnvironmentTest, ThemeFortyNineGivesTheSecondBushColour) {
    const Color usual(0.2f, 0.6f, 0.2f, 1.0f), special(0.9f, 0.95f, 1.0f, 1.0f);
    for (auto [id, expected] : {std::pair{49, special}, std::pair{48, usual}, std::pair{0, usual}}) {
        KV_Theme theme;
        theme.id = id;
        gameMode->currentTheme = &theme;
        GameObject& go = GameObject::Create("Bush");
        // Kept inactive until bushColors is filled, so being enabled is the first moment the
        // component can pick a colour, with the list and the theme both in place.
        go.SetActive(false);
        auto& bush = go.AddComponent<KV_PineBushColorSwitcher>();
        bush.bushColors = {usual, special};
        go.SetActive(true);
        EXPECT_EQ(bush.shownColor, expected) << "theme " << id;
    }
}

}  // namespace
