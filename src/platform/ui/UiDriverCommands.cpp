/*
 * Registers three driver commands through which a script can inspect and press the interface. Each
 * handler takes the command's JSON and returns a JSON answer; press refuses by throwing a
 * DriverError that gives the reason. The handlers capture nothing, so each call reads the scene as
 * it stands. buttons and press share the same raycast test, which asks whether a touch at the
 * centre would reach that button.
 */
#include "platform/ui/UiDriverCommands.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

using Json = nlohmann::json;

namespace {

std::string PathOf(const GameObject& go) { return go.scene().name() + "/" + go.transform.Path(); }

// Keeps one decimal in the answers: 12.34 becomes 12.3.
float Tenth(float v) { return std::round(v * 10.0f) / 10.0f; }

Json RectJson(const CanvasRect& r) {
    return Json{{"x", Tenth(r.x)}, {"y", Tenth(r.y)}, {"width", Tenth(r.width)}, {"height", Tenth(r.height)}};
}

// The enabled root canvas an object is drawn by, or null.
const Canvas* DrawingCanvas(const GameObject& go) {
    // The walk goes on to the top of the hierarchy and overwrites root on the way, so the
    // outermost enabled canvas wins over nested ones.
    const Canvas* root = nullptr;
    for (const Transform* t = &go.transform; t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root && root->isActiveAndEnabled() ? root : nullptr;
}

std::string LabelOf(const Button& b) {
    const Text* t = b.gameObject().GetComponentInChildren<Text>();
    return t ? t->plainText() : std::string();
}

}  // namespace

void RegisterUiDriverCommands(Driver& driver) {
    driver.Register(
        "buttons",
        [](const Json& c) {
            const bool all = c.value("all", false);
            EventSystem& events = EventSystem::Get();
            Json list = Json::array();
            for (Button* b : FindObjectsOfType<Button>()) {
                // Buttons that no canvas draws are left out even with "all", which adds just the
                // ones that are not interactable.
                if (!DrawingCanvas(b->gameObject())) continue;
                bool interactable = b->IsInteractable();
                if (!interactable && !all) continue;
                RectTransform* rt = RectTransform::Of(b->gameObject());
                CanvasRect rect = rt ? rt->canvasRect() : Canvas::SafeArea();
                // reachable is false when the touch at the centre lands on something belonging to
                // another button or to none.
                Json entry{{"path", PathOf(b->gameObject())},
                           {"rect", RectJson(rect)},
                           {"label", LabelOf(*b)},
                           {"reachable", EventSystem::ButtonFor(events.Raycast(rect.center())) == b}};
                if (all) entry["interactable"] = interactable;
                list.push_back(entry);
            }
            return Json{{"buttons", list}};
        },
        "active interactable buttons: path, rect, label, reachable (\"all\":true adds the others)");

    driver.Register(
        "texts",
        [](const Json&) {
            EventSystem& events = EventSystem::Get();
            auto canvases = events.CanvasesTopFirst();
            Json list = Json::array();
            // Canvases come topmost first; walking them backwards lists the labels from the bottom
            // up, as they are painted.
            for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
                (*it)->Walk([&](const UiNode& n) {
                    auto* text = dynamic_cast<Text*>(n.graphic);
                    // Label and group alpha multiply: 0.5 in a group at 0.005 is 0.0025, which
                    // counts as invisible.
                    if (!text || text->color.a * n.group.alpha <= 0.004f) return;
                    std::string plain = text->plainText();
                    if (plain.find_first_not_of(" \n\t") == std::string::npos) return;
                    // Scrolled out of its mask or off the canvas: not visible.
                    CanvasRect bounds = n.layout.Bounds();
                    // Tests the part inside the mask, or inside the safe area without one, but the
                    // answer carries the full bounds: a label half scrolled out is listed at its
                    // whole size.
                    CanvasRect seen = bounds.Intersect(n.clip ? *n.clip : Canvas::SafeArea());
                    if (seen.width <= 0.0f || seen.height <= 0.0f) return;
                    list.push_back(Json{{"path", PathOf(n.object)}, {"text", plain}, {"rect", RectJson(bounds)}});
                });
            }
            return Json{{"texts", list}};
        },
        "visible labels in drawing order: path, text without tags, rect");

    driver.Register(
        "press",
        [](const Json& c) {
            std::string path = DriverString(c, "path");
            GameObject* go = Runtime::Current().FindByPath(path);
            // The checks run from the missing object to the covered button, so the message names
            // the first obstacle met.
            if (!go) throw DriverError("no object at " + path);
            Button* b = go->GetComponent<Button>();
            if (!b) throw DriverError(path + " is not a button");
            if (!b->isActiveAndEnabled() || !DrawingCanvas(*go)) throw DriverError(path + " is not shown");
            if (!b->IsInteractable()) throw DriverError(path + " is not interactable");
            RectTransform* rt = RectTransform::Of(*go);
            // The centre is taken in local units and then mapped, so it follows the element's own
            // transform.
            Vector2 at =
                rt ? rt->Layout().ToCanvas((rt->Layout().min + rt->Layout().max) * 0.5f) : Canvas::SafeArea().center();
            EventSystem& events = EventSystem::Get();
            Button* target = EventSystem::ButtonFor(events.Raycast(at));
            if (target != b) {
                // Asks for the graphic itself, because what covers the button need not be a
                // button; null means that nothing there takes touches.
                Graphic* top = events.Raycast(at);
                throw DriverError(path + " is covered by " +
                                  (top ? PathOf(top->gameObject()) : std::string("nothing that takes touches")));
            }
            // Taps the very point just tested, so the press takes the same route as a touch.
            events.Tap(at);
            return Json{{"path", PathOf(*go)}, {"x", Tenth(at.x)}, {"y", Tenth(at.y)}};
        },
        "taps the centre of the button at \"path\" through the event system");
}
