#pragma once
// A fresh world with one screen-space canvas, and helpers to put elements at canvas rects.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class UiFixture : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& canvasObject = GameObject::Create("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

    void Frame() { rt.Frame(1.0 / 60.0); }

    /// An element under `parent` (the canvas when null) covering canvas rect x, y, w, h (y down),
    /// assuming the parent covers the whole canvas.
    RectTransform& Element(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
        RectTransform& rt = RectTransform::Create(name, parent ? parent : &canvasObject.transform);
        rt.SetAnchor({0.0f, 1.0f});
        rt.pivot = {0.0f, 1.0f};
        rt.sizeDelta = {w, h};
        rt.SetAnchoredPosition({x, -y});
        return rt;
    }
    Image& Panel(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
        return Element(name, x, y, w, h, parent).gameObject().AddComponent<Image>();
    }
    /// A button with an image; `clicks` counts its clicks.
    Button& MakeButton(const std::string& name, float x, float y, float w, float h, int& clicks,
                       Transform* parent = nullptr) {
        Image& image = Panel(name, x, y, w, h, parent);
        Button& b = image.gameObject().AddComponent<Button>();
        b.AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Down(Vector2 p) {
        Input::QueuePointerDown(p);
        Frame();
    }
    void MoveTo(Vector2 p) {
        Input::QueuePointerMove(p);
        Frame();
    }
    void Up(Vector2 p) {
        Input::QueuePointerUp(p);
        Frame();
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
};
