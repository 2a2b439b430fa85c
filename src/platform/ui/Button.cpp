/*
 * Combines pointer state with the interactable flags to gate clicks and pick a tint, repainting
 * every LateUpdate so that a changed flag or canvas group shows without a notification.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

bool Button::IsInteractable() const { return interactable && CanvasGroup::StateAt(gameObject()).interactable; }

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::SetPointerState(bool hovered, bool pressed) {
    hovered_ = hovered;
    pressed_ = pressed;
    ApplyTint();
}

void Button::Awake() {
    // Start calls this again, so a graphic added after the first call is still found.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
    // Cleared so a re-enabled button does not come back looking pressed.
    hovered_ = pressed_ = false;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(colors.normal);
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(colors.disabled);
    else if (pressed_)
        g->SetTint(colors.pressed);
    else if (hovered_)
        g->SetTint(colors.highlighted);
    else
        g->SetTint(colors.normal);
}
