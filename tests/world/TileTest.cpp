/*
 * Checks the towers the dragon flies between: how a tile is shaped, filled and scored, how the
 * manager spaces, recycles and parks tiles, and which pictures dress a tower. Tile tests mostly
 * call UpdateTile or MoveTile directly, while manager tests set the game state and let frames do
 * the work. The difficulty counter is static and so shared by all tiles, which is why tests that
 * depend on it write it themselves or read it just before use.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "world/KV_Tile.h"
#include "world/KV_PinePlatform.h"
#include "world/KV_TileBuilder.h"
#include "world/KV_TileManager.h"
#include "world/KV_TileSpriteSwitcher.h"
#include "WorldFixture.h"

namespace {

class TileTest : public WorldFixture {
protected:
    // Initialize is called by hand so that a test can use the tile before any frame has run. It
    // needs the dragon set first, and anything a test changes in world or the save should be in
    // place before this call.
    KV_Tile& MakeTile() {
        KV_Tile& tile = KV_TileBuilder::Build(world, GameObject::Create("Stream").transform, {10, 0, 0}, "Tile");
        tile.dragonController = dragon;
        tile.Initialize();
        return tile;
    }
};

TEST_F(TileTest, BottomOnlyUpToACounterOfSevenThenBothUntilReset) {
    KV_Tile& tile = MakeTile();
    struct Step {
        int counter;
        bool reset;
        TileType expected;
    };
    // The steps run on one tile and build on each other: counter 3 gives Both only because the
    // step before it reached 8.
    const Step steps[] = {
        {0, true, TileType::Bottom}, {7, false, TileType::Bottom},
        {8, false, TileType::Both},  {3, false, TileType::Both},  // a Both tile stays Both until the counter is reset
        {0, true, TileType::Bottom},
    };
    for (const Step& s : steps) {
        if (s.reset) tile.ResetDifficulty();
        // Written after the reset, so UpdateTile sees the step's own counter whatever the reset
        // leaves behind.
        KV_Tile::difficultyScore = s.counter;
        tile.UpdateTile();
        EXPECT_EQ(tile.tileType, s.expected) << "counter " << s.counter;
        EXPECT_EQ(tile.topTower->activeSelf(), s.expected == TileType::Both) << "counter " << s.counter;
        EXPECT_TRUE(tile.bottomTower->activeSelf());
    }
}

TEST_F(TileTest, AllZeroWeightsCarryNothing) {
    world.tile.tileChances = {};
    KV_Tile& tile = MakeTile();
    for (int i = 0; i < 20; ++i) {
        tile.UpdateTile();
        EXPECT_EQ(tile.totalChance, 0);
        // With a total of zero the draw is zero too, and that zero must not be taken as a hit on
        // the first kind of content.
        EXPECT_EQ(tile.randomNumber, 0);
        EXPECT_EQ(tile.tileContent, TileContent::None);
    }
}

TEST_F(TileTest, TheTileThatBeatsTheDragonsBestCarriesNothing) {
    KV_Dragon flyer;
    flyer.id = 2;
    gameMode->currentDragon = &flyer;
    // Dragon ids start at 1 and this list at 0, so dragon 2 is kept at index 1. A best of 4 makes
    // 5 the score that beats it.
    persistence->saveData.dragonPersistence[1].highscore = 4;
    world.tile.tileChances = {};
    // The other weights were just cleared, so a royal is the only content that has any weight.
    world.tile.tileChances.royalChance = 1000;
    KV_Tile& tile = MakeTile();
    ASSERT_EQ(tile.scoreFlagRequired, 5);
    int royals = 0;
    for (int counter : {5, 6}) {
        tile.tileCounter = counter;
        for (int i = 0; i < 10; ++i) {
            tile.UpdateTile();
            if (counter == 5) {
                EXPECT_EQ(tile.tileContent, TileContent::None);
            }
            // Counts only the ten updates at counter 6; more than half of them must carry a royal.
            royals += counter == 6 && tile.tileContent == TileContent::Royal;
        }
    }
    EXPECT_GT(royals, 5) << "the next tile rolls as usual";
}

TEST_F(TileTest, OverallBannerWinsOverTheDragonsOwn) {
    KV_Tile& tile = MakeTile();
    struct Case {
        int overall, own, score;
        KV_Tile::ScoreBanner expected;
    };
    // The tie at 5 shows the precedence, and score 4 lies between the two marks, so it gets no
    // banner: a score must equal a mark, not merely pass it.
    const Case cases[] = {
        {6, 3, 3, KV_Tile::ScoreBanner::DragonBest},
        {6, 3, 6, KV_Tile::ScoreBanner::Overall},
        {5, 5, 5, KV_Tile::ScoreBanner::Overall},
        {6, 3, 4, KV_Tile::ScoreBanner::None},
    };
    for (const Case& c : cases) {
        tile.highscoreFlagRequired = c.overall;
        tile.scoreFlagRequired = c.own;
        EXPECT_EQ(tile.BannerFor(c.score), c.expected) << c.overall << "/" << c.own << " at " << c.score;
    }
}

TEST_F(TileTest, PassingTheScorePointScoresOnce) {
    KV_Tile& tile = MakeTile();
    Frames();  // the tile's first frame initialises it once more
    // Read after the first frame, because that frame's second initialisation could otherwise come
    // between this value and the check.
    const int counter = KV_Tile::difficultyScore;
    dragon->transform().localPosition.x = tile.scorePoint->transform.position().x + 0.01f;
    // The dragon stays past the point for all three frames, so a tile that did not clear canScore
    // would score more than once.
    Frames(3);
    EXPECT_EQ(gameMode->currentScore, 1);
    EXPECT_EQ(KV_Tile::difficultyScore, counter + 1);
    EXPECT_FALSE(tile.canScore);
}

TEST_F(TileTest, ThunderCloudOpensEveryGapToItsFixedSize) {
    SetPowerUp(KV_PowerUp::ThunderCloud);
    KV_Tile& tile = MakeTile();
    // Above seven, so both towers stand and there is a gap to measure.
    KV_Tile::difficultyScore = 12;
    for (int i = 0; i < 50; ++i) {
        tile.UpdateTile();
        ASSERT_EQ(tile.tileType, TileType::Both);
        EXPECT_FLOAT_EQ(tile.closureLevel, 5.4f);
        EXPECT_FLOAT_EQ(tile.topTower->transform.localPosition.y, 5.4f);
        // The gap keeps its size but its middle may still move, by at most 2.6 up or down.
        EXPECT_LE(std::abs(tile.transform().position().y), 2.6f + 1e-5f);
    }
}

TEST_F(TileTest, CurvedSpoonOpensATileOnlyOncePerShaping) {
    KV_Tile& tile = MakeTile();
    const float closed = tile.closureLevel;
    tile.MoveTile();
    EXPECT_FLOAT_EQ(tile.closureLevel, closed) << "no spoon, no change";

    SetPowerUp(KV_PowerUp::CurvedSpoon, 2);
    tile.MoveTile();
    tile.MoveTile();
    // Two calls add the spoon's 2 once: closed + 2, not closed + 4.
    EXPECT_FLOAT_EQ(tile.closureLevel, closed + 2);
    // closureLevel changes at once but the towers slide there, so the frames give the movement
    // time to finish before positions are compared.
    Frames(140);
    EXPECT_NEAR(tile.topTower->transform.localPosition.y, closed + 2, 1e-4);
    EXPECT_NEAR(tile.bottomTower->transform.localPosition.y, -(closed + 2), 1e-4);

    tile.UpdateTile();
    tile.MoveTile();
    // UpdateTile put the gap back to its closed size before the spoon was used again, otherwise
    // this would be closed + 4.
    EXPECT_FLOAT_EQ(tile.closureLevel, closed + 2) << "re-shaped: the spoon may open it again";
}

class TileManagerTest : public WorldFixture {
protected:
    // quantity has to be set before the first frame in play, since that frame fills the pool.
    KV_TileManager& MakeManager() {
        GameObject& go = GameObject::Create("TileManager");
        auto& manager = go.AddComponent<KV_TileManager>();
        manager.dragonController = dragon;
        manager.tileSwapper = &GameObject::Create("TileSwapper", &go.transform);
        manager.quantity = 4;
        return manager;
    }
};

TEST_F(TileManagerTest, SpacingFollowsTheCounterUntilAPortalThenTheCurvesEnd) {
    KV_TileManager& manager = MakeManager();
    struct Case {
        int difficulty, counter;
        float expected;
    };
    // At difficulty 0 the spacing shrinks from 6 to 4 by counter 35 and then holds; at
    // difficulties 1 and 2 it is 4 even at low counters.
    const Case cases[] = {{0, 0, 6}, {0, 35, 4}, {0, 70, 4}, {1, 0, 4}, {2, 10, 4}};
    for (const Case& c : cases) {
        gameMode->difficulty = c.difficulty;
        KV_Tile::difficultyScore = c.counter;
        EXPECT_FLOAT_EQ(manager.EvaluateSpacing(), c.expected) << c.difficulty << "/" << c.counter;
    }
}

TEST_F(TileManagerTest, PoolSpawnsInPlayAndRecyclesTheRearTileToTheFront) {
    KV_TileManager& manager = MakeManager();
    Frames();
    EXPECT_TRUE(manager.tiles.empty()) << "nothing before play";
    gameManager->gameState = GameState::Gameplay;
    Frames();
    ASSERT_EQ(manager.tiles.size(), 4u);
    // The list runs from the rear of the stream to its front, so front() is the tile the dragon
    // passed first.
    KV_Tile* rear = manager.tiles.front().Get();
    const float frontX = manager.tiles.back()->transform().localPosition.x;
    // Reaching the swapper's x is what triggers the recycling on the next frame.
    dragon->transform().localPosition.x = manager.tileSwapper->transform.localPosition.x;
    Frames();
    EXPECT_EQ(manager.tiles.back().Get(), rear);
    EXPECT_FLOAT_EQ(rear->transform().localPosition.x, frontX + manager.spacing);
    // Four tiles are in the pool, so the first one to be recycled continues the count with 5.
    EXPECT_EQ(rear->tileCounter, 5);

    manager.ChangeWorldInstantly();
    EXPECT_TRUE(manager.tiles.empty());
    Frames();
    EXPECT_EQ(manager.tiles.size(), 4u) << "a dropped pool is rebuilt on the next frame in play";
}

TEST_F(TileManagerTest, EveryWorldsPoolIsMadeWhenPlayStartsAndARiftSwitchesPoolsWithoutMakingAny) {
    // A copy with its own id, so the manager treats it as a second world although it is built the
    // same way.
    KV_World other = world;
    other.id = 4;
    other.themes = {};
    auto& worlds = GameObject::Create("Worlds").AddComponent<KV_WorldManager>();
    worlds.worlds = {&world, &other};
    KV_TileManager& manager = MakeManager();
    gameManager->gameState = GameState::Gameplay;
    Frames();
    ASSERT_EQ(manager.tiles.size(), 4u);
    EXPECT_EQ(manager.parkedCount(), 4u) << "the other world's towers, switched off";
    std::vector<KV_Tile*> home;
    for (const auto& tile : manager.tiles) home.push_back(tile.Get());
    // Passing true includes switched-off objects; without it the parked tiles would be missed and
    // the final comparison would prove little.
    const int made = int(FindObjectsOfType<KV_Tile>(true).size());

    // Goes to the other world and back, so the last pool in use should be the one recorded in
    // home.
    for (const KV_World* next : {&other, &world}) {
        gameMode->currentWorld = next;
        manager.ChangeWorldInstantly();
        Frames();
        ASSERT_EQ(manager.tiles.size(), 4u);
        EXPECT_EQ(manager.parkedCount(), 4u);
        for (const auto& tile : manager.tiles) EXPECT_TRUE(tile->gameObject().activeInHierarchy());
    }
    for (size_t i = 0; i < home.size(); ++i) EXPECT_EQ(manager.tiles[i].Get(), home[i]) << "the same towers came back";
    EXPECT_EQ(int(FindObjectsOfType<KV_Tile>(true).size()), made) << "no tower made or destroyed by the rifts";
}

}  // namespace

namespace {

// A destroyed tower leaves nothing of itself in the air: its tufts and its ledge go with it.
TEST_F(TileTest, ADestroyedTowerHidesEveryPictureOfItsOwn) {
    KV_Tile& tile = MakeTile();
    tile.tileContent = TileContent::Royal;  // a ledge to stand on, on the tile's side
    for (const auto& [part, collider] :
         {std::pair{tile.topTower, tile.topTowerColliderObject}, {tile.bottomTower, tile.bottomTowerColliderObject}}) {
        ASSERT_TRUE(part && collider);
        part->SetActive(true);
        // Moves the content to the tower under test, so the ledge is expected on that side in both
        // rounds.
        tile.isTop = part == tile.topTower;
        // Counts renderers that are active together with all their parents, so hiding either the
        // picture or the object above it brings the number down.
        const auto shown = [&] {
            int n = 0;
            for (const SpriteRenderer* r : part->GetComponentsInChildren<SpriteRenderer>())
                n += r->gameObject().activeInHierarchy() ? 1 : 0;
            return n;
        };
        ASSERT_GE(shown(), 2) << "the tower and what dresses it (its ledge, tufts where the world has them)";
        dragon->DestroyTower(*collider, {10, 0}, false);
        EXPECT_EQ(shown(), 0) << part->name;
    }
}

TEST(TileDressing, ContentPicturesAndLedgesFollowWhereTheContentSits) {
    struct Case {
        TileContent content;
        bool contentIsTop, towerIsTop;
        bool contentPicture, ledge;
    };
    const Case cases[] = {
        {TileContent::Royal, false, false, true, true},     {TileContent::Royal, false, true, false, false},
        {TileContent::Chest, true, true, true, true},       {TileContent::Egg, true, false, false, false},
        {TileContent::Portal, false, false, true, false},  // a portal counts as content, but needs no ledge
        {TileContent::PowerUp, false, false, false, false}, {TileContent::None, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KV_TileSpriteSwitcher::ShowsContent(c.content, c.contentIsTop, c.towerIsTop), c.contentPicture)
            << ToString(c.content);
        // A bare tile is enough, because the rule is checked from its content and side alone.
        KV_Tile tile;
        tile.tileContent = c.content;
        tile.isTop = c.contentIsTop;
        EXPECT_EQ(KV_PinePlatform::ShowsFor(tile, c.towerIsTop), c.ledge) << ToString(c.content);
    }
}

}  // namespace
