#pragma once
// A tappable element. A tap that goes down and comes up on the button (see EventSystem) runs its
// click listeners, in the order they were added, when the button is interactable: its own flag and
// every canvas group above it. The target graphic is tinted by state (normal, hovered, pressed,
// disabled). Feedback such as sounds and punches, and guarding against a second press, belong to
// the screens.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Graphic;

/// Tints multiplied into the target graphic's colour.
struct ButtonColors {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component {
public:
    using Token = Event<>::Token;

    bool interactable = true;
    ButtonColors colors;
    /// The graphic that shows the state; the graphic on the button's own object when not set.
    Ref<Graphic> targetGraphic;
    Event<> onClick;

    Token AddListener(std::function<void()> listener) { return onClick.Subscribe(std::move(listener)); }
    void RemoveListener(Token token) { onClick.Unsubscribe(token); }
    void RemoveAllListeners() { onClick.Clear(); }
    size_t listenerCount() const { return onClick.SubscriberCount(); }

    /// Its own flag and every enabled canvas group above it allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    /// Runs the listeners when interactable; returns whether it did.
    bool Click();
    /// Pointer state as the event system sees it (drives the tint).
    void SetPointerState(bool hovered, bool pressed);

    void Awake() override;
    void Start() override { Awake(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyTint();
    bool hovered_ = false;
    bool pressed_ = false;
};
