#include "presentation/KV_UIHome.h"

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "presentation/KV_ButtonFeedback.h"
#include "world/KV_Theme.h"

void KV_UIHome::OnEnable() {
    pressed_ = false;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].button) buttons[i].button->AddListener([this, i] { Press(buttons[i]); });
}

void KV_UIHome::OnDisable() {
    for (Entry& e : buttons)
        if (e.button) e.button->RemoveAllListeners();
}

void KV_UIHome::SetInteractable(bool interactable) {
    if (group) group->interactable = interactable;
}

void KV_UIHome::Show() {
    SetInteractable(true);
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme) {
        Color accent = KV_GameMode::instance->currentTheme->UIAccentColor;
        for (Entry& e : buttons)
            if (e.button)
                if (auto* img = e.button->gameObject().GetComponent<Image>()) img->color = accent;
    }
    if (group) {
        Ref<CanvasGroup> g = group;
        TweenManager::Get().Kill(*g);
        g->alpha = 0;
        Tween::Value(0.0f, 1.0f, 0.5f,
                     [g](float a) {
                         if (g) g->alpha = a;
                     })
            .SetEase(Ease::InQuad)
            .SetTarget(*g);
    }
}

void KV_UIHome::Press(Entry& entry) {
    if (entry.button) KV_ButtonFeedback::Play(entry.button->transform());
    if (pressed_ || !KV_GameManager::instance) return;
    pressed_ = true;
    SetInteractable(false);
    KV_GameManager& gm = *KV_GameManager::instance;
    switch (entry.target) {
        case Target::Settings:
            gm.Settings(false);
            break;
        case Target::Nest:
            gm.Nest(false);
            break;
        case Target::DragonSelection:
            gm.DragonSelection();
            break;
        case Target::Quests:
            gm.Quests(false);
            break;
        case Target::Store:
            if (KV_GameMode::instance) KV_GameMode::instance->shouldUseLatestScrollValue = false;
            gm.Store(false);
            break;
        case Target::Progression:
            gm.Progression(false);
            break;
    }
}
