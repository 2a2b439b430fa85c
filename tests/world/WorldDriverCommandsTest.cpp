/*
 * Sends commands to a driver as lines of JSON and checks that the replies match the live stream
 * and managers. The commands are registered first and asked once with no tile manager present;
 * then a small stream is started and the same query is compared with the manager's own tiles.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/driver/Driver.h"
#include "world/KV_Tile.h"
#include "world/KV_TileManager.h"
#include "world/KV_WorldDriverCommands.h"
#include "WorldFixture.h"

namespace {

class WorldDriverCommandsTest : public WorldFixture {
protected:
    // A reply that is not valid JSON makes parse throw, which fails the test.
    nlohmann::json Run(const std::string& line) { return nlohmann::json::parse(driver.Execute(line)); }
    Driver driver;
};

TEST_F(WorldDriverCommandsTest, TilesAndWorldDescribeTheStream) {
    RegisterWorldDriverCommands(driver);
    EXPECT_EQ(Run(R"({"cmd":"tiles"})")["tiles"].size(), 0u) << "no stream yet";

    GameObject& go = GameObject::Create("TileManager");
    auto& manager = go.AddComponent<KV_TileManager>();
    manager.dragonController = dragon;
    manager.tileSwapper = &GameObject::Create("TileSwapper", &go.transform);
    manager.quantity = 3;
    gameManager->gameState = GameState::Gameplay;
    gameMode->difficulty = 2;
    // The stream appears only once frames run in play, so the state and quantity are set before
    // this.
    Frames(2);

    const auto tiles = Run(R"({"cmd":"tiles"})");
    ASSERT_TRUE(tiles["ok"]);
    ASSERT_EQ(tiles["tiles"].size(), 3u);
    const auto& first = tiles["tiles"][0];
    EXPECT_FLOAT_EQ(first["x"].get<float>(), manager.tiles[0]->transform().position().x);
    // The reply's halfGap is the tile's closureLevel, the distance from the middle of the gap to
    // one tower.
    EXPECT_FLOAT_EQ(first["halfGap"].get<float>(), manager.tiles[0]->closureLevel);
    EXPECT_EQ(first["type"], "Bottom");
    EXPECT_TRUE(first["content"].is_string());
    EXPECT_TRUE(first["canScore"].get<bool>());

    const auto state = Run(R"({"cmd":"world"})");
    EXPECT_EQ(state["worldId"], world.id);
    EXPECT_EQ(state["themeId"], day->id);
    EXPECT_EQ(state["difficulty"], 2);
    EXPECT_EQ(state["difficultyScore"], KV_Tile::difficultyScore);
}

}  // namespace
