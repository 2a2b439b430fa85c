#pragma once
// The pieces the hatching, mystery-egg and egg-obtained scenes share: the zooming camera, the
// geometry backdrop, the 3D egg on its animator, sparkles and bursts, the white flash, and the
// colour looks (entry 0 before the reveal, then one per rarity or per egg).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Camera;
class GameObject;
class Image;
class KV_EggAnimator;
class KV_RevealBackdrop;
class Material;
class MeshRenderer;
class ParticleSystem;
class Scene;
class Transform;

namespace RevealSceneParts {

// Drawing orders of the world.
inline constexpr int kBackdropOrder = 0;
inline constexpr int kSparkleOrder = 5;
inline constexpr int kEggOrder = 10;
inline constexpr int kTrailOrder = 14;
inline constexpr int kDragonOrder = 15;
inline constexpr int kBurstOrder = 20;

/// Where the egg sits.
inline const Vector3 kEggAt{0.0f, -0.4f, 0.0f};

struct Looks {
    std::vector<Color> camera, outer, particles;
};
/// Before the burst, then Common to Mythic.
const Looks& RarityLooks();
/// Before the reveal, then egg ids 1 to 13 (entry = id).
const Looks& EggLooks();

Camera& AddCamera(Scene& scene, Color background);
/// The backdrop with a fresh material ("_OuterColor" `outer`).
KV_RevealBackdrop& AddBackdrop(Scene& scene, Color outer);

struct Egg {
    KV_EggAnimator* animator;  // on the parent: the idle moves
    MeshRenderer* mesh;        // on the child: the shell, which may spin
};
Egg AddEgg(Scene& scene, const std::string& name, Transform* parent = nullptr, Vector3 at = kEggAt);

/// Motes drifting up around the egg, always on.
ParticleSystem& AddSparkles(Scene& scene, const std::string& name, Transform* parent, int perSecond);
/// Stars thrown out all round, emitted on demand.
ParticleSystem& AddStarBurst(Scene& scene, const std::string& name, Transform* parent);
/// Shell pieces thrown from a tap, emitted on demand.
ParticleSystem& AddShellPieces(Scene& scene, const std::string& name, Transform* parent, Color shell);

/// A full-canvas white image, transparent, that never takes a touch.
Image& AddFlash(Transform& canvas);
/// The registry of dragons for a scene that needs it (the run keeps its own in the home scene).
void EnsureDragonManager(Scene& scene);

}  // namespace RevealSceneParts
