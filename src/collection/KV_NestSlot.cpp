/*
 * Draws one stand of the nest ring from the nest it currently points to: lock, caption, egg model
 * with its cracks, and the button for the rewarded video. UpdateSlotData rebuilds the picture from
 * the nest and the egg's database entry, so it has to be called after the nest, its egg or the
 * remaining time has changed. Beside it runs a chain of timed calls that begins in Start and
 * shakes the egg more strongly as it nears hatching. Both take the progress from
 * CalculateBreakingLevel, and neither changes the nest or the egg item.
 */
#include "collection/KV_NestSlot.h"

#include <algorithm>
#include <cmath>

#include "collection/KV_DragAndRotateSlowDown.h"
#include "collection/KV_Egg.h"
#include "collection/KV_EggAnimator.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_Nest.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// An absent item, egg id 0 and a database not yet loaded all give null, which callers treat as
// having no egg to show.
const KV_Egg* EggOf(const KV_EggItem* item) {
    if (!item || item->eggID == 0 || !KV_Database::IsLoaded()) return nullptr;
    return KV_Database::Get().GetEgg(item->eggID);
}

}  // namespace

void KV_NestSlot::Start() {
    UpdateSlotData();
    Invoke("PlayEggAnimations", 1.0f, [this] { PlayEggAnimations(); });
    if (adButton) {
        // Hidden and inert first, because ShowAdButton returns without touching the button when
        // the nest has no incubating egg.
        adButton->gameObject().transform.localScale = Vector3(0.0f);
        adButton->interactable = false;
        ShowAdButton();
    }
}

void KV_NestSlot::SetCaption(const std::string& text) {
    Text* label = eggTimeTMP.Get();
    if (!label || label->text == text) return;
    // The designed size is noted once, with 0 meaning not yet noted, and every new text starts
    // from it. A short caption after a long one therefore returns to full size.
    if (captionFontSize_ == 0) captionFontSize_ = label->fontSize;
    label->text = text;
    // Longer words (other languages) shrink to stay on the caption's one line.
    const RectTransform* rt = RectTransform::Of(label->gameObject());
    const float width = rt ? rt->sizeDelta.x : 0.0f;
    label->fontSize = captionFontSize_;
    while (width > 0 && label->fontSize > 24 && label->PreferredSize().x > width) label->fontSize -= 2;
}

Vector3 KV_NestSlot::EggScale(const KV_Egg& egg) const { return initialScale * egg.eggScale; }

