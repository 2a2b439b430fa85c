/*
 * Shows the run's counters, timer, backdrops and announcements, and turns pause requests into one
 * guarded button press. OnEnable fills in the labels and sets the starting state, then Show
 * colours the parts by theme and brings them in. The Update, Enable and Show calls that follow
 * each restart their own animation. Animations are grouped by tag, so one group can be stopped
 * without touching another on the same object. Keys and the move to the background go through
 * RequestPause to the button, and ShowPauseButton makes the button usable again.
 */
#include "flow/KV_UIGameplay.h"

#include <charconv>
#include <string>

#include <SDL.h>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIManager.h"
#include "flow/KV_UIRevive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_UiMotion.h"
#include "world/KV_Theme.h"
#include "presentation/KV_Cues.h"
#include "presentation/KV_LocalizedText.h"

namespace {

// The dragon whose portals grow its score instead of announcing a speed-up.
constexpr int32_t kScoreSpeedSkill = 64;

constexpr float kPauseIconAlpha = 100.0f / 255.0f;
constexpr float kDramaticAlpha = 125.0f / 255.0f;
constexpr float kSkillIconAlpha = 0.25f;
constexpr float kIconGap = 16.0f;  // canvas pixels between an icon and the digits beside it

// Null when there is no game mode, no dragon or no skill, so each caller tests the result.
const KV_Skill* CurrentSkill() {
    KV_GameMode* mode = KV_GameMode::instance;
    return mode && mode->currentDragon ? mode->currentDragon->skill : nullptr;
}

/// Fades a graphic's alpha; the tween is tied to the graphic and carries `tag`.
template <typename G>
Tween FadeAlpha(G& graphic, float from, float to, float duration, std::string_view tag) {
    // The step holds a Ref and tests it, so a graphic that goes away mid-fade is skipped. Fades
    // already running are left alone: a caller that replaces one kills its tag first.
    Ref<G> g = &graphic;
    return Tween::Value(from, to, duration,
                        [g](float a) {
                            if (g) g->color.a = a;
                        })
        .SetTarget(graphic)
        .SetId(tag);
}

}  // namespace

void KV_UIGameplay::OnEnable() {
    // The scene makes the HUD before its UI manager, so the manager is found on the first showing.
    if (!UIManager) UIManager = FindObjectOfType<KV_UIManager>(true);
    KV_GameMode* mode = KV_GameMode::instance;
    if (scoreTMP && mode) scoreTMP->text = std::to_string(mode->currentScore);
    // A revived run keeps its crowns: the counter goes on from them, not from 0.
    if (crownsTMP && mode) crownsTMP->text = std::to_string(mode->currentCrowns);
    // Both placements measure the digits, so they come after the texts are set.
    PlaceTowerImage();
    PlaceCrownsCounter();
    pauseButtonPressed = false;
    if (pauseButton) pauseButton->AddListener([this] { PauseButton(); });
    // A run pauses when the program goes to the background, as a phone game does.
    applicationPauseToken_ = Runtime::Current().applicationPauseChanged.Subscribe([this](bool paused) {
        // Only the way out counts: coming back to the foreground leaves the pause screen up.
        if (paused) RequestPause();
    });
    if (crownsCounterCanvasGroup) crownsCounterCanvasGroup->alpha = 0;
    // OnEnable runs on every showing, and the endless pulses would pile up without this.
    TweenManager::Get().Kill(kCrownsPulseTag);
    if (crownsTMP)
        KV_UiMotion::ColorPulse(*crownsTMP, secondaryColor, primaryColor, 2.0f, Ease::InOutQuad, kCrownsPulseTag);
    if (crownsCounterImage)
        KV_UiMotion::ColorPulse(*crownsCounterImage, secondaryColor, primaryColor, 2.0f, Ease::InOutQuad,
                                kCrownsPulseTag);
    if (timerCanvas) timerCanvas->SetActive(false);
    if (dramaticBackgroundCanvas) dramaticBackgroundCanvas->SetActive(false);
    if (newHighscoreTMP) newHighscoreTMP->color.a = 0;
    const KV_Skill* skill = CurrentSkill();
    if (skillButton) skillButton->SetActive(skill && skill->isActive);
}

void KV_UIGameplay::OnDisable() {
    // Undoes the listener added in OnEnable, so a HUD shown twice doesn't answer one press twice.
    if (pauseButton) pauseButton->RemoveAllListeners();
    Runtime::Current().applicationPauseChanged.Unsubscribe(applicationPauseToken_);
}

void KV_UIGameplay::Update() {
    if (Input::GetKeyDown(SDLK_ESCAPE) || Input::GetKeyDown(SDLK_p)) RequestPause();
}

