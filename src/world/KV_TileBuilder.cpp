/*
 * Assembles the object tree of a single tile and hands its parts to the tile component. Build
 * creates the root and the tile first, then the two towers, which share one routine and mirror
 * each other through a sign. The royal, chest and egg slots hang on the bottom tower and so move
 * with it, while the power-up, portal and score point sit on the root and ignore tower movement.
 * Each slot helper wires its display component and stores it in the tile. Objects are owned by the
 * tree, and the pointers passed around here are only references into it.
 */
#include "world/KV_TileBuilder.h"

#include "collection/KV_EggDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/tween/Ease.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "world/KV_BushArt.h"
#include "world/KV_ChestDisplay.h"
#include "world/KV_PineBushColorSwitcher.h"
#include "world/KV_PinePlatform.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Tile.h"
#include "world/KV_TileRotation.h"
#include "world/KV_World.h"
#include "world/KV_WorldArt.h"

namespace {

// Drawing orders inside the stream (the scenery behind is negative).
constexpr int kPortalPortraitOrder = 2;
constexpr int kPortalRingOrder = 3;
constexpr int kTowerOrder = 4;
constexpr int kPlatformOrder = 5;
constexpr int kContentOrder = 6;

// Tower art leaves room above its cap; the picture is pulled towards the gap by this much so the
// cap meets the ledge. Ledge art is a little wider than its tower, and content stands on its top.
constexpr float kTowerArtInset = 0.25f;
constexpr float kLedgeWidthFactor = 1.2f;
constexpr float kLedgeTop = 0.4f;
constexpr float kPortalSize = 2.2f;

// Hands back the new renderer so that callers can keep it, flip it or switch it off, as BuildTower
// does with the ledge.
SpriteRenderer& Picture(GameObject& go, const SpriteRef& art, float width, int order) {
    auto& r = go.AddComponent<SpriteRenderer>();
    KV_WorldArt::Show(r, art);
    KV_WorldArt::FitWidth(r, width);
    r.SetSortingOrder(order);
    return r;
}

SpriteRenderer& Picture(GameObject& go, const char* path, float width, int order) {
    SpriteRef art;
    art.path = path;
    return Picture(go, art, width, order);
}

/// A slow glitter about a slot's content (a royal's extra, a chest's runes).
ParticleSystem& Sparkles(GameObject& go, const Color& color, float radius, float rate) {
    // Drawn one order above the content, so the glitter shows in front of it. At the highest rate
    // used here, 10 a second with lives of up to 1.2 seconds, about 12 particles are alive at
    // once, well under the limit of 48.
    return go.AddComponent<ParticleSystem>(ParticleSystemDef{
        .maxParticles = 48,
        .sortingOrder = kContentOrder + 1,
        .playOnStart = true,
        .startLifetime = {0.6f, 1.2f},
        .startSpeed = {0.1f, 0.35f},
        .startSize = {0.06f, 0.14f},
        .startColor = color,
        .rateOverTime = rate,
        .shapeRadius = radius,
        .colorOverLifetime = true,
    });
}

/// A sleeping royal's breath: a few pale puffs rising and swelling above its head.
const ParticleSystemDef kSleepPuffs{
    .maxParticles = 16,
    .sortingOrder = kContentOrder + 1,
    .startLifetime = {1.4f, 1.8f},
    .startSpeed = {0.3f, 0.45f},
    .startSize = {0.08f, 0.16f},
    .startColor = Color(0.92f, 0.95f, 1.0f, 0.9f),
    .rateOverTime = 1.6f,
    .shape = ParticleShape::Cone,
    .shapeRadius = 0.05f,
    .coneAngle = 20.0f,
    .colorOverLifetime = true,
    .endSizeMultiplier = 2.0f,
};

struct TowerParts {
    GameObject* part = nullptr;
    GameObject* picture = nullptr;
    GameObject* outline = nullptr;
    SpriteRenderer* renderer = nullptr;
    BoxCollider2D* collider = nullptr;
};

// A tower part whose origin is the tower's gap end; `up` is +1 for the hanging tower.
TowerParts BuildTower(KV_Tile& tile, const KV_TileTemplate& t, bool isTop) {
    // Every height below is multiplied by this sign, so one set of numbers serves both towers.
    // With a towerSize.y of 10 the picture's centre lies at 5 - 0.25 = 4.75 above the origin for
    // the top tower and 4.75 below it for the bottom one.
    const float up = isTop ? 1.0f : -1.0f;
    TowerParts parts;
    parts.part = &GameObject::Create(isTop ? "TopTower" : "BottomTower", &tile.transform());
    parts.part->AddComponent<KV_TileRotation>().maxRotation = t.maxRotation;

    parts.picture = &GameObject::Create("Sprite", &parts.part->transform);
    const Vector3 pictureAt{0.0f, up * (t.towerSize.y * 0.5f - kTowerArtInset), 0.0f};
    parts.picture->transform.localPosition = pictureAt;
    parts.renderer =
        &Picture(*parts.picture, isTop ? t.topTowerSprite : t.bottomTowerSprite, t.towerSize.x, kTowerOrder);
    // A template with fewer than two bush colours gets no tufts at all.
    if (t.bushColors.size() >= 2) {
        // Two tufts hugging the cap, tinted by the theme; they go with the tower's picture when
        // the tower is destroyed.
        for (float side : {-1.0f, 1.0f}) {
            GameObject& tuft = GameObject::Create("Bush", &parts.picture->transform);
            tuft.SetActive(false);  // its colours are set before it is first enabled
            // The offset is worked out from the tower's gap end, but the tuft is a child of the
            // picture, so the picture's own position is taken off. For a top tower with its
            // picture at 4.75, the tuft's local height is 0.45 - 4.75 = -4.3.
            tuft.transform.localPosition = Vector3{side * t.towerSize.x * 0.42f, up * 0.45f, 0.0f} - pictureAt;
            // A negative x scale mirrors the left tuft, and a negative y scale turns the tufts of
            // the hanging tower upside down.
            tuft.transform.localScale = {side, isTop ? -1.0f : 1.0f, 1.0f};
            SpriteRenderer& picture = Picture(tuft, KV_BushArt::Name().c_str(), t.towerSize.x * 0.45f, kTowerOrder + 1);
            auto& bush = tuft.AddComponent<KV_PineBushColorSwitcher>();
            bush.bushSpriteRenderer = &picture;
            bush.bushColors = t.bushColors;
            tuft.SetActive(true);
        }
    }

    // The outline is a sibling of the picture, not its child, so the art inset does not shift the
    // solid box and hiding the picture alone leaves the outline object active.
    parts.outline = &GameObject::Create("Collider", &parts.part->transform);
    parts.outline->tag = "Tower";
    parts.outline->transform.localPosition = {0.0f, up * t.towerSize.y * 0.5f, 0.0f};
    parts.collider = &parts.outline->AddComponent<BoxCollider2D>(t.colliderSize);

    // The ledge a royal, chest or egg stands on goes with the tower's picture too.
    GameObject& ledge = GameObject::Create("Platform", &parts.picture->transform);
    SpriteRenderer& ledgePicture = Picture(ledge, t.platformSprite, t.towerSize.x * kLedgeWidthFactor, kPlatformOrder);
    // The height is read only after the picture has been fitted, because the ledge is placed by
    // its outer edge. A ledge 0.5 high on the bottom tower has its centre at 0.4 - 0.25 = 0.15,
    // which puts its top at 0.4, the level of kLedgeTop. On the top tower the same sum is mirrored
    // and the art flipped.
    const float ledgeHalfHeight = ledgePicture.size().y * 0.5f;
    ledge.transform.localPosition = Vector3{0.0f, -up * (kLedgeTop - ledgeHalfHeight), 0.0f} - pictureAt;
    ledgePicture.flipY = isTop;
    // The ledge starts hidden. The platform component below receives the renderer, the tile and
    // the side it belongs to.
    ledgePicture.SetEnabled(false);
    auto& platform = ledge.AddComponent<KV_PinePlatform>();
    platform.sprite = &ledgePicture;
    platform.tile = &tile;
    platform.isTop = isTop;
    return parts;
}

// The tag goes on the slot object itself, which suits slots that carry their own collider. The
// chest passes "Untagged" because its collider sits on a child.
GameObject& Slot(const char* name, const char* tag, Transform& parent, const Vector3& position, const Vector3& scale) {
    GameObject& go = GameObject::Create(name, &parent);
    go.tag = tag;
    go.transform.localPosition = position;
    go.transform.localScale = scale;
    return go;
}

// No art or box size is chosen here: the display receives an empty renderer and a box made without
// a size. The glitter object is switched off after it is built, so it shows only once something
// activates it.
void BuildRoyalSlot(KV_Tile& tile, const KV_TileTemplate& t, Transform& tower) {
    GameObject& royal = Slot("Royal", "Royal", tower, t.royalDisplayBottomPosition, t.royalDisplayBottomScale);
    auto& display = royal.AddComponent<KV_RoyalDisplay>();
    display.boxCollider2D = &royal.AddComponent<BoxCollider2D>();
    GameObject& picture = GameObject::Create("Picture", &royal.transform);
    display.spriteRenderer = &picture.AddComponent<SpriteRenderer>();
    display.spriteRenderer->SetSortingOrder(kContentOrder);
    KV_WorldArt::MakeRoom(*display.spriteRenderer);

    GameObject& sleep = GameObject::Create("Sleep", &royal.transform);
    sleep.transform.localPosition = {0.25f, 0.85f, 0.0f};
    display.sleepParticles = &sleep.AddComponent<ParticleSystem>(kSleepPuffs);

    GameObject& extra = GameObject::Create("Extra", &royal.transform);
    Sparkles(extra, Color(1.0f, 0.85f, 0.4f, 1.0f), 0.15f, 6.0f);
    extra.SetActive(false);
    display.extraParticlesParent = &extra;
    tile.royalDisplay = &display;
}

void BuildChestSlot(KV_Tile& tile, const KV_TileTemplate& t, Transform& tower) {
    constexpr float kWidth = 0.8f;
    GameObject& chest = Slot("Chest", "Untagged", tower, t.chestDisplayBottomPosition, t.chestDisplayBottomScale);
    auto& display = chest.AddComponent<KV_ChestDisplay>();
    display.chests = t.chests;
    GameObject& picture = GameObject::Create("Picture", &chest.transform);
    picture.transform.localPosition = {0.0f, kWidth * 0.45f, 0.0f};
    display.spriteRenderer = &picture.AddComponent<SpriteRenderer>();
    // Scales the art by its pixel width: 128 / 0.8 gives 160 pixels per unit, so a picture 128
    // pixels wide shows 0.8 units wide.
    display.spriteRenderer->pixelsPerUnit = 128.0f / kWidth;
    display.spriteRenderer->SetSortingOrder(kContentOrder);
    KV_WorldArt::MakeRoom(*display.spriteRenderer);
    GameObject& outline = GameObject::Create("Collider", &chest.transform);
    // The tag has to be on the object that holds the collider, since the slot object above it is
    // untagged. The box is 0.68 high and centred at 0.36, so its lower edge lies 0.02 above the
    // slot's origin.
    outline.tag = "Chest";
    outline.transform.localPosition = picture.transform.localPosition;
    display.chestCollider = &outline.AddComponent<BoxCollider2D>(Vector2(kWidth, kWidth * 0.85f));
    GameObject& runes = GameObject::Create("Runes", &chest.transform);
    runes.transform.localPosition = picture.transform.localPosition;
    Sparkles(runes, Color(0.45f, 0.95f, 1.0f, 1.0f), 0.45f, 10.0f);
    runes.SetActive(false);
    display.extraAtrezzo = &runes;
    // Comes after the renderer, collider and runes are assigned, so the display already has all
    // its parts when it is told to disable the chest.
    display.DisableChest();
    tile.chestDisplay = &display;
}

void BuildEggSlot(KV_Tile& tile, const KV_TileTemplate& t, Transform& tower) {
    constexpr float kWidth = 0.6f;
    GameObject& egg = Slot("Egg", "Egg", tower, t.eggDisplayBottomPosition, t.eggDisplayBottomScale);
    GameObject& picture = GameObject::Create("Picture", &egg.transform);
    picture.transform.localPosition = {0.0f, kWidth * 0.6f, 0.0f};
    Picture(picture, "eggs/egg_mystery_icon.svg", kWidth, kContentOrder);
    // The box is 0.72 high and raised by 0.36, the same height as the picture's centre, so it
    // stands exactly on the slot's origin.
    egg.AddComponent<BoxCollider2D>(Vector2(kWidth, kWidth * 1.2f)).SetOffset({0.0f, kWidth * 0.6f});
    Sparkles(picture, Color(1.0f, 0.95f, 0.6f, 1.0f), 0.4f, 5.0f);
    tile.eggDisplay = &egg.AddComponent<KV_EggDisplay>();
}

}  // namespace

