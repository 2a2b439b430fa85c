#include "scenes/eggs/EggObtainedScene.h"

#include "collection/KV_EggObtainedManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/eggs/RevealScreenBuild.h"

namespace EggObtainedScene {

void Build(Scene& scene) {
    GameObject& managerObject = scene.CreateGameObject("EggObtainedManager");
    managerObject.SetActive(false);  // wakes once wired
    KV_EggObtainedManager& screen = managerObject.AddComponent<KV_EggObtainedManager>();
    // Its looks are read at id - 1: the entry before any reveal is dropped.
    Transform& canvas = RevealScreenBuild::Build(scene, screen, 1, true);
    RevealScreenBuild::Finish(canvas, screen);
    managerObject.SetActive(true);
}

}  // namespace EggObtainedScene
