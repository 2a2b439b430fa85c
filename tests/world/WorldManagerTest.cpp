/*
 * Checks how the world manager picks and applies themes: the random choice, the reuse of scenery
 * objects, the cloud layers, the delayed change and the joining of the farthest picture to the
 * sky. SetUp extends the base scene with a second world of one theme and a manager that has an
 * environment parent and cloud layers. The tests that apply a theme then step frames and read the
 * result from the game mode, the manager or the objects in the scene.
 */
#include <gtest/gtest.h>

#include "world/KV_CloudSystem.h"
#include "world/KV_DriftEmitter.h"
#include "world/KV_SceneryImage.h"
#include "world/KV_SkyImage.h"
#include "world/KV_TileManager.h"
#include "WorldFixture.h"

namespace {

class WorldManagerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        other.id = 5;
        // The new theme goes into the base fixture's deque, where adding at the end leaves the day
        // and night pointers valid. It is the last element, so themes.back() below is this same
        // theme.
        other.themes = {&themes.emplace_back()};
        themes.back().id = 50;
        themes.back().worldId = 5;
        GameObject& go = GameObject::Create("WorldManager");
        manager = &go.AddComponent<KV_WorldManager>();
        manager->worlds = {&world, &other};
        manager->environmentParent = &GameObject::Create("Environment", &go.transform);
        GameObject& clouds = GameObject::Create("Clouds", &go.transform);
        auto& system = clouds.AddComponent<KV_CloudSystem>();
        for (auto* layer : {&system.lowLevelClouds, &system.midLevelClouds, &system.highLevelClouds})
            *layer = &GameObject::Create("Layer", &clouds.transform).AddComponent<KV_DriftEmitter>();
        manager->cloudSystem = &system;
    }
    KV_World other;
    KV_WorldManager* manager = nullptr;
};

TEST_F(WorldManagerTest, SingleThemeWorldReturnsItsThemeEvenWhenCurrent) {
    manager->currentWorld = &other;
    manager->currentTheme = other.themes[0];
    // With one theme there is no other to switch to, so avoiding the current one must give way
    // here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->RandomTheme(), other.themes[0]);
    manager->currentWorld = &world;
    manager->currentTheme = day;
    // Only night is left once day is excluded. Twenty draws make it very unlikely that a picker
    // which sometimes returns day would pass.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->RandomTheme(), night) << "avoids the current theme";
}

/// The sceneries under the environment that are switched on.
int ShownSceneries(const KV_WorldManager& manager) {
    const Transform& parent = manager.environmentParent->transform;
    int shown = 0;
    // Each flag adds 1 or 0, and only direct children of the environment count, not the layers
    // inside a scenery.
    for (int i = 0; i < parent.childCount(); ++i) shown += parent.GetChild(i)->gameObject().activeSelf();
    return shown;
}

TEST_F(WorldManagerTest, ApplyingAThemeTwiceShowsOneSceneryAndSetsTheWorld) {
    manager->InitialGenerateTheme(day);
    manager->InitialGenerateTheme(other.themes[0]);
    // Checked before a frame runs, so the first scenery must be off as soon as the second is
    // applied; the check after the frame shows that it stays so.
    EXPECT_EQ(ShownSceneries(*manager), 1);
    Frames();
    EXPECT_EQ(ShownSceneries(*manager), 1);
    // The theme carries worldId 5 while the game mode started on world 3, so applying the theme
    // alone has to move both records to the other world.
    EXPECT_EQ(gameMode->currentWorld, &other);
    EXPECT_EQ(manager->currentWorld, &other);
    EXPECT_EQ(gameMode->currentTheme, other.themes[0]);
}

