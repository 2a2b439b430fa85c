/*
 * Fills a scene with one canvas showing the scene's own name, a short note and a back button, so
 * the same Build serves whichever scene it is given.
 */
#include "scenes/PlaceholderScreen.h"

#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace PlaceholderScreen {

void Build(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    UiBuild::Fill(canvas.transform, "Background", Math::Rgba(38, 32, 64));
    UiBuild::Label(canvas.transform, "Title", "<b>" + scene.name() + "</b>", 72, {0.5f, 0.5f}, {0, 200}, {1000, 120});
    UiBuild::Label(canvas.transform, "Note", "This screen is coming soon.", 40, {0.5f, 0.5f}, {0, 60}, {1000, 80});
    UiBuild::LabelButton(canvas.transform, "BackButton", "BACK", {0.5f, 0.5f}, {0, -200}, {420, 140},
                         Math::Rgba(247, 181, 56), [] {
                             // The manager is looked up at press time, so the screen can be built
                             // before one exists; without one the press does nothing.
                             if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
                         });
}

}  // namespace PlaceholderScreen
