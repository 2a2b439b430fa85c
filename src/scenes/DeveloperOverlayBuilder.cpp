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
}  // namespace

void Build(Scene& base) {
    GameObject& canvas = UiBuild::Canvas(base, "DeveloperOverlay", kOverTheWipe);
    canvas.SetActive(false);  // every part wakes with its fields set
    canvas.AddComponent<KV_CaptureScreenshot>();
    canvas.AddComponent<ZT_DragThresholdFix>();

    Image& shade = UiBuild::Panel(canvas.transform, "DebugConsole", {0.5f, 1.0f}, {0, -520}, {1040, 760},
                                  Math::Rgba(0, 0, 0, 170));
    shade.raycastTarget = false;
    Text& console = UiBuild::Label(shade.transform(), "Lines", "", 26, {0.5f, 0.5f}, {0, 0}, {1000, 720});
    console.alignment = HorizontalAlignment::Left;
    console.verticalAlignment = VerticalAlignment::Top;
    auto& debugConsole = canvas.AddComponent<ZT_DebugConsole>();
    debugConsole.logTMP = &console;
    debugConsole.panel = &shade.gameObject();

    Text& last = UiBuild::Label(canvas.transform, "GUILog", "", 42, {0.0f, 1.0f}, {530, -40}, {1040, 60});
    last.alignment = HorizontalAlignment::Left;
    last.verticalAlignment = VerticalAlignment::Top;
    last.color = kReadout;
    canvas.AddComponent<GUILog>().label = &last;

    Text& fps = UiBuild::Label(canvas.transform, "FPSDisplay", "", 1920 / 50, {0.5f, 0.0f}, {0, 40}, {1080, 60});
    fps.color = kReadout;
    fps.bold = true;
    canvas.AddComponent<FPSDisplay>().label = &fps;

    canvas.SetActive(true);
}

}  // namespace DeveloperOverlayBuilder
