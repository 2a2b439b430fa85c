/*
 * Keeps a stream of tiles ahead of the dragon by reusing a fixed set. The first gameplay update
 * spawns the stream, and later ones move the front tile of the list to the far end whenever the
 * dragon reaches the swapper marker. The list stays in stream order, rearmost tile first, and both
 * recycling and the marker depend on that. Changing world parks the tiles in their world's pool
 * and clears the initialized flag, so the next gameplay update spawns afresh from the current
 * world's pool.
 */
#include "world/KV_TileManager.h"

#include <algorithm>
#include <string>

#include "dragon/KV_DragonController.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Tile.h"
#include "world/KV_TileBuilder.h"
#include "world/KV_World.h"
#include "world/KV_WorldManager.h"

void KV_TileManager::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_TileManager::Update() {
    if (!InGameplay()) return;
    if (!initialized) {
        initialized = true;
        SpawnTiles();
        RepositionTileSwapper();
        RepositionTiles();
    }
    // At most one tile is recycled per frame.
    if (tileSwapper && !tiles.empty() && DragonX() >= tileSwapper->transform.localPosition.x) Recycle();
}

bool KV_TileManager::InGameplay() const {
    return KV_GameManager::instance && KV_GameManager::instance->gameState == GameState::Gameplay;
}

float KV_TileManager::DragonX() const { return dragonController ? dragonController->transform().position().x : 0.0f; }

// Also stores the result, so callers can use the spacing member afterwards. Without a mode or
// world the last value stands. With a progressionLimit of 100 and 25 towers passed the curve is
// read at 0.25; any non-zero difficulty reads it at 1 from the start.
float KV_TileManager::EvaluateSpacing() {
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_World* world = mode ? mode->currentWorld : nullptr;
    if (!world) return spacing;
    const float t = mode->difficulty != 0 ? 1.0f : float(KV_Tile::difficultyScore) / progressionLimit;
    spacing = world->spacingCurve.Evaluate(t);
    return spacing;
}

void KV_TileManager::SpawnTiles() {
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_World* world = mode ? mode->currentWorld : nullptr;
    tiles.clear();
    if (!world) return;
    BuildParkedPools(*world);
    tiles.reserve(size_t(quantity));
    // Numbering continues from the score so far: at a score of 12 the first tile becomes number
    // 13.
    tileCounter = mode->currentScore;
    Parked* pool = ParkedPool(world);
    for (int32_t k = 0; k < quantity; ++k) {
        EvaluateSpacing();
        const Vector3 at{DragonX() + float(initialDistance) + spacing * float(k), 0.0f, 0.0f};
        // A parked tile that is missing or has been destroyed gives null here, and a new one is
        // built in its place.
        KV_Tile* tile = pool && size_t(k) < pool->tiles.size() ? pool->tiles[size_t(k)].Get() : nullptr;
        if (tile) {
            tile->transform().localPosition = at;
            tile->gameObject().SetActive(true);
        } else {
            tile = &KV_TileBuilder::Build(*world, transform(), at, "Tile " + std::to_string(k + 1));
        }
        tile->dragonController = dragonController;
        tile->Initialize();
        tile->tileCounter = ++tileCounter;
        tiles.emplace_back(tile);
    }
    // The tiles now belong to the stream. Leaving them in the pool too would list them twice once
    // they are parked again.
    if (pool) pool->tiles.clear();
    // Remembered because the mode's current world may already be another one by the time these
    // tiles are parked.
    inPlay_ = world;
    // Every world's tiles exist by now (in play or parked): room for all their royals at once.
    if (!royalsReserved_) {
        royalsReserved_ = true;
        KV_RoyalDisplay::ReserveRoutines();
    }
}

