/*
 * Runs the skill button from press to recharge. Refresh copies the current dragon's skill, colours
 * and level-based numbers into the component; ActivateSkill starts the cooldown from them and
 * hands the skill's id to ApplySkill. Update then counts the cooldown down, fills the icon and
 * pops the button once when it reaches zero. Taps and keys both end in the button's click, so they
 * share one path and one set of checks.
 */
#include "dragon/KV_SkillButton.h"

#include <algorithm>

#include <SDL.h>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_Theme.h"
#include "presentation/KV_Cues.h"

namespace {
constexpr float kQuarterAlpha = 0.25f;

}  // namespace

void KV_SkillButton::OnEnable() {
    if (skillButton) listener_ = skillButton->AddListener([this] { ActivateSkill(); });
    UIManager = FindObjectOfType<KV_UIManager>(true);
    powerUpManager = FindObjectOfType<KV_PowerUpManager>(true);
    dragonController = FindObjectOfType<KV_DragonController>(true);
    auxCounter = 0;
    Refresh();
}

// Dropping the listener here keeps a later OnEnable from registering a second one, which would
// handle each tap twice.
void KV_SkillButton::OnDisable() {
    if (skillButton) skillButton->RemoveListener(listener_);
    listener_ = 0;
}

// The numbers stay as read here until the next call, so a changed dragon, theme or level shows
// only after another Refresh. Without a controller the level is 0, which gives the level-1 values.
void KV_SkillButton::Refresh() {
    const KV_GameMode* mode = KV_GameMode::instance;
    skill = mode && mode->currentDragon ? mode->currentDragon->skill : nullptr;
    for (Image* image : {skillImage.Get(), skillBackground.Get()})
        if (image && skill) image->sprite = skill->icon.path;
    fullColor = mode && mode->currentTheme ? mode->currentTheme->UIAccentColor : Color(1.0f);
    quarterColor = Color(Vector3(fullColor), kQuarterAlpha);
    TintIcon(fullColor);
    if (skillBackground) skillBackground->color = quarterColor;
    const int level = dragonController ? dragonController->SkillLevel() : 0;
    skillCooldown = skill ? skill->GetSkillCooldownValue(level) : 0.0f;
    primaryValue = skill ? skill->GetSkillPrimaryValue(level) : 0.0f;
    secondaryValue = skill ? skill->GetSkillSecondaryValue(level) : 0.0f;
}

void KV_SkillButton::Update() {
    if (cooldown > 0.0f) {
        refreshed = false;
        cooldown = std::max(0.0f, cooldown - Time::deltaTime());
        TintIcon(quarterColor);
    }
    // This is no else branch: the frame that brings the cooldown to 0 also restores the full
    // colour and pops.
    if (cooldown <= 0.0f && !refreshed) {
        refreshed = true;
        TintIcon(fullColor);
        // The pop as the button first appears is silent; later ones tell that the skill is back.
        if (auxCounter != 0) {
            PlaySound(Sound::CrownPop);
            ++auxCounter;
        } else {
            auxCounter = 1;
        }
        if (skillButton) {
            // Earlier tweens on the button are ended first, so that two don't drive its scale at
            // once.
            TweenManager::Get().Kill(skillButton->transform());
            TransformTween::PunchScale(skillButton->transform(), Vector3(0.15f), 0.35f, 10, 1.0f);
        }
    }
    // With a cooldown of 8 s and 6 s left, the icon is (8 - 6) / 8 = 0.25 full. A skill without a
    // cooldown shows a full icon, which also avoids dividing by zero.
    if (skillImage) skillImage->SetFillAmount(skillCooldown > 0.0f ? (skillCooldown - cooldown) / skillCooldown : 1.0f);
    if (KeyPressed() && skillButton) skillButton->Click();
}

bool KV_SkillButton::KeyPressed() const {
    const bool pressed = Input::GetKeyDown(SDLK_LSHIFT) || Input::GetKeyDown(SDLK_s) ||
                         Input::GetGamepadButtonDown(SDL_CONTROLLER_BUTTON_X);
    if (!pressed) return false;
    // Only when a finger could reach the button: in a run that is not paused.
    const KV_GameManager* game = KV_GameManager::instance;
    const KV_GameMode* mode = KV_GameMode::instance;
    // A missing game manager blocks the keys, while a missing game mode counts as not paused.
    return game && game->gameState == GameState::Gameplay && !(mode && mode->isPaused);
}

void KV_SkillButton::ActivateSkill() {
    if (skillButton) KV_ButtonFeedback::Punch(skillButton->transform());
    PlaySound(ready() ? Sound::Click : Sound::Error);
    if (!ready() || !dragonController || dragonController->isDead || !skill) return;
    dragonController->ShowSkillName();
    // The cooldown starts before the effect runs, so a skill whose chance roll fails has still
    // spent it.
    cooldown = skillCooldown;
    ApplySkill(skill->id);
}

void KV_SkillButton::TintIcon(Color color) {
    if (skillImage) skillImage->color = color;
}
