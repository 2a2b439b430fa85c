#pragma once
// Builds "S_Store": the scrolling page of offers under the crowns counter, the back button and the
// store's popups.

class Scene;

namespace StoreScene {
void Build(Scene& scene);
}
