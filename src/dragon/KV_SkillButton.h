#pragma once
// The button of a dragon whose skill is pressed rather than triggered: the skill's icon fills up
// while it cools down and pops when it is ready; a press fires the skill of the dragon's id. Left
// Shift, S or a game controller's X (west) button press it too during a run.

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class Image;
class KV_DragonController;
class KV_PowerUpManager;
class KV_Skill;
class KV_UIManager;

class KV_SkillButton : public Component {
public:
    Ref<Button> skillButton;
    /// The icon, filled radially as the cooldown runs out.
    Ref<Image> skillImage;
    /// The icon again, faint, behind it.
    Ref<Image> skillBackground;
    float cooldown = 0.0f;       ///< seconds left; at or below 0 the skill is ready
    float skillCooldown = 0.0f;  ///< the full cooldown at the dragon's level
    bool refreshed = false;      ///< the ready pop has played for this readiness
    const KV_Skill* skill = nullptr;
    Color fullColor{1.0f};
    Color quarterColor{1.0f, 1.0f, 1.0f, 0.25f};
    float primaryValue = 0.0f, secondaryValue = 0.0f;
    Ref<KV_UIManager> UIManager;
    Ref<KV_PowerUpManager> powerUpManager;
    Ref<KV_DragonController> dragonController;
    int32_t auxCounter = 0;  ///< ready pops so far; the first is silent

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The current dragon's skill, its icon in the theme's accent colour, and its numbers.
    void Refresh();
    /// The press: feedback, then (when ready and the dragon lives) the skill fires and cools down.
    void ActivateSkill();
    bool ready() const { return cooldown <= 0.0f; }

private:
    void ApplySkill(int32_t id);
    /// Tweens the dragon's horizontal velocity to `to` over `duration` s.
    void TweenVelocity(float to, float duration, std::function<void()> onStart, std::function<void()> onComplete);
    void TintIcon(Color color);
    bool KeyPressed() const;
    uint64_t listener_ = 0;
};
