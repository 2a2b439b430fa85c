/*
 * Assembles the background and tile objects of a run in the given scene and wires them together by
 * pointer. Local helpers create the drifting particle layers and fill in the settings that mists
 * or clouds share, and the main function adds the values that differ. The world manager comes
 * after the layers because it is handed pointers to them, along with an empty parent for scenery.
 * Those pointers come from references returned while the scene is still growing, so objects and
 * components must keep their addresses when more are added.
 */
#include "world/KV_RunWorldBuilder.h"

#include <string>

#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "world/KV_CloudSystem.h"
#include "world/KV_DriftEmitter.h"
#include "world/KV_Parallax.h"
#include "world/KV_SceneryImage.h"
#include "world/KV_SkyImage.h"
#include "world/KV_StarField.h"
#include "world/KV_TileManager.h"
#include "world/KV_WorldManager.h"

namespace {

// Drawing orders of the view-fixed layers, back to front; towers draw at 0 and above.
constexpr int kSkyOrder = -100;
constexpr int kStarsOrder = -95;
constexpr int kMistBehindOrder = -90;
constexpr int kCloudOrder = -60;  // low, middle, high: -60, -59, -58
constexpr int kWaterOrder = 40;
constexpr int kBubblesOrder = 41;
constexpr int kMistOrder = 45;

KV_DriftEmitter& Emitter(Scene& scene, const std::string& name, Transform* parent, int order) {
    GameObject& go = scene.CreateGameObject(name, parent);
    auto& emitter = go.AddComponent<KV_DriftEmitter>();
    emitter.sortingOrder = order;
    return emitter;
}

// Returns the child emitter and not the named parent, so the height is an offset from that parent.
// The two callers differ in name, order, height and opacity: one mist draws at -90 behind the
// towers, the other at 45 in front of the water.
KV_DriftEmitter& Mist(Scene& scene, const std::string& name, int order, float height, float alpha) {
    GameObject& parent = scene.CreateGameObject(name);
    KV_DriftEmitter& mist = Emitter(scene, name + " Particles", &parent.transform, order);
    mist.sprites = {"misc/mist.svg"};
    mist.transform().localPosition = {0.0f, height, 0.0f};
    mist.startSize = 4.5f;
    mist.emissionRate = 0.35f;
    mist.lifetime = 16.0f;
    mist.velocity = {-0.25f, 0.0f};
    mist.spawnHalfExtents = {4.5f, 0.6f};
    mist.opacity = alpha;
    return mist;
}

void CloudLayer(KV_DriftEmitter& layer, float height, float size, float speed, float halfHeight) {
    layer.sprites = {"misc/cloud_1.svg", "misc/cloud_2.svg", "misc/cloud_3.svg"};
    layer.transform().localPosition = {0.0f, height, 0.0f};
    layer.startSize = size;
    // Speed is given as a positive number and negated here, so 0.35 becomes a drift of -0.35 along
    // x, the same direction as the mist.
    layer.velocity = {-speed, 0.0f};
    layer.spawnHalfExtents = {4.5f, halfHeight};
    layer.maxParticles = 24;
}

}  // namespace

void BuildRunWorld(Scene& scene) {
    GameObject& skyObject = scene.CreateGameObject("Sky");
    auto& sky = skyObject.AddComponent<KV_SkyImage>();
    sky.sortingOrder = kSkyOrder;

    GameObject& stars = scene.CreateGameObject("Stars");
    stars.AddComponent<KV_StarField>().sortingOrder = kStarsOrder;

    KV_DriftEmitter& mistBehind = Mist(scene, "MistBehind", kMistBehindOrder, -1.0f, 0.55f);
    KV_DriftEmitter& mist = Mist(scene, "Mist", kMistOrder, -3.6f, 0.35f);

    GameObject& clouds = scene.CreateGameObject("Clouds");
    auto& cloudSystem = clouds.AddComponent<KV_CloudSystem>();
    KV_DriftEmitter& low = Emitter(scene, "LowLevelClouds", &clouds.transform, kCloudOrder);
    KV_DriftEmitter& mid = Emitter(scene, "MidLevelClouds", &clouds.transform, kCloudOrder + 1);
    KV_DriftEmitter& high = Emitter(scene, "HighLevelClouds", &clouds.transform, kCloudOrder + 2);
    CloudLayer(low, -2.0f, 2.2f, 0.35f, 1.2f);
    CloudLayer(mid, 1.0f, 1.8f, 0.25f, 1.4f);
    CloudLayer(high, 3.4f, 2.6f, 0.18f, 1.0f);
    cloudSystem.lowLevelClouds = &low;
    cloudSystem.midLevelClouds = &mid;
    cloudSystem.highLevelClouds = &high;
    cloudSystem.highLevelCloudsSize = 3.2f;

    GameObject& environment = scene.CreateGameObject("Environment");

    GameObject& water = scene.CreateGameObject("Water");
    auto& waterImage = water.AddComponent<KV_SceneryImage>();
    waterImage.sprite.path = "misc/water.svg";
    waterImage.sortingOrder = kWaterOrder;
    waterImage.alpha = 0.85f;
    waterImage.scale = 2.0f;
    water.AddComponent<KV_Parallax>().scrollSpeed = 0.9f;

    KV_DriftEmitter& bubbles = Emitter(scene, "Bubbles", nullptr, kBubblesOrder);
    bubbles.sprites = {"misc/bubble.svg"};
    bubbles.startSize = 0.35f;
    bubbles.sizeVariation = 0.5f;
    bubbles.emissionRate = 2.5f;
    bubbles.lifetime = 6.0f;
    // At this velocity a lifetime of 6 carries a bubble 1.1 * 6 = 6.6 units up, before jitter,
    // from a spawn band centred on y = -4.5.
    bubbles.velocity = {0.0f, 1.1f};
    bubbles.velocityJitter = {0.15f, 0.3f};
    bubbles.spawnHalfExtents = {3.0f, 1.0f};
    bubbles.transform().localPosition = {0.0f, -4.5f, 0.0f};
    bubbles.gameObject().SetActive(false);

    GameObject& worldObject = scene.CreateGameObject("WorldManager");
    auto& worlds = worldObject.AddComponent<KV_WorldManager>();
    // The loop variable has to stay a reference: the manager stores the address of each database
    // entry, and a by-value copy would be gone at the end of its pass. The database list must
    // therefore outlive the manager and not be reallocated.
    for (const KV_World& w : KV_Database::Get().worlds) worlds.worlds.push_back(&w);
    worlds.sky = &sky;
    worlds.stars = &stars;
    worlds.mist = &mist;
    worlds.mistBehind = &mistBehind;
    worlds.cloudSystem = &cloudSystem;
    worlds.environmentParent = &environment;
    worlds.waterEffect = &water;
    worlds.bubblesEffect = &bubbles.gameObject();

    GameObject& tileObject = scene.CreateGameObject("TileManager");
    auto& tiles = tileObject.AddComponent<KV_TileManager>();
    // Parented to the manager's object, so it follows that object's transform.
    tiles.tileSwapper = &scene.CreateGameObject("TileSwapper", &tileObject.transform);
}
