#include "scenes/DeveloperOverlayBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/FPSDisplay.h"
#include "presentation/GUILog.h"
#include "presentation/KV_CaptureScreenshot.h"
#include "presentation/ZT_DebugConsole.h"
#include "presentation/ZT_DragThresholdFix.h"
#include "scenes/UiBuild.h"

namespace DeveloperOverlayBuilder {

namespace {
constexpr int kOverTheWipe = 2000;  // above every screen and the scene transition
const Color kReadout{0.0f, 0.0f, 0.5f, 1.0f};
const Color kReadoutBacking{0.92f, 0.94f, 1.0f, 0.85f};
}  // namespace

void Build(Scene& base) {
    GameObject& canvas = UiBuild::Canvas(base, "DeveloperOverlay", kOverTheWipe);
    canvas.SetActive(false);  // every part wakes with its fields set
    canvas.AddComponent<KV_CaptureScreenshot>();
    canvas.AddComponent<ZT_DragThresholdFix>();

    Image& shade = UiBuild::Panel(canvas.transform, "DebugConsole", {0.5f, 1.0f}, {0, -520}, {1040, 760},
                                  Math::Rgba(0, 0, 0, 170));
    shade.sprite.clear();  // a plain dark sheet: the lines read edge to edge
    shade.raycastTarget = false;
    Text& console = UiBuild::Label(shade.transform(), "Lines", "", 26, {0.5f, 0.5f}, {0, 0}, {1000, 720});
    console.alignment = HorizontalAlignment::Left;
    console.verticalAlignment = VerticalAlignment::Top;
    auto& debugConsole = canvas.AddComponent<ZT_DebugConsole>();
    debugConsole.logTMP = &console;
    debugConsole.panel = &shade.gameObject();

    // The last line too keeps its deep blue on a pale strip along the top.
    Image& strip =
        UiBuild::Panel(canvas.transform, "GUILogBacking", {0.5f, 1.0f}, {0, -38}, {1080, 76}, kReadoutBacking);
    strip.sprite.clear();
    strip.raycastTarget = false;
    Text& last = UiBuild::Label(strip.transform(), "GUILog", "", 42, {0.0f, 1.0f}, {530, -38}, {1040, 60});
    last.alignment = HorizontalAlignment::Left;
    last.verticalAlignment = VerticalAlignment::Top;
    last.color = kReadout;
    GUILog& log = canvas.AddComponent<GUILog>();
    log.label = &last;
    log.panel = &strip.gameObject();

    // The readout keeps its deep blue, on a pale pill so it reads over night skies and dark screens.
    Image& backing = UiBuild::Panel(canvas.transform, "FPSBacking", {0.5f, 0.0f}, {0, 44}, {480, 64}, kReadoutBacking);
    backing.sprite = "ui/pill.svg";
    backing.raycastTarget = false;
    Text& fps = UiBuild::Label(backing.transform(), "FPSDisplay", "", 1920 / 50, {0.5f, 0.5f}, {0, 0}, {480, 64});
    fps.color = kReadout;
    fps.bold = true;
    FPSDisplay& readout = canvas.AddComponent<FPSDisplay>();
    readout.label = &fps;
    readout.panel = &backing.gameObject();

    canvas.SetActive(true);
}

}  // namespace DeveloperOverlayBuilder
