#include "scenes/SceneRegistry.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "scenes/demo/DemoScene.h"

namespace SceneRegistry {

void RegisterAll(Runtime& runtime) {
    // The engine demonstration scene until the game's own screens exist.
    runtime.RegisterScene("S_Demo", DemoScene::Build);
}

void BuildBase(Runtime&) {}

std::string FirstScene() { return "S_Demo"; }

}  // namespace SceneRegistry
