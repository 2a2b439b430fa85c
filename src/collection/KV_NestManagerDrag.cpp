// Dragging an egg from the grid onto the nest in the middle of the ring.
#include "collection/KV_NestManager.h"

#include "collection/KV_Egg.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_EggItemDrag.h"
#include "collection/KV_EggItemSlot.h"
#include "collection/KV_NestSlot.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"

namespace {

const Color kLit{1.0f, 0.9529f, 0.8901f, 0.19607843f};
const Color kUnlit{0.0f, 0.0f, 0.0f, 0.09803922f};

}  // namespace

// Picks an egg up. What is switched off here (the screen's layer, the scrolling and the ring's
// swipe) is switched on again in DisableDragCanvas, so each pick-up needs that call at its end.
void KV_NestManager::EnableDragCanvas(KV_EggItemSlot& slot) {
    if (draggedItemSlot) return;  // one egg at a time
    PlaySound(Sound::Click);
    PlayHaptic(Haptic::Selection);
    draggedItemSlot = &slot;
    if (myCanvas) {
        myCanvas->interactable = false;
        myCanvas->blocksRaycasts = false;
    }
    if (ScrollRect* scroll = scrollRect.Get()) {
        // Scrolling is stopped and its drag closed before the component is disabled, so the finger
        // now carrying the egg does not leave a half-finished scroll behind.
        scroll->StopMovement();
        scroll->OnEndDrag({});
        scroll->SetEnabled(false);
    }
    // The drop goes to whichever nest is in the centre at release, so the ring must not be swiped
    // meanwhile.
    canDrag = false;
    if (KV_EggItemDrag* drag = eggItemDrag.Get()) {
        RectTransform* icon = RectTransform::Of(drag->gameObject());
        const RectTransform* tile = slot.eggItemImage ? RectTransform::Of(slot.eggItemImage->gameObject()) : nullptr;
        if (icon && tile) icon->sizeDelta = tile->sizeDelta;
        if (drag->image && slot.eggItemImage) drag->image->sprite = slot.eggItemImage->sprite;
        drag->Show();
    }
    // Hidden before the layout, which places visible tiles only, so the grid closes the gap.
    slot.Hide();
    LayoutGrid();
}

void KV_NestManager::LightCentreNest(bool lit) {
    KV_NestSlot* stand = CentreSlot();
    const KV_Nest& centre = CentreNest();
    if (!stand || !stand->nestBackground) return;
    // Only a nest that could take the egg lights up; leaving always puts the shade back.
    if (lit && (!centre.isUnlocked || centre.eggItem)) return;
    SpriteRenderer& glow = *stand->nestBackground;
    // Killed, not completed: the new fade starts from the colour reached so far, and moving
    // quickly in and out does not make the glow jump.
    TweenManager::Get().Kill(glow);
    Ref<SpriteRenderer> g = &glow;
    Tween::Value(Vector4(glow.color), Vector4(lit ? kLit : kUnlit), 0.25f, [g](Vector4 c) {
        if (g) g->color = Color(c);
    }).SetTarget(glow);
}

// Ends the drag. The egg either goes into the centre nest or its tile returns to the grid; after
// that both outcomes share the same clean-up.
void KV_NestManager::DisableDragCanvas() {
    PlaySound(Sound::Click);
    KV_EggItemSlot* slot = draggedItemSlot.Get();
    KV_Nest& centre = CentreNest();
    KV_EggItemDrag* drag = eggItemDrag.Get();
    // Read once up front, because the flag on the drag object is reset before this method ends.
    const bool onSocket = drag && drag->onSocket;
    if (slot && slot->eggItem && onSocket && centre.isUnlocked && !centre.eggItem) {
        // The link has three parts: the nest's egg, the nest's tile and the item's ring index.
        // RemoveEggFromNest needs the tile to show it again. All are set before UpdateSlotData,
        // which draws from the nest.
        centre.eggItem = slot->eggItem;
        centre.eggItemSlot = slot;
        slot->eggItem->nestedSlot = eggIndex;
        KV_NestSlot* stand = CentreSlot();
        if (stand) {
            stand->UpdateSlotData();
            stand->ShowAdButton();
            const KV_Egg* egg = KV_Database::Get().GetEgg(slot->eggItem->eggID);
            if (stand->meshRenderer && egg) {
                Transform& t = stand->meshRenderer->transform();
                // UpdateSlotData has just made the egg visible at its resting size; the landing
                // then grows it from 0 to that same size.
                TweenManager::Get().Complete(t);
                TransformTween::Scale(t, stand->EggScale(*egg), 1.5f)
                    .From(Vector3(0.0f))
                    .SetEase(Ease::OutElastic)
                    .SetTarget(t);
            }
        }
        Log("EGG INSERTED!");
        UpdateSlotIndicator();
        PlaySound(Sound::Bounce);
        PlaySound(Sound::Success_2);
        PlayHaptic(Haptic::Success);
        SaveCurrentGame();
    } else {
        Log("EGG NOT INSERTED");
        // Only a refused egg gets its tile back; a nested one stays hidden, and LayoutGrid below
        // fits either case.
        if (slot) slot->Show();
        PlayHaptic(Haptic::Failure);
    }
    // Switching off works although the nest may now be full, since only lighting up asks for a
    // free nest.
    if (onSocket) LightCentreNest(false);
    if (drag) drag->onSocket = false;
    LayoutGrid();
    if (myCanvas) {
        myCanvas->interactable = true;
        myCanvas->blocksRaycasts = true;
    }
    if (ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(true);
    canDrag = true;
    if (drag) drag->Hide();
    // Cleared last, as this is what lets EnableDragCanvas accept the next egg.
    draggedItemSlot = nullptr;
}
