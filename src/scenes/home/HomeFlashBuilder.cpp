// The full-screen flash over everything (portals).
#include "scenes/home/HomeOverlays.h"

#include "flow/KV_UIFlash.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

// Unlike the other overlays' canvases, this one is left active: its image starts at alpha 0, so
// nothing shows until that is raised.
KV_UIFlash& BuildFlash(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIFlash", 40);
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    // Neither the group nor the image takes touches, so the full-screen canvas never blocks the
    // buttons below it.
    group.blocksRaycasts = false;
    KV_UIFlash& flash = canvas.AddComponent<KV_UIFlash>();
    Image& img = UiBuild::Fill(canvas.transform, "Flash", Color(1, 1, 1, 0));
    img.raycastTarget = false;
    flash.image = &img;
    return flash;
}

}  // namespace HomeOverlays
