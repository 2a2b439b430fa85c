/*
 * Fades in a title overlay, waits for one tap and passes control to the game manager. Show starts
 * two delayed tweens, one for the whole group and an endless one for the tap line, and lets the
 * group take input after 3 s. The tap goes to the daily bonus, to an egg opening or to Hide, whose
 * timed callback changes the state and deactivates the object. Both fades belong to their targets,
 * so they are killed by target before new ones start.
 */
#include "flow/KV_UITitle.h"

#include <algorithm>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_Theme.h"
#include "presentation/KV_Cues.h"
#include "presentation/KV_LocalizedText.h"

void KV_UITitle::Awake() {
    if (tapToPlayTMP) KV_LocalizedText::Set(*tapToPlayTMP, "S_HOME.TITLE.TAP_TO_PLAY");
}

// The group stays closed to input until the delayed call in Show opens it, although the button
// itself is ready at once.
void KV_UITitle::OnEnable() {
    if (UITitle) UITitle->interactable = false;
    if (button) {
        button->interactable = true;
        button->AddListener([this] { HideTitleButton(); });
    }
}

void KV_UITitle::OnDisable() {
    if (button) button->RemoveAllListeners();
}

void KV_UITitle::SetTapAlpha(float alpha) {
    // The pulse runs past 1 so the line lingers fully visible: alpha saturates.
    if (tapToPlayTMP) tapToPlayTMP->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void KV_UITitle::Show() {
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme) {
        Color accent = KV_GameMode::instance->currentTheme->UIAccentColor;
        if (logo) logo->color = accent;
        if (versionTMP) versionTMP->color = accent;
        if (creditsTMP) creditsTMP->color = accent;
    }
    Ref<CanvasGroup> group = UITitle;
    Invoke("WaitAndEnableInteraction", 3.0f, [group] {
        if (group) group->interactable = true;
    });
    if (versionTMP && KV_GameManager::instance) versionTMP->text = KV_GameManager::instance->gameVersion;
    if (group) {
        group->alpha = 0;
        // The value climbs to 3 but is capped at 1, so the fade ends early: 3 * t * t passes 1 at
        // about 1.73 s of the 3 s. With the 1 s delay the overlay is opaque about 2.7 s after
        // Show, just before input opens.
        Tween::Value(0.0f, 3.0f, 3.0f,
                     [group](float a) {
                         if (group) group->alpha = std::min(a, 1.0f);
                     })
            .SetEase(Ease::InQuad)
            .SetDelay(1.0f)
            .SetTarget(*group);
    }
    if (tapToPlayTMP) {
        SetTapAlpha(0);
        Tween::Value(0.0f, 1.5f, 1.5f, [this](float a) { SetTapAlpha(a); })
            .SetEase(Ease::InQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetDelay(2.0f)
            .SetTarget(*tapToPlayTMP);
    }
}

void KV_UITitle::HideTitleButton() {
    if (UITitle) UITitle->interactable = false;
    if (button) button->interactable = false;
    // Without a persistence manager the save is null, both special cases are skipped and the tap
    // simply leads home. The daily bonus is tested first, so it wins when an egg is waiting too.
    KV_SaveData* save = KV_PersistenceManager::instance ? &KV_PersistenceManager::instance->saveData : nullptr;
    if (save && !save->dailyBonusCollected) {
        if (KV_GameManager::instance) KV_GameManager::instance->DailyBonus();
        return;
    }
    if (save && save->misteryEggs > 0) {
        if (KV_GameManager::instance) KV_GameManager::instance->MisteryEggOpening();
        return;
    }
    if (KV_AudioManager::instance) {
        KV_AudioManager::instance->PlayAudioClip(Sound::Click);
        KV_AudioManager::instance->PlayAudioClip(Sound::EggOpened);
    }
    PlayHaptic(Haptic::Selection);
    if (tapToPlayTMP) {
        // The pulse loops forever and would overwrite the alpha set next, so it has to be killed
        // first.
        TweenManager::Get().Kill(*tapToPlayTMP);
        SetTapAlpha(1);
        TransformTween::PunchScale(tapToPlayTMP->transform(), Vector3(0.15f), 0.35f, 10, 1.0f);
    }
    Hide();
}

void KV_UITitle::Hide() {
    Ref<CanvasGroup> group = UITitle;
    if (group) {
        TweenManager::Get().Kill(*group);
        // Fading from the current alpha avoids a jump if the overlay was not yet fully visible.
        float from = std::min(group->alpha, 1.0f);
        Tween::Value(from, 0.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetEase(Ease::InQuad)
            .SetTarget(*group);
    }
    if (tapToPlayTMP) {
        TweenManager::Get().Kill(*tapToPlayTMP);
        float from = tapToPlayTMP->color.a;
        Tween::Value(from, 0.0f, 1.0f, [this](float a) { SetTapAlpha(a); })
            .SetEase(Ease::InQuad)
            .SetTarget(*tapToPlayTMP);
    }
    // The 1 s wait matches the length of both fades. Deactivating the object comes last and leads
    // to OnDisable, which drops the tap listener.
    Invoke("WaitAndDisable", 1.0f, [this] {
        if (KV_GameManager::instance) KV_GameManager::instance->ChangeState(GameState::Home);
        gameObject().SetActive(false);
    });
}
