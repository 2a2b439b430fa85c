#pragma once
// The course: a fixed pool of tiles spawned ahead of the dragon when play starts, recycled from the
// back to the front whenever the dragon crosses a marker half a stream ahead. One per gameplay
// scene, found by type.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class KV_DragonController;
class KV_Tile;

class KV_TileManager : public Component {
public:
    Ref<KV_DragonController> dragonController;
    int32_t quantity = 6;             ///< tiles in the pool; at least 2
    int32_t initialDistance = 6;      ///< world units from the dragon to the first tile
    float spacing = 0.0f;             ///< the last evaluated spacing
    Ref<GameObject> tileSwapper;      ///< the recycle marker
    std::vector<Ref<KV_Tile>> tiles;  ///< back to front
    bool initialized = false;
    bool tileSwapperInitialized = false;
    float progressionLimit = 35.0f;  ///< towers until the spacing curve's end
    int32_t tileCounter = 0;

    /// Finds the dragon when the scene did not give one.
    void Start() override;
    void Update() override;

    void SpawnTiles();
    /// Every tile reset and placed again ahead of the dragon (start of play, rifts).
    void RepositionTiles();
    void RepositionTileSwapper();
    /// Drops the pool now; the next frame in play spawns a fresh one from the current world.
    void ChangeWorldInstantly();
    /// Drops the pool after 1 s.
    void ChangeWorld();
    void DelayedChangeWorld();

    /// Evaluates the current world's spacing curve for the run's progress and stores it.
    float EvaluateSpacing();

private:
    float DragonX() const;
    bool InGameplay() const;
    void Recycle();
};