// Ignores the request unless a run is in play, not yet paused and not covered by the revive offer.
void KV_UIGameplay::RequestPause() {
    KV_GameManager* game = KV_GameManager::instance;
    KV_GameMode* mode = KV_GameMode::instance;
    if (!game || (game->gameState != GameState::Gameplay && game->gameState != GameState::Revived)) return;
    if (mode && mode->isPaused) return;
    // The revive offer covers the pause button: a finger could not reach it either.
    if (UIManager && UIManager->UIRevive && UIManager->UIRevive->gameObject().activeSelf()) return;
    // Through the button itself, so a key press meets the same guard and the same interactable rules.
    if (pauseButton) pauseButton->Click();
}

// Everything is hidden at once and comes in after a 1 s delay: the group is fully opaque at 2 s,
// and the score and pause button finish springing at 2.5 s. It can be called again during a run,
// so older tweens on the same parts are killed first.
void KV_UIGameplay::Show() {
    Color accent(1.0f);
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme)
        accent = KV_GameMode::instance->currentTheme->UIAccentColor;
    // The icon keeps its own lower alpha, about 0.39, while score and tower take the accent as it
    // is.
    if (pauseButtonIcon) pauseButtonIcon->color = Color(Vector3(accent), kPauseIconAlpha);
    if (scoreTMP) scoreTMP->color = accent;
    if (towerImage) towerImage->color = accent;
    // A theme change shows the HUD again: a running announcement keeps its tweens and comes back.
    if (newHighscoreTMP) newHighscoreTMP->color = Color(Vector3(accent), 0.0f);
    if (skillImage) skillImage->color = Color(Vector3(accent), 0.0f);
    TweenManager& tweens = TweenManager::Get();
    if (UIGameplay) {
        Ref<CanvasGroup> group = UIGameplay;
        group->interactable = true;
        // Set here because the fade waits 1 s, during which the HUD would otherwise stay visible.
        group->alpha = 0;
        tweens.Kill(*group);
        Tween::Value(0.0f, 1.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetEase(Ease::InQuad)
            .SetDelay(1.0f)
            .SetTarget(*group);
    }
    // A missing part becomes a null entry, which the loop skips.
    for (Transform* t :
         {scoreTMP ? &scoreTMP->transform() : nullptr, pauseButton ? &pauseButton->transform() : nullptr}) {
        if (!t) continue;
        tweens.Kill(*t);
        t->localScale = Vector3(0.0f);
        TransformTween::Scale(*t, 1.0f, 1.5f).SetEase(Ease::OutElastic).SetDelay(1.0f);
    }
}

void KV_UIGameplay::UpdateScore(int newScore) {
    if (!scoreTMP) return;
    scoreTMP->text = std::to_string(newScore);
    PlaceTowerImage();
    Transform& t = scoreTMP->transform();
    // Only the height is squashed; the digits spring back from half of it.
    t.localScale.y = 0.5f;
    TransformTween::ScaleY(t, 1.0f, 1.5f).SetEase(Ease::OutElastic);
}

void KV_UIGameplay::PlaceTowerImage() {
    // The icon stands just left of the digits, however many there are.
    if (!scoreTMP || !towerImage) return;
    RectTransform* icon = RectTransform::Of(towerImage->gameObject());
    if (!icon) return;
    const float half = 0.5f * scoreTMP->PreferredSize().x;
    // Assumes digits centred on 0. Digits 100 wide and an icon 40 wide give -(50 + 16 + 20) = -86,
    // so the icon's right edge is at -66, 16 pixels from the digits.
    icon->SetAnchoredPosition({-(half + kIconGap + 0.5f * icon->sizeDelta.x), icon->anchoredPosition().y});
}

void KV_UIGameplay::PlaceCrownsCounter() {
    // Crown and number centred together in the counter, however many digits.
    if (!crownsTMP || !crownsCounterImage) return;
    RectTransform* icon = RectTransform::Of(crownsCounterImage->gameObject());
    RectTransform* number = RectTransform::Of(crownsTMP->gameObject());
    if (!icon || !number) return;
    const float digits = crownsTMP->PreferredSize().x;
    // Icon 40 and digits 60 make 116 in all: the icon's centre goes to -38 and the number's to 28,
    // which leaves the 16 pixel gap and spans -58 to 58.
    const float width = icon->sizeDelta.x + kIconGap + digits;
    icon->SetAnchoredPosition({-0.5f * (width - icon->sizeDelta.x), icon->anchoredPosition().y});
    number->SetAnchoredPosition({0.5f * (width - digits), number->anchoredPosition().y});
}