// Hides the egg and its collider first and then brings back only what the state allows, so each
// early return leaves a proper locked or empty stand. The drag caption is likewise a default that
// an egg replaces.
void KV_NestSlot::UpdateSlotData() {
    if (!nest) return;
    if (meshRenderer) meshRenderer->gameObject().SetActive(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    if (lockIcon) lockIcon->gameObject().SetActive(!nest->isUnlocked);
    if (!nest->isUnlocked) {
        SetCaption(Localization::Translate("S_NEST.NEST_SLOT_BUY"));
        if (nestBackground) nestBackground->sprite = nestLockedSprite;
        return;
    }
    if (nestBackground) nestBackground->sprite = nestUnlockedSprite;
    SetCaption(Localization::Translate("S_NEST.NEST_SLOT_DRAG"));
    const KV_EggItem* item = nest->eggItem;
    const KV_Egg* egg = EggOf(item);
    if (!item || !egg) return;
    if (item->remainingTime > 0) {
        SetCaption(SecondsToHMS(float(item->remainingTime)));
    } else {
        SetCaption(Localization::Translate("S_NEST.NEST_SLOT_OPEN"));
        HideAdButton();
    }
    if (!meshRenderer) return;
    meshRenderer->gameObject().SetActive(true);
    if (boxCollider) boxCollider->SetEnabled(true);
    // Each stand has its own copy of the material, since the breaking level set below would
    // otherwise show on other eggs sharing it. The copy is renewed only when the egg type changes.
    if (!material_ || materialEggID_ != egg->id) {
        material_ = std::make_shared<Material>(egg->material);
        materialEggID_ = egg->id;
        // A new egg on the stand starts at its full size (a landing grows it from 0 itself).
        meshRenderer->transform().localScale = EggScale(*egg);
    }
    meshRenderer->material = material_;
    // A refresh during the landing or the removal must not overwrite the scale that the tween is
    // driving.
    if (!TweenManager::Get().IsTweening(meshRenderer->transform()))
        meshRenderer->transform().localScale = EggScale(*egg);
    material_->SetFloat(kBreakingLevel, CalculateBreakingLevel(egg->IncubationSeconds(), item->remainingTime));
}

void KV_NestSlot::PlayEggAnimations() {
    const KV_EggItem* item = nest && nest->isUnlocked ? nest->eggItem : nullptr;
    const KV_Egg* egg = EggOf(item);
    if (egg && eggAnimator) {
        const float level = CalculateBreakingLevel(egg->IncubationSeconds(), item->remainingTime);
        std::string_view move;
        // The tests run in order and a later one wins: a level of exactly 0.12 meets the first two
        // and uses the second. Below 0.06 no move is chosen and the egg keeps still.
        if (level >= 0.06f && level <= 0.12f) move = KV_EggAnimator::kLightShake;
        if (level >= 0.12f && level <= 0.24f)
            move = Random::Range(0, 2) == 0 ? KV_EggAnimator::kHeavyShake : KV_EggAnimator::kLightShake;
        if (level > 0.24f) {
            const int pick = Random::Range(0, 3);
            move = pick == 2   ? KV_EggAnimator::kJumpy
                   : pick == 1 ? KV_EggAnimator::kHeavyShake
                               : KV_EggAnimator::kLightShake;
        }
        if (move == KV_EggAnimator::kJumpy)
            eggAnimator->speed = 0.75f;
        else if (!move.empty())
            eggAnimator->speed = Random::Range(0.5f, 1.0f);
        if (!move.empty()) eggAnimator->Play(move);
    }
    // Scheduled again even when the stand is locked or empty, so an egg placed later starts to
    // move without a new call.
    Invoke("PlayEggAnimations", Random::Range(1.5f, 5.0f), [this] { PlayEggAnimations(); });
}

void KV_NestSlot::ShowAdButton() {
    if (!adButton || !nest || !nest->isUnlocked) return;
    const KV_EggItem* item = nest->eggItem;
    if (!item || item->eggID == 0 || item->remainingTime == 0) return;
    Button& button = *adButton;
    Transform& t = button.transform();
    button.interactable = true;
    button.gameObject().SetActive(true);
    // Older tweens are ended before the tilt is set, or they could overwrite it. The swing then
    // runs from -15 to 15 degrees and back, two seconds each way, until it is stopped.
    TweenManager::Get().Complete(t);
    t.localRotation = Math::Euler(0, 0, -15);
    TransformTween::Scale(t, Vector3(1.0f), 0.5f).From(Vector3(0.0f)).SetEase(Ease::OutBack).SetTarget(t);
    TransformTween::LocalRotate(t, Vector3(0, 0, 15), 2.0f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(t);
}

void KV_NestSlot::HideAdButton() {
    if (!adButton) return;
    Transform& t = adButton->transform();
    // Presses are refused at once, not only when the button has finished shrinking.
    adButton->interactable = false;
    TweenManager::Get().Complete(t);
    TransformTween::Scale(t, Vector3(0.0f), 1.0f).SetEase(Ease::OutBack).SetTarget(t);
}

// Fractions are dropped and negative times count as 0. Leading zero units are left out but later
// ones stay: 59 shows seconds only, 3725.9 shows 1 H 2 M 5 S, and 3600 shows 1 H 0 M 0 S.
std::string KV_NestSlot::SecondsToHMS(float t) {
    const long long whole = t > 0 ? (long long)std::floor(t) : 0;
    const long long h = whole / 3600, m = (whole % 3600) / 60, s = (whole % 3600) % 60;
    const std::string H = "<alpha=#88>H <alpha=#FF>", M = "<alpha=#88>M <alpha=#FF>", S = "<alpha=#88>S <alpha=#FF>";
    if (h == 0 && m == 0) return std::to_string(s) + S;
    if (h == 0) return std::to_string(m) + M + std::to_string(s) + S;
    return std::to_string(h) + H + std::to_string(m) + M + std::to_string(s) + S;
}

// Scales the finished share of the incubation to kMaxBreakingLevel: 900 of 3600 seconds left gives
// 0.75 of it. A total of 0 counts as finished, which also avoids dividing by zero, and more time
// left than the total gives 0.
float KV_NestSlot::CalculateBreakingLevel(int totalSeconds, int remainingSeconds) {
    const float done = totalSeconds > 0 ? 1.0f - float(remainingSeconds) / float(totalSeconds) : 1.0f;
    return kMaxBreakingLevel * Math::Clamp01(done);
}
