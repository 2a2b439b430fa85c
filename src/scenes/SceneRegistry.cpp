#include "scenes/SceneRegistry.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace SceneRegistry {

void RegisterAll(Runtime& runtime) {
    // The engine demonstration scene until the game's own screens exist.
    runtime.RegisterScene("S_Demo", [](Scene& scene) { scene.CreateGameObject("Demo"); });
}

void BuildBase(Runtime&) {}

std::string FirstScene() { return "S_Demo"; }

}  // namespace SceneRegistry
