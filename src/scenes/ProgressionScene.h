#pragma once
// "S_Progression": the current dragon's mastery track (KV_ProgressionManager), one card per entry
// of the progress tree, from the start at the top down to the last reward.

class Scene;

namespace ProgressionScene {
void Build(Scene& scene);
}