TEST_F(WorldManagerTest, AThemeSeenAgainShowsItsParkedSceneryAndParkingMakesEveryThemeOnce) {
    manager->InitialGenerateTheme(day);
    const Transform& parent = manager->environmentParent->transform;
    // Kept so that the later check proves the same object came back, which a count of children
    // alone would not show.
    const GameObject* first = &parent.GetChild(0)->gameObject();
    manager->InitialGenerateTheme(other.themes[0]);
    manager->InitialGenerateTheme(day);
    Frames();
    EXPECT_EQ(parent.childCount(), 2) << "nothing destroyed, nothing made twice";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(ShownSceneries(*manager), 1);

    manager->ParkEveryScenery();
    // The second call must add nothing to what the first one made.
    manager->ParkEveryScenery();
    int themeCount = 0;
    for (const KV_World* w : manager->worlds) themeCount += int(w->themes.size());
    // Two themes in one world and one in the other give three children: two from the calls above
    // and one more for night, which was never applied.
    EXPECT_EQ(parent.childCount(), themeCount);
    EXPECT_EQ(ShownSceneries(*manager), 1) << "the parked ones stay switched off";
}

TEST_F(WorldManagerTest, HighCloudsShowOneLayerOtherwiseTwo) {
    KV_Theme high = *day, low = *day;
    high.hasHighLevelClouds = true;
    low.hasHighLevelClouds = false;
    const KV_CloudSystem& system = *manager->cloudSystem;
    // Going back to high after low shows that the two layers switched on for low are switched off
    // again, not just left out at the start.
    for (auto [theme, shown] : {std::pair{&high, 1}, std::pair{&low, 2}, std::pair{&high, 1}}) {
        manager->InitialGenerateTheme(theme);
        Frames();
        int active = 0;
        for (auto* layer : {system.lowLevelClouds.Get(), system.midLevelClouds.Get(), system.highLevelClouds.Get()})
            active += layer->gameObject().activeSelf();
        EXPECT_EQ(active, shown);
        EXPECT_EQ(system.highLevelClouds->gameObject().activeSelf(), theme->hasHighLevelClouds);
    }
}

TEST_F(WorldManagerTest, DelayedThemeChangeAppliesAndDropsTheTowersAfterHalfASecond) {
    manager->InitialGenerateTheme(day);
    auto& tiles = GameObject::Create("Tiles").AddComponent<KV_TileManager>();
    tiles.initialized = true;  // stands for a pool in play
    manager->GenerateTheme(other.themes[0], true);
    Frames(27);  // 0.45 s
    EXPECT_EQ(gameMode->currentTheme, day);
    EXPECT_TRUE(tiles.initialized);
    // 31 frames in all, about 0.517 s. Frame 30 falls right on the half second, so both checks
    // keep clear of it and rounding in the summed frame times cannot tip the result.
    Frames(4);
    EXPECT_EQ(gameMode->currentTheme, other.themes[0]);
    EXPECT_FALSE(tiles.initialized);
}

TEST_F(WorldManagerTest, TheFarthestSceneryJoinsTheSkyOnlyWithNothingBetween) {
    KV_SkyImage& sky = GameObject::Create("Sky").AddComponent<KV_SkyImage>();
    manager->sky = &sky;
    struct Case {
        bool stars, mist, joined;
    };
    // The first and last cases are the same, so the last one shows that the picture joins again
    // after stars or mist kept it apart.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        KV_Theme theme = *day;
        theme.hasStars = c.stars;
        theme.hasMist = c.mist;
        // Two layers let the test tell the farthest, at index 0, from the one in front of it.
        theme.environmentPrefab.layers.resize(2);
        theme.environmentPrefab.layers[0].sprite.path = "sky/ronoka_backdrop.svg";
        theme.environmentPrefab.layers[1].sprite.path = "worlds/ronoka/scenery.svg";
        manager->InitialGenerateTheme(&theme);
        Frames();
        // Each pass copies day and keeps its id, and the lookup expects that theme's scenery to be
        // the first child every time.
        const Transform& scenery = *manager->environmentParent->transform.GetChild(0);
        auto* farthest = scenery.GetChild(0)->gameObject().GetComponent<KV_SceneryImage>();
        auto* nearer = scenery.GetChild(1)->gameObject().GetComponent<KV_SceneryImage>();
        EXPECT_EQ(sky.backdrop() == farthest, c.joined) << "stars " << c.stars << " mist " << c.mist;
        // The sky and the picture each hold their side of the link, and both must agree; otherwise
        // the picture could be drawn twice or not at all.
        EXPECT_EQ(farthest->drawnWithSky, c.joined);
        EXPECT_FALSE(nearer->drawnWithSky) << "the nearer picture scrolls on its own";
    }
}

}  // namespace
