#pragma once
// The course: a fixed pool of tiles spawned ahead of the dragon when play starts, recycled from the
// back to the front whenever the dragon crosses a marker half a stream ahead. One per gameplay
// scene, found by type.
//
// Every world's pool is made when play first starts, and a rift parks the pool of the world it
// leaves (switched off) and switches on the pool of the world it enters: a run never builds or
// destroys towers once it is going.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class KV_DragonController;
class KV_Tile;
class KV_World;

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
    /// Parks the pool now; the next frame in play spawns the current world's pool.
    void ChangeWorldInstantly();
    /// Parks the pool after 1 s.
    void ChangeWorld();
    void DelayedChangeWorld();

    /// Evaluates the current world's spacing curve for the run's progress and stores it.
    float EvaluateSpacing();

    /// Tiles parked (switched off) for worlds other than the one in play.
    size_t parkedCount() const;

private:
    struct Parked {
        const KV_World* world = nullptr;
        std::vector<Ref<KV_Tile>> tiles;
    };
    /// Builds the parked pools of every world of the run but `current`, once.
    void BuildParkedPools(const KV_World& current);
    Parked* ParkedPool(const KV_World* world);
    float DragonX() const;
    bool InGameplay() const;
    void Recycle();

    std::vector<Parked> parked_;
    const KV_World* inPlay_ = nullptr;  ///< the world `tiles` were made for
    bool parkedBuilt_ = false;
    bool royalsReserved_ = false;
};
