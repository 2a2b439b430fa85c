/*
 * Answers two driver queries as JSON, reading the scene without changing it. Both handlers ignore
 * their arguments and look their objects up at each call, so they follow scene changes. With
 * nothing to read they still answer: an empty list for the tiles, ids of -1 and a difficulty of 0
 * for the world.
 */
#include "world/KV_WorldDriverCommands.h"

#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "world/KV_Theme.h"
#include "world/KV_Tile.h"
#include "world/KV_TileManager.h"
#include "world/KV_World.h"
#include "world/KV_WorldManager.h"

namespace {

using Json = nlohmann::json;

Json Tiles(const Json&) {
    Json list = Json::array();
    if (const KV_TileManager* manager = FindObjectOfType<KV_TileManager>()) {
        for (const Ref<KV_Tile>& ref : manager->tiles) {
            const KV_Tile* tile = ref.Get();
            // Empty references are skipped, so the list can be shorter than the pool, but its
            // order stays back to front.
            if (!tile) continue;
            const Vector3 p = tile->transform().position();
            list.push_back({{"x", p.x},
                            {"y", p.y},
                            {"halfGap", tile->closureLevel},
                            {"type", ToString(tile->tileType)},
                            {"content", ToString(tile->tileContent)},
                            {"canScore", tile->canScore}});
        }
    }
    return {{"tiles", list}};
}

Json World(const Json&) {
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_WorldManager* manager = FindObjectOfType<KV_WorldManager>();
    // The game mode wins whenever it exists, even if its world is null; the manager is asked only
    // when there is no game mode.
    const KV_World* world = mode ? mode->currentWorld : manager ? manager->currentWorld : nullptr;
    const KV_Theme* theme = mode ? mode->currentTheme : manager ? manager->currentTheme : nullptr;
    return {{"worldId", world ? world->id : -1},
            {"themeId", theme ? theme->id : -1},
            {"difficulty", mode ? mode->difficulty : 0},
            {"difficultyScore", KV_Tile::difficultyScore}};
}

}  // namespace

void RegisterWorldDriverCommands(Driver& driver) {
    driver.Register("tiles", Tiles, "the tile stream back to front: x, y, halfGap, type, content, canScore");
    driver.Register("world", World, "current world and theme ids, difficulty (portals) and difficultyScore (towers)");
}
