#pragma once
// One obstacle of the course: a top and a bottom tower with a gap between them, a score point, one
// content slot (royal, chest, egg or power-up) and a portal. The tile manager recycles tiles from
// the back of the stream to the front; every recycle re-shapes the gap and re-rolls the content.

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "world/TileContent.h"
#include "world/TileType.h"

class Collider2D;
class GameObject;
class KV_ChestDisplay;
class KV_DragonController;
class KV_EggDisplay;
class KV_PowerUpManager;
class KV_PowerUpDisplay;
class KV_RoyalDisplay;
class KV_Theme;
class KV_TileChances;
class KV_UIGameplay;
class KV_WorldManager;
class SpriteRenderer;

class KV_Tile : public Component {
public:
    /// Every tile up to this difficulty counter shows only its bottom tower.
    static constexpr int32_t kBottomOnlyUpTo = 7;
    /// The gap's half-height while the thunder cloud is active.
    static constexpr float kThunderClosureLevel = 5.4f;
    /// Towers of a Both tile stay inside this height band.
    static constexpr float kHeightBand = 8.0f;

    // ---- parts (set by the tile builder) ------------------------------------------------------
    /// Each tower is a part object holding its picture object and its solid outline object
    /// (tagged "Tower"); hiding one of them hides what it holds.
    Ref<GameObject> topTower, topTowerSprite, topTowerColliderObject;
    Ref<GameObject> bottomTower, bottomTowerSprite, bottomTowerColliderObject;
    Ref<SpriteRenderer> topTowerSpriteRenderer, bottomTowerSpriteRenderer;
    Ref<Collider2D> topTowerCollider, bottomTowerCollider;
    Ref<GameObject> scorePoint;

    // ---- shape -------------------------------------------------------------------------------
    TileType tileType = TileType::Bottom;
    TileContent tileContent = TileContent::None;
    float topYOffsetLevel = 0.0f;
    float bottomYOffsetLevel = 0.0f;
    float yOffsetLevel = 0.0f;
    /// Half-height of the gap: top tower at +closureLevel, bottom tower at -closureLevel.
    float closureLevel = 4.0f;
    /// Not scored since it was last shaped.
    bool canScore = true;
    /// Towers passed since the last reset, shared by every tile.
    static inline int32_t difficultyScore = 0;

    // ---- content roll ------------------------------------------------------------------------
    const KV_TileChances* tileChances = nullptr;
    int32_t portalChance = 0;
    /// Weights of the current roll: none, portal, royal, chest, egg, power-up.
    std::array<int32_t, 6> allChances{};
    /// The roll's total weight and the number drawn in [0, totalChance] (Random::RollWeighted).
    int32_t totalChance = 0;
    int32_t randomNumber = 0;
    Ref<KV_DragonController> dragonController;
    Ref<GameObject> portal;
    Ref<SpriteRenderer> portalSpriteRenderer;  ///< the picture inside the portal
    const KV_Theme* portalTheme = nullptr;
    /// Multiplies a slot's scale when it is mirrored onto the top tower.
    Vector3 scaleMask{1.0f, -1.0f, 1.0f};
    Ref<KV_RoyalDisplay> royalDisplay;
    Vector3 royalDisplayBottomPosition{0.0f}, royalDisplayBottomScale{1.0f};
    Ref<KV_ChestDisplay> chestDisplay;
    Vector3 chestDisplayBottomPosition{0.0f}, chestDisplayBottomScale{1.0f};
    Ref<KV_EggDisplay> eggDisplay;
    Vector3 eggDisplayBottomPosition{0.0f}, eggDisplayBottomScale{1.0f};
    Ref<KV_PowerUpDisplay> powerUpDisplay;
    /// The current dragon's best score + 1: the tile that reaches it carries nothing.
    int32_t scoreFlagRequired = 0;
    /// The best score over all dragons + 1.
    int32_t highscoreFlagRequired = 0;
    /// The curved spoon has already opened this tile's gap.
    bool isSpoonOpen = false;
    /// The content of the current roll sits on the top tower.
    bool isTop = false;

    // ---- moving tiles (template setting) -----------------------------------------------------
    bool canMove = false;
    float moveSpeed = 1.0f;  ///< seconds for one way
    float offset = 0.0f;     ///< bob distance each side
    Ease easeType = Ease::InOutQuad;

    /// The score the player has once this tile is passed.
    int32_t tileCounter = 0;

    // ---- operations --------------------------------------------------------------------------
    /// The set-up the manager runs right after creating the tile; it runs again on the first frame.
    void Initialize();
    /// Sizes both towers' lists of children for every slot that moves between them, so that
    /// recycling the tile never grows them (the builder calls it once the tile is whole).
    void ReserveTowerChildren();
    void Start() override;
    void Update() override;

    /// Shapes the tile and rolls its content.
    void UpdateTile();
    /// Difficulty counter back to 0, bottom tower only, shaped anew.
    void ResetDifficulty();
    /// The curved spoon opens the gap by its power, once per shaping.
    void MoveTile();

    void RegisterContentBottomTransform();
    void UpdateTileChances();
    void GenerateTileContent();
    void EnableTowers();
    void RandomizeYOffset();
    void UpdateYOffset();
    void UpdateClosureLevel();
    void MovingTile(float duration);
    void SetContentLocation();
    void DisableEverything();
    void EnablePortal();

    /// Which banner a new score shows: the overall one wins over the dragon's own.
    enum class ScoreBanner { None, DragonBest, Overall };
    ScoreBanner BannerFor(int32_t newScore) const;

private:
    /// The run's power-up manager, or null when the run has none.
    KV_PowerUpManager* PowerUps();
    int CurrentPowerUpId();
    /// Switches a tower's part, picture and outline objects and their renderer and collider on.
    void ShowTower(bool top);
    void PlaceSlot(Transform* slot, Transform* tower, const Vector3& position, const Vector3& scale);

    // Found on first use and kept, not in Start: a tile shapes itself the moment the manager makes
    // it, before its Start, and a run is not sure to hold a power-up manager when its tiles are made.
    Ref<KV_PowerUpManager> powerUps_;
    Ref<KV_UIGameplay> hud_;
    Ref<KV_WorldManager> worlds_;
};
