#pragma once
// A press with the finger on a button of a running game, through the real pointer input: down at
// the centre of the object at `path` ("Root/Child" in any loaded scene) for one frame, up
// the next. The button must be the one on top at that point (held or not), as a player would see it.

#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

inline void FingerPress(Runtime& rt, const std::string& path) {
    GameObject* go = rt.FindByPath(path);
    ASSERT_NE(go, nullptr) << "no object at " << path;
    RectTransform* rect = RectTransform::Of(*go);
    ASSERT_NE(rect, nullptr) << path << " is not an interface object";
    const Vector2 at = rect->canvasRect().center();
    const Graphic* top = rt.Module<EventSystem>().Raycast(at);
    ASSERT_EQ(EventSystem::ButtonFor(top), go->GetComponent<Button>())
        << path << " is covered by " << (top ? top->gameObject().transform.Path() : std::string("nothing"));
    Input::QueuePointerDown(at);
    rt.Frame(0);
    Input::QueuePointerUp(at);
    rt.Frame(0);
}
