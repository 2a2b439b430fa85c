/*
 * Turns a theme's environment template into a tree of game objects under the given parent. Each
 * layer becomes an image plus a component that scrolls it, and an optional storm adds an image
 * without a sprite that KV_Sandstorm fades. Nothing is remembered here, so the caller decides when
 * to remove the returned root.
 */
#include "world/KV_SceneryBuilder.h"

#include <string>

#include "platform/core/GameObject.h"
#include "world/KV_Parallax.h"
#include "world/KV_Sandstorm.h"
#include "world/KV_SceneryImage.h"
#include "world/KV_Theme.h"
#include "world/KV_VerticalParallax.h"

GameObject& KV_SceneryBuilder::Build(const KV_Theme& theme, Transform& parent) {
    const KV_EnvironmentTemplate& environment = theme.environmentPrefab;
    GameObject& root = GameObject::Create("Scenery " + std::to_string(theme.id), &parent);
    // Starts at the image's default of -80 and rises by one per layer, so later layers draw over
    // earlier ones: three layers take -80 to -78 and the veil -77.
    int order = KV_SceneryImage{}.sortingOrder;
    for (size_t i = 0; i < environment.layers.size(); ++i) {
        const KV_SceneryLayer& layer = environment.layers[i];
        GameObject& go = GameObject::Create("Layer " + std::to_string(i + 1), &root.transform);
        auto& image = go.AddComponent<KV_SceneryImage>();
        image.sprite = layer.sprite;
        image.height = layer.height;
        image.alpha = layer.alpha;
        image.sortingOrder = order++;
        if (layer.vertical) {
            auto& scroll = go.AddComponent<KV_VerticalParallax>();
            scroll.image = &image;
            scroll.scrollSpeed = layer.scrollSpeed;
        } else {
            auto& scroll = go.AddComponent<KV_Parallax>();
            scroll.image = &image;
            scroll.scrollSpeed = layer.scrollSpeed;
        }
    }
    if (environment.sandstorm) {
        GameObject& go = GameObject::Create("Sandstorm", &root.transform);
        auto& veil = go.AddComponent<KV_SceneryImage>();
        veil.color = Color(0.86f, 0.68f, 0.42f, 1.0f);
        veil.sortingOrder = order++;
        auto& storm = go.AddComponent<KV_Sandstorm>();
        storm.sandstormMaterial = &veil;
        storm.apparitionInterval = environment.sandstorm->apparitionInterval;
        storm.durationInterval = environment.sandstorm->durationInterval;
        // Hides the veil without depending on when the storm's Awake runs.
        veil.alpha = 0.0f;
    }
    return root;
}