void KV_UIGameplay::UpdateCrownsCounter(int newCrowns) {
    if (crownsTMP) crownsTMP->text = std::to_string(newCrowns);
    PlaceCrownsCounter();
    PlaySound(Sound::Pickup);
    TweenManager& tweens = TweenManager::Get();
    // Stops the last pickup's squash and its waiting fade together; the colour pulse has another
    // tag and goes on.
    tweens.Kill(kCrownsCounterTag);
    if (crownsCounter) {
        Transform& t = crownsCounter->transform;
        t.localScale.y = 0.5f;
        TransformTween::ScaleY(t, 1.0f, 1.5f).SetEase(Ease::OutElastic).SetId(kCrownsCounterTag);
    }
    if (crownsCounterCanvasGroup) {
        Ref<CanvasGroup> group = crownsCounterCanvasGroup;
        // Full for 2 s, then a 1 s fade. Each pickup restarts this, so a quick series keeps the
        // counter up until 3 s after the last one.
        group->alpha = 1;
        Tween::Value(1.0f, 0.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetDelay(2.0f)
            .SetTarget(*group)
            .SetId(kCrownsCounterTag);
    }
}

// Reads the number on the label, not the run's total, and gives 0 without a label.
int KV_UIGameplay::GetCrownsCounterAmount() const { return crownsTMP ? KV_UiMotion::ShownNumber(*crownsTMP) : 0; }

// The flag goes up first and stays up until ShowPauseButton or the next OnEnable, so a second
// press can't pause again.
void KV_UIGameplay::PauseButton() {
    if (pauseButtonPressed) return;
    pauseButtonPressed = true;
    // Real time: these play on while the game stands still behind the pause screen.
    if (pauseButton) KV_ButtonFeedback::Play(pauseButton->transform(), false, pauseButtonScalePunch, true);
    TweenManager& tweens = TweenManager::Get();
    if (pauseButtonIcon) {
        tweens.Kill(kPauseIconTag);
        // Starts from the present alpha, so a press during the icon's fade-in causes no jump.
        FadeAlpha(*pauseButtonIcon, pauseButtonIcon->color.a, 0.0f, 0.35f, kPauseIconTag)
            .SetEase(Ease::OutQuad)
            .SetDelay(0.35f)
            .SetUpdate(true);
    }
    // The game is paused before the pause screen is asked for, so that screen comes up with the
    // clock already stopped.
    if (KV_GameMode::instance) KV_GameMode::instance->Pause();
    if (UIManager) UIManager->ShowUIPause();
}

// Reverses PauseButton: clears the guard, grows the button from nothing and fades the icon back
// from wherever it stands.
void KV_UIGameplay::ShowPauseButton() {
    pauseButtonPressed = false;
    TweenManager& tweens = TweenManager::Get();
    if (pauseButton) {
        Transform& t = pauseButton->transform();
        tweens.Kill(t);
        t.localScale = Vector3(0.0f);
        TransformTween::Scale(t, 1.0f, 1.5f).SetEase(Ease::OutElastic);
    }
    if (pauseButtonIcon) {
        tweens.Kill(kPauseIconTag);
        FadeAlpha(*pauseButtonIcon, pauseButtonIcon->color.a, kPauseIconAlpha, 0.35f, kPauseIconTag)
            .SetEase(Ease::OutQuad);
    }
}

void KV_UIGameplay::EnableTimer() {
    // Filled before the canvas shows, so the last timer's remainder is not seen.
    if (timerMask) timerMask->SetFillAmount(1.0f);
    if (timerCanvas) timerCanvas->SetActive(true);
}

void KV_UIGameplay::DisableTimer() {
    if (timerCanvas) timerCanvas->SetActive(false);
}

void KV_UIGameplay::UpdateTimer(float fillAmount) {
    if (timerMask) timerMask->SetFillAmount(fillAmount);
}

void KV_UIGameplay::UpdateTimerColor(Color color1, Color color2) {
    // The old pulse is endless and would keep writing its own colours over the new pair.
    TweenManager::Get().Kill(kTimerColorTag);
    if (timerImage) KV_UiMotion::ColorPulse(*timerImage, color1, color2, 0.35f, Ease::InOutQuad, kTimerColorTag);
}

// Shares its tag with DisableDramaticBackground and ShowBloodBackground, so whichever is called
// last takes over the picture.
void KV_UIGameplay::EnableDramaticBackground(Color newColor, float duration) {
    TweenManager::Get().Kill(kDramaticBackgroundTag);
    if (dramaticBackgroundCanvas) dramaticBackgroundCanvas->SetActive(true);
    if (!dramaticBackground) return;
    dramaticBackground->color = Color(Vector3(newColor), 0.0f);
    FadeAlpha(*dramaticBackground, 0.0f, kDramaticAlpha, duration, kDramaticBackgroundTag);
}

void KV_UIGameplay::DisableDramaticBackground(float duration, float delay) {
    TweenManager::Get().Kill(kDramaticBackgroundTag);
    if (!dramaticBackground) return;
    Ref<GameObject> canvas = dramaticBackgroundCanvas;
    // Fades from the alpha reached so far, which lets it cut an unfinished fade-in short without a
    // jump. The canvas is switched off only at the end, after delay plus duration.
    FadeAlpha(*dramaticBackground, dramaticBackground->color.a, 0.0f, duration, kDramaticBackgroundTag)
        .SetDelay(delay)
        .OnComplete([canvas] {
            if (canvas) canvas->SetActive(false);
        });
}

void KV_UIGameplay::ShowBloodBackground() {
    TweenManager::Get().Kill(kDramaticBackgroundTag);
    if (dramaticBackgroundCanvas) dramaticBackgroundCanvas->SetActive(true);
    if (!dramaticBackground) return;
    // Starts at its strongest with no fade-in, then clears within 1 s.
    dramaticBackground->color = Color(0.6f, 0.0f, 0.12f, 0.75f);
    FadeAlpha(*dramaticBackground, 0.75f, 0.0f, 1.0f, kDramaticBackgroundTag);
}

void KV_UIGameplay::ShowHighscore(bool isGlobal) {
    PlaySound(Sound::ShinyWin);
    if (newHighscoreTMP)
        KV_LocalizedText::Set(*newHighscoreTMP,
                              isGlobal ? "S_HOME.GAMEPLAY.HIGHSCORE" : "S_HOME.GAMEPLAY.DRAGON_SCORE");
    PlayAnnouncement(0.0f);
}

void KV_UIGameplay::ShowSpeedUp() {
    const KV_Skill* skill = CurrentSkill();
    // Leaves before the sound and the words, so this dragon's portals stay silent here and a
    // running announcement is not disturbed.
    if (skill && skill->id == kScoreSpeedSkill) return;
    PlaySound(Sound::ShinyWin);
    if (newHighscoreTMP) KV_LocalizedText::Set(*newHighscoreTMP, "S_HOME.GAMEPLAY.DRAGON_SPEED_UP");
    // A second later than the others: the portal's flash and new world come first.
    PlayAnnouncement(1.0f);
}

void KV_UIGameplay::ShowSkillName() {
    const KV_Skill* skill = CurrentSkill();
    if (newHighscoreTMP && skill) KV_LocalizedText::Set(*newHighscoreTMP, skill->localizedName.term);
    PlayAnnouncement(0.0f);
    if (!skillImage) return;
    if (skill) skillImage->sprite = skill->icon.path;
    // PlayAnnouncement clears only its own tag, so the icon's fades need their own kill.
    TweenManager::Get().Kill(kSkillIconTag);
    skillImage->color.a = 0;
    FadeAlpha(*skillImage, 0.0f, kSkillIconAlpha, 0.35f, kSkillIconTag);
    // Timed to leave with the words: both start fading at 3 s and are gone at 4 s.
    FadeAlpha(*skillImage, kSkillIconAlpha, 0.0f, 1.0f, kSkillIconTag).SetDelay(3.0f);
}

// Shared by all announcements; callers set the words first. With no extra delay the line is opaque
// at 0.35 s, holds until 3 s and is gone at 4 s; with a delay of 1 those times become 1.35, 4 and
// 5 s.
void KV_UIGameplay::PlayAnnouncement(float extraDelay) {
    if (!newHighscoreTMP) return;
    Text& line = *newHighscoreTMP;
    // Comes before the resets below, because completing the old tweens writes their end values,
    // such as scale 1.
    TweenManager::Get().Complete(kAnnouncementTag);
    // Hidden at once, so the new words never show at the old line's size or alpha.
    line.transform().localScale = Vector3(0.0f);
    line.color.a = 0;
    TransformTween::Scale(line.transform(), 1.0f, 1.5f)
        .SetEase(Ease::OutElastic)
        .SetDelay(extraDelay)
        .SetId(kAnnouncementTag);
    FadeAlpha(line, 0.0f, 1.0f, 0.35f, kAnnouncementTag).SetDelay(extraDelay);
    // Queued together with the fade-in on the same alpha; its later start keeps the two from
    // overlapping.
    FadeAlpha(line, 1.0f, 0.0f, 1.0f, kAnnouncementTag).SetDelay(3.0f + extraDelay);
}
