#pragma once
// Builds what the two egg reveal screens share around their manager: camera, backdrop, the revealed
// egg (hidden or shown), sparkles and stars, and on the canvas the egg's name, the button that
// leads on and the flash. The scene's own parts go in between (`canvas` is returned for them).

class KV_EggRevealScreen;
class Scene;
class Transform;

namespace RevealScreenBuild {

/// `looksFrom`: 0 when entry k of the looks is indexed as given, 1 to drop the "before" entry.
Transform& Build(Scene& scene, KV_EggRevealScreen& screen, int looksFrom, bool eggShown);
/// The flash goes last, over everything.
void Finish(Transform& canvas, KV_EggRevealScreen& screen);

}  // namespace RevealScreenBuild
