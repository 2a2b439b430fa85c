/*
 * Shows one dragon as a living figure. ShowDragon dresses the sprite, name and tail from the
 * dragon's data, while FlyAnimation schedules its own next call and so beats the wings at
 * irregular intervals without end. The dragon, sprite, name and tail are each checked before use,
 * so a figure may lack any of them, and ShowDragon may be called again to change dragons while the
 * beat goes on.
 */
#include "collection/KV_DragonFigure.h"

#include "collection/KV_DragonInfoText.h"
#include "dragon/KV_Dragon.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"

namespace {
void ShowSprite(SpriteRenderer& renderer, const SpriteRef& sprite) {
    // An empty sprite leaves the picture already shown in place.
    if (sprite.empty()) return;
    renderer.sprite = sprite.path;
    renderer.replacements = sprite.replacements;
}
}  // namespace

void KV_DragonFigure::Awake() {
    // References set beforehand are kept; only unset ones are searched for.
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!tailTrail) tailTrail = gameObject().GetComponentInChildren<TrailRenderer>(true);
}

void KV_DragonFigure::Start() {
    Invoke("FlyAnimation", 0.5f, [this] { FlyAnimation(); });
}

void KV_DragonFigure::Update() {
    // For a Cosmic dragon this replaces the upper-case name from ShowDragon in every frame.
    if (dragonNameTMP && dragon && FlickersName()) dragonNameTMP->text = RandomCharacterOnDigit();
}

bool KV_DragonFigure::FlickersName() const { return dragon && dragon->type == DragonType::Cosmic; }

std::string KV_DragonFigure::RandomCharacterOnDigit() const {
    return dragon ? KV_DragonInfoText::RandomCharacterOnDigit(dragon->name, characterPool) : std::string();
}

void KV_DragonFigure::ShowDragon(float tailScale) {
    if (!dragon) return;
    if (dragonNameTMP) {
        dragonNameTMP->color = dragon->primaryColor;
        dragonNameTMP->text = KV_DragonInfoText::Upper(dragon->name);
    }
    if (SpriteRenderer* sprite = spriteRenderer.Get()) {
        ShowSprite(*sprite, dragon->dragonUp);
        sprite->color = Color(1.0f);
    }
    // A shake still under way is finished first, or it would go on writing the scale over the one
    // set next.
    TweenManager::Get().Complete(transform());
    transform().localScale = Vector3(figureScale);
    if (TrailRenderer* trail = tailTrail.Get()) {
        TweenManager::Get().Complete(trail->transform());
        trail->transform().localPosition = dragon->tailPosition;
        trail->widthCurve = dragon->tailShape;
        // The width follows both scales, but the trail's time below follows tailScale alone:
        // figureScale 2 and tailScale 1 give a multiplier of 1 and an unchanged time.
        trail->widthMultiplier = figureScale * tailScale * 0.5f;
        trail->time = dragon->tailTime * tailScale;
        trail->minVertexDistance = dragon->tailMinVertexDistance;
        trail->colorGradient = dragon->tailColor;
        // Drops the points already laid, so the new dragon does not trail the old one's tail.
        trail->Clear();
    }
}

void KV_DragonFigure::FlyAnimation() {
    if (dragon && spriteRenderer) ShowSprite(*spriteRenderer, dragon->dragonDown);
    TransformTween::ShakeScale(transform(), 0.25f, Vector3(0.015f), 3, 90.0f);
    if (TrailRenderer* trail = tailTrail.Get()) {
        // The shake lasts 2.5 s but the next beat can come after 0.5 s. Completing the old one
        // first keeps two shakes from moving the tail at once.
        TweenManager::Get().Complete(trail->transform());
        TransformTween::ShakePosition(trail->transform(), 2.5f, Vector3(0, tailSwing, 0), 3, 90.0f);
    }
    PlaySound(Sound::DragonWingFlap);
    // A quarter second is less than the shortest gap between beats, so the wings are due up again
    // before the next downstroke. The dragon is looked up when the call fires, so one changed in
    // between shows its own picture.
    Invoke("WingsUp", 0.25f, [this] {
        if (dragon && spriteRenderer) ShowSprite(*spriteRenderer, dragon->dragonUp);
    });
    Invoke("FlyAnimation", Random::Range(0.5f, 2.5f), [this] { FlyAnimation(); });
}

void KV_DragonFigure::ClearTail() {
    if (tailTrail) tailTrail->Clear();
}
