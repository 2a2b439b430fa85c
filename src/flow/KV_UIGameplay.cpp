#include "flow/KV_UIGameplay.h"

#include "flow/KV_GameMode.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "world/KV_Theme.h"

void KV_UIGameplay::Show() {
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme && scoreTMP)
        scoreTMP->color = KV_GameMode::instance->currentTheme->UIAccentColor;
    if (group) {
        Ref<CanvasGroup> g = group;
        g->alpha = 0;
        g->interactable = true;
        TweenManager::Get().Kill(*g);
        Tween::Value(0.0f, 1.0f, 1.0f,
                     [g](float a) {
                         if (g) g->alpha = a;
                     })
            .SetEase(Ease::InQuad)
            .SetDelay(1.0f)
            .SetTarget(*g);
    }
    if (scoreTMP) {
        scoreTMP->transform().localScale = Vector3(0.0f);
        TransformTween::Scale(scoreTMP->transform(), 1.0f, 1.5f).SetEase(Ease::OutElastic).SetDelay(1.0f);
    }
    if (crownsTMP) crownsTMP->color.a = 0;
}

void KV_UIGameplay::UpdateScore(int newScore) {
    if (!scoreTMP) return;
    scoreTMP->text = std::to_string(newScore);
    Transform& t = scoreTMP->transform();
    t.localScale.y = 0.5f;
    TransformTween::ScaleY(t, 1.0f, 1.5f).SetEase(Ease::OutElastic);
}

void KV_UIGameplay::UpdateCrownsCounter(int newCrowns) {
    if (!crownsTMP) return;
    Ref<Text> label = crownsTMP;
    label->text = std::to_string(newCrowns);
    label->color.a = 1;
    Transform& t = label->transform();
    TweenManager::Get().Kill(*label);
    t.localScale.y = 0.5f;
    TransformTween::ScaleY(t, 1.0f, 1.5f).SetEase(Ease::OutElastic);
    Tween::Value(1.0f, 0.0f, 1.0f,
                 [label](float a) {
                     if (label) label->color.a = a;
                 })
        .SetDelay(2.0f)
        .SetTarget(*label);
    if (KV_AudioManager::instance) KV_AudioManager::instance->PlayAudioClip("Pickup");
}
