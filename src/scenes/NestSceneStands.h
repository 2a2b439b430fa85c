#pragma once
// The parts of the nest screen built in the world: the camera with the backdrop, and the stands
// with their nests, eggs and colliders.

class Camera;
class KV_NestManager;
class KV_NestSlot;
class Scene;
class Transform;

namespace NestSceneStands {

/// Canvas pixels from the top at which the centre stand's nest rests.
inline constexpr float kStandCanvasY = 634.0f;

/// The camera that follows the centre stand, with the screen's backdrop riding on it.
Camera& BuildCamera(Scene& scene);
/// One stand at world x; `captions` and `buttons` are the interface layers its caption and video
/// button ride in.
KV_NestSlot& BuildStand(Scene& scene, int index, float x, Transform& captions, Transform& buttons,
                        KV_NestManager& manager);

}  // namespace NestSceneStands