KV_Tile& KV_TileBuilder::Build(const KV_World& world, Transform& parent, const Vector3& at, std::string name) {
    const KV_TileTemplate& t = world.tile;
    GameObject& root = GameObject::Create(std::move(name), &parent);
    root.transform.localPosition = at;
    KV_Tile& tile = root.AddComponent<KV_Tile>();
    // This points into the world's own template and is not a copy, so the world must outlive its
    // tiles.
    tile.tileChances = &t.tileChances;
    tile.canMove = t.canMove;
    tile.moveSpeed = t.moveSpeed;
    tile.offset = t.offset;
    // An ease name that cannot be parsed falls back to InOutQuad instead of stopping the build.
    tile.easeType = Easing::Parse(t.easeType).value_or(Ease::InOutQuad);

    const TowerParts top = BuildTower(tile, t, true);
    const TowerParts bottom = BuildTower(tile, t, false);
    // The tile keeps each tower's part, picture and outline apart, so that it can show or hide
    // them separately.
    tile.topTower = top.part;
    tile.topTowerSprite = top.picture;
    tile.topTowerColliderObject = top.outline;
    tile.topTowerSpriteRenderer = top.renderer;
    tile.topTowerCollider = top.collider;
    tile.bottomTower = bottom.part;
    tile.bottomTowerSprite = bottom.picture;
    tile.bottomTowerColliderObject = bottom.outline;
    tile.bottomTowerSpriteRenderer = bottom.renderer;
    tile.bottomTowerCollider = bottom.collider;

    // All three content slots start on the bottom tower, so their template positions and scales
    // are relative to its gap end.
    Transform& bottomPart = bottom.part->transform;
    BuildRoyalSlot(tile, t, bottomPart);
    BuildChestSlot(tile, t, bottomPart);
    BuildEggSlot(tile, t, bottomPart);

    GameObject& powerUp = Slot("PowerUp", "PowerUp", root.transform, t.powerUpDisplayPosition, Vector3(1.0f));
    powerUp.AddComponent<CircleCollider2D>(0.45f);
    auto& powerUpPicture = GameObject::Create("Picture", &powerUp.transform).AddComponent<SpriteRenderer>();
    powerUpPicture.SetSortingOrder(kContentOrder);
    KV_WorldArt::MakeRoom(powerUpPicture);
    auto& powerUpDisplay = powerUp.AddComponent<KV_PowerUpDisplay>();
    powerUpDisplay.powerUps = t.powerUps;
    tile.powerUpDisplay = &powerUpDisplay;

    GameObject& portal = Slot("Portal", "Portal", root.transform, t.portalPosition, Vector3(1.0f));
    // The trigger's radius is 2.2 * 0.4 = 0.88 against a ring half-width of 1.1, so touching the
    // rim of the picture is not yet enough to set it off. Being a trigger, it reports contact
    // without blocking.
    portal.AddComponent<CircleCollider2D>(kPortalSize * 0.4f).SetTrigger(true);
    Picture(portal, "misc/portal.svg", kPortalSize, kPortalRingOrder);
    GameObject& portrait = GameObject::Create("Picture", &portal.transform);
    tile.portalSpriteRenderer = &portrait.AddComponent<SpriteRenderer>();
    // A portrait 256 pixels wide comes out at 2.2 * 0.62 = 1.364 units, small enough to sit within
    // the ring, which is drawn one order in front of it.
    tile.portalSpriteRenderer->pixelsPerUnit = 256.0f / (kPortalSize * 0.62f);
    tile.portalSpriteRenderer->SetSortingOrder(kPortalPortraitOrder);
    KV_WorldArt::MakeRoom(*tile.portalSpriteRenderer);
    tile.portal = &portal;

    tile.scorePoint = &GameObject::Create("ScorePoint", &root.transform);
    tile.scorePoint->transform.localPosition = {t.scorePointX, 0.0f, 0.0f};
    // Has to follow the last slot, because it sizes the child lists for the slots that exist by
    // now.
    tile.ReserveTowerChildren();
    return tile;
}
