// The title overlay: the logo, the version, the credits and the tap that leaves it.
#include "scenes/home/HomeOverlays.h"

#include "flow/KV_UITitle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

KV_UITitle& BuildTitle(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UITitle", 30);
    canvas.SetActive(false);  // wakes, wired, when the manager shows it
    KV_UITitle& title = canvas.AddComponent<KV_UITitle>();
    // The overlay (faded and made interactive on its own clock) and, beside it, the full-screen tap
    // target, which takes the tap as soon as the title shows.
    RectTransform& overlay = RectTransform::Create("Overlay", &canvas.transform);
    overlay.Stretch();
    title.UITitle = &overlay.gameObject().AddComponent<CanvasGroup>();
    Image& logo = UiBuild::Panel(overlay.transform(), "Logo", {0.5f, 0.5f}, {0, 420}, {900, 352}, kWhite);
    logo.sprite = "misc/logo.svg";
    title.logo = &logo;
    title.versionTMP = &UiBuild::Label(overlay.transform(), "Version", "", 30, {0.5f, 0.0f}, {0, 60}, {600, 50});
    title.creditsTMP =
        &UiBuild::Localize(UiBuild::Label(overlay.transform(), "Credits", "", 30, {0.5f, 0.0f}, {0, 110}, {900, 50}),
                           "S_HOME.TITLE.CREDITS");
    Text& tap = UiBuild::Label(overlay.transform(), "TapToPlay", "", 64, {0.5f, 0.5f}, {0, -420}, {1000, 110});
    tap.bold = true;
    title.tapToPlayTMP = &tap;
    Image& hit = UiBuild::Fill(canvas.transform, "TapArea", Color(0, 0, 0, 0));
    title.button = &hit.gameObject().AddComponent<Button>();
    return title;
}

}  // namespace HomeOverlays
