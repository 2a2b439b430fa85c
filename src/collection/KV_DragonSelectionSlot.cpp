/*
 * Draws one dragon and its name label in one of two looks, chosen by whether the dragon is owned.
 * UpdateSlotData draws the figure, lets UpdateName refresh the shared ownership flag, then paints
 * the figure black if that flag is false.
 */
#include "collection/KV_DragonSelectionSlot.h"

#include "collection/KV_DragonInfoText.h"
#include "dragon/KV_DragonManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"

void KV_DragonSelectionSlot::Start() {
    UpdateSlotData();
    KV_DragonFigure::Start();
}

std::string KV_DragonSelectionSlot::LockedName(std::string_view name) { return KV_DragonInfoText::LockedName(name); }

bool KV_DragonSelectionSlot::FlickersName() const { return owned_ && KV_DragonFigure::FlickersName(); }

void KV_DragonSelectionSlot::UpdateSlotData() {
    if (!dragon) return;
    ShowDragon(1.25f);
    // Sets owned_ as well as the label, so it has to run before the check below.
    UpdateName();
    if (owned_) return;
    const Color black(0, 0, 0, 1);
    if (spriteRenderer) spriteRenderer->color = black;
    if (TrailRenderer* trail = tailTrail.Get())
        trail->colorGradient = Gradient::TwoColor(black, black, dragon->tailColor.Evaluate(0).a, 0.0f);
}

void KV_DragonSelectionSlot::UpdateName() {
    if (!dragon) return;
    // Stored before the label check, because the silhouette and the flicker depend on it even
    // without a label.
    owned_ = KV_DragonManager::IsUnlocked(*dragon);
    if (!dragonNameTMP) return;
    const std::string shown = KV_DragonInfoText::Upper(dragon->name);
    dragonNameTMP->text = owned_ ? shown : LockedName(shown);
    dragonNameTMP->color = owned_ ? dragon->primaryColor : Color(0, 0, 0, 1);
}
