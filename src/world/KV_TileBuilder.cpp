#include "world/KV_TileBuilder.h"

#include "collection/KV_EggDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "world/KV_ChestDisplay.h"
#include "world/KV_PineBushColorSwitcher.h"
#include "world/KV_PinePlatform.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Tile.h"
#include "world/KV_TileRotation.h"
#include "world/KV_World.h"

namespace {

struct TowerParts {
    GameObject* part = nullptr;
    GameObject* picture = nullptr;
    GameObject* outline = nullptr;
};

// A tower part whose origin is the tower's gap end; `up` is +1 for the hanging tower.
TowerParts BuildTower(KV_Tile& tile, const KV_TileTemplate& t, const char* name, float up, bool isTop) {
    TowerParts parts;
    parts.part = &GameObject::Create(name, &tile.transform());
    parts.part->AddComponent<KV_TileRotation>().maxRotation = t.maxRotation;
    parts.picture = &GameObject::Create("Sprite", &parts.part->transform);
    parts.picture->transform.localPosition = {0.0f, up * t.towerSize.y * 0.5f, 0.0f};
    if (t.bushColors.size() >= 2) parts.picture->AddComponent<KV_PineBushColorSwitcher>().bushColors = t.bushColors;
    parts.outline = &GameObject::Create("Collider", &parts.part->transform);
    parts.outline->tag = "Tower";
    parts.outline->transform.localPosition = parts.picture->transform.localPosition;
    GameObject& ledge = GameObject::Create("Platform", &parts.part->transform);
    auto& platform = ledge.AddComponent<KV_PinePlatform>();
    platform.tile = &tile;
    platform.isTop = isTop;
    return parts;
}

GameObject& Slot(const char* name, const char* tag, Transform& parent, const Vector3& position, const Vector3& scale) {
    GameObject& go = GameObject::Create(name, &parent);
    go.tag = tag;
    go.transform.localPosition = position;
    go.transform.localScale = scale;
    return go;
}

}  // namespace

KV_Tile& KV_TileBuilder::Build(const KV_World& world, Transform& parent, const Vector3& at, std::string name) {
    const KV_TileTemplate& t = world.tile;
    GameObject& root = GameObject::Create(std::move(name), &parent);
    root.transform.localPosition = at;
    KV_Tile& tile = root.AddComponent<KV_Tile>();
    tile.tileChances = &t.tileChances;
    tile.canMove = t.canMove;
    tile.moveSpeed = t.moveSpeed;
    tile.offset = t.offset;
    tile.easeType = Easing::Parse(t.easeType).value_or(Ease::InOutQuad);

    const TowerParts top = BuildTower(tile, t, "TopTower", 1.0f, true);
    const TowerParts bottom = BuildTower(tile, t, "BottomTower", -1.0f, false);
    tile.topTower = top.part;
    tile.topTowerSprite = top.picture;
    tile.topTowerColliderObject = top.outline;
    tile.bottomTower = bottom.part;
    tile.bottomTowerSprite = bottom.picture;
    tile.bottomTowerColliderObject = bottom.outline;
    Transform& bottomPart = bottom.part->transform;

    GameObject& royal = Slot("Royal", "Royal", bottomPart, t.royalDisplayBottomPosition, t.royalDisplayBottomScale);
    auto& royalDisplay = royal.AddComponent<KV_RoyalDisplay>();
    royalDisplay.picture = &GameObject::Create("Picture", &royal.transform);
    royalDisplay.sleepParticles = &GameObject::Create("Sleep", &royal.transform);
    royalDisplay.extraParticlesParent = &GameObject::Create("Extra", &royal.transform);
    tile.royalDisplay = &royalDisplay;

    GameObject& chest = Slot("Chest", "Untagged", bottomPart, t.chestDisplayBottomPosition, t.chestDisplayBottomScale);
    auto& chestDisplay = chest.AddComponent<KV_ChestDisplay>();
    chestDisplay.chests = t.chests;
    chestDisplay.picture = &GameObject::Create("Picture", &chest.transform);
    GameObject& chestOutline = GameObject::Create("Collider", &chest.transform);
    chestOutline.tag = "Chest";
    chestDisplay.colliderObject = &chestOutline;
    chestDisplay.extraAtrezzo = &GameObject::Create("Runes", &chest.transform);
    tile.chestDisplay = &chestDisplay;

    GameObject& egg = Slot("Egg", "Egg", bottomPart, t.eggDisplayBottomPosition, t.eggDisplayBottomScale);
    tile.eggDisplay = &egg.AddComponent<KV_EggDisplay>();

    GameObject& powerUp = Slot("PowerUp", "PowerUp", root.transform, t.powerUpDisplayPosition, Vector3(1.0f));
    auto& powerUpDisplay = powerUp.AddComponent<KV_PowerUpDisplay>();
    powerUpDisplay.powerUps = t.powerUps;
    tile.powerUpDisplay = &powerUpDisplay;

    GameObject& portal = Slot("Portal", "Portal", root.transform, t.portalPosition, Vector3(1.0f));
    GameObject::Create("Picture", &portal.transform);
    tile.portal = &portal;

    tile.scorePoint = &GameObject::Create("ScorePoint", &root.transform);
    tile.scorePoint->transform.localPosition = {t.scorePointX, 0.0f, 0.0f};
    return tile;
}
