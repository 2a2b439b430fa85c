#pragma once
// The chest slot of a tile: shows one chest kind drawn by weight; breaking it pays its crowns into
// the run and the save, counts for the chest and crown quests and marks the kind as found.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BoxCollider2D;
class GameObject;
class KV_Chest;
class KV_DragonController;
class KV_PowerUpManager;
class KV_UIGameplay;
class SpriteRenderer;

class KV_ChestDisplay : public Component {
public:
    static constexpr const char* kAchievement = "Treasure Hunter";

    const KV_Chest* chest = nullptr;
    std::vector<const KV_Chest*> chests;  ///< the kinds this slot can show
    Ref<SpriteRenderer> spriteRenderer;   ///< the chest's picture (a child of the slot)
    Ref<BoxCollider2D> chestCollider;     ///< the solid box; its object carries the tag "Chest"
    Ref<GameObject> extraAtrezzo;         ///< the rune decoration
    Ref<KV_DragonController> dragonController;

    void Start() override;

    void EnableChest();
    void DisableChest();
    void DestroyChest();
    void Setup();
    /// A kind drawn by the weights `chance` (a draw of 0 takes the first); null when there are none.
    const KV_Chest* GetRandomChest() const;
    /// A uniform amount between the chest's minimum and maximum crowns, rounded half to even.
    int32_t GetCrownsContent() const;

    /// Progress of the chest achievement: 25 for each of the four kinds found.
    static double FoundProgress(bool wooden, bool iron, bool golden, bool runic);

private:
    /// The run's dragon, found on Start when the builder did not set it (or at a break, if the
    /// dragon is made after the tile).
    KV_DragonController* Dragon();
    /// Crown particles, the run's crowns and the save's crowns.
    void PayCrowns(int32_t crowns);
    void ReportCrownQuests(int32_t crowns);
    void SetFoundFlag(int32_t chestId);

    mutable std::vector<int> weights_ = Reserved(8);  // room for every kind: a draw allocates nothing
    static std::vector<int> Reserved(size_t room) {
        std::vector<int> v;
        v.reserve(room);
        return v;
    }
    // Found when a chest first breaks and kept: a run is not sure to hold a power-up manager when
    // its tiles are made, and the HUD belongs to another scene.
    Ref<KV_PowerUpManager> powerUps_;
    Ref<KV_UIGameplay> hud_;
};