void KV_TileManager::BuildParkedPools(const KV_World& current) {
    if (parkedBuilt_) return;
    parkedBuilt_ = true;
    // Made awake and then switched off, so that their parts have made their emitters and shapes
    // before the rift that shows them. Making them draws nothing from the run's random source:
    // the run goes on as if they had never been made.
    const std::mt19937_64 drawn = Random::Engine();
    std::vector<const KV_World*> worlds;
    if (auto* manager = FindObjectOfType<KV_WorldManager>()) {
        worlds = manager->worlds;
        manager->ParkEveryScenery();
    }
    // The current world gets a pool even if the manager does not list it, so its tiles have
    // somewhere to go on a world change.
    if (std::find(worlds.begin(), worlds.end(), &current) == worlds.end()) worlds.push_back(&current);
    parked_.reserve(worlds.size());
    for (const KV_World* world : worlds) {
        if (!world) continue;
        Parked& pool = parked_.emplace_back();
        pool.world = world;
        pool.tiles.reserve(size_t(quantity));
        if (world == &current) continue;  // spawned in play right away
        for (int32_t k = 0; k < quantity; ++k) {
            KV_Tile& tile = KV_TileBuilder::Build(*world, transform(), Vector3(0.0f), "Tile " + std::to_string(k + 1));
            tile.gameObject().SetActive(false);
            pool.tiles.emplace_back(&tile);
        }
    }
    Random::Engine() = drawn;
}

KV_TileManager::Parked* KV_TileManager::ParkedPool(const KV_World* world) {
    for (Parked& pool : parked_)
        if (pool.world == world) return &pool;
    return nullptr;
}

size_t KV_TileManager::parkedCount() const {
    size_t n = 0;
    for (const Parked& pool : parked_) n += pool.tiles.size();
    return n;
}

void KV_TileManager::RepositionTiles() {
    if (tiles.empty()) return;
    for (size_t i = 0; i < tiles.size(); ++i) {
        KV_Tile* tile = tiles[i].Get();
        if (!tile) continue;
        tile->ResetDifficulty();
        // Read after the reset has put the shared difficulty counter back to 0, so on difficulty 0
        // the tiles are laid out at the opening spacing.
        EvaluateSpacing();
        tile->transform().localPosition = {DragonX() + float(initialDistance) + spacing * float(i), 0.0f, 0.0f};
    }
    RepositionTileSwapper();
}

void KV_TileManager::RepositionTileSwapper() {
    EvaluateSpacing();
    if (!tileSwapper || tiles.size() < 2) return;
    KV_Tile* reference = nullptr;
    if (!tileSwapperInitialized) {
        reference = tiles[0].Get();
        tileSwapperInitialized = true;
    } else {
        reference = tiles[1].Get();
    }
    if (!reference) return;
    // Half a stream beyond the reference tile: with a spacing of 6 and 8 tiles, 24 units past it.
    // Recycle calls this before moving the front tile, so tiles[1] is the one about to become the
    // front.
    const float x = reference->transform().localPosition.x + spacing * float(quantity) * 0.5f;
    tileSwapper->transform.localPosition = {x, 0.0f, 0.0f};
}

void KV_TileManager::Recycle() {
    RepositionTileSwapper();
    EvaluateSpacing();
    KV_Tile* first = tiles.front().Get();
    const KV_Tile* last = tiles.back().Get();
    if (!first || !last) return;
    first->transform().localPosition = {last->transform().localPosition.x + spacing, 0.0f, 0.0f};
    // Off and on again, so the tower parts run their on-enable dressing (tilt, bush colour).
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    Ref<KV_Tile> moved = tiles.front();
    tiles.erase(tiles.begin());
    tiles.push_back(moved);
    // The new number is set before UpdateTile, so the tile is shaped and its content rolled with
    // it in place.
    first->tileCounter = ++tileCounter;
    first->UpdateTile();
}

void KV_TileManager::ChangeWorldInstantly() {
    // Tiles return to the pool of the world they were built for; without such a pool they are
    // destroyed.
    Parked* pool = ParkedPool(inPlay_);
    for (Ref<KV_Tile>& tile : tiles) {
        if (!tile) continue;
        if (pool) {
            tile->gameObject().SetActive(false);
            pool->tiles.push_back(tile);
        } else {
            Object::Destroy(&tile->gameObject());
        }
    }
    tiles.clear();
    initialized = false;
}

void KV_TileManager::ChangeWorld() {
    // During this second the old tiles stay in play and Update goes on recycling them.
    Invoke("DelayedChangeWorld", 1.0f, [this] { DelayedChangeWorld(); });
}

void KV_TileManager::DelayedChangeWorld() { ChangeWorldInstantly(); }
