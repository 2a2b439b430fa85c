#pragma once
// The game services' views (achievements, leaderboard): one overlay on the base scene, over every
// content scene.

class Scene;
class KV_GameServicesOverlay;

namespace GameServicesOverlayBuilder {
KV_GameServicesOverlay& Build(Scene& base);
}
