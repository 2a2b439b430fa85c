#pragma once
// One nest stand of the ring: shows its nest's state (locked, empty, an egg incubating with its
// countdown and growing cracks, a ready egg), plays the egg's idle moves, and shows or hides its
// watch-a-video button. Three stands exist; the nest screen moves them round as the ring turns.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class BoxCollider2D;
class Button;
class KV_DragAndRotateSlowDown;
class KV_Egg;
class KV_EggAnimator;
class KV_Nest;
class Material;
class MeshRenderer;
class SpriteRenderer;
class Text;

class KV_NestSlot : public Component {
public:
    static constexpr const char* kBreakingLevel = "BreakingLevel";
    static constexpr float kMaxBreakingLevel = 0.35f;

    KV_Nest* nest = nullptr;  ///< the nest shown (one of the screen's ten), or none
    Ref<MeshRenderer> meshRenderer;
    Ref<BoxCollider2D> boxCollider;
    Ref<Text> eggTimeTMP;
    Ref<KV_EggAnimator> eggAnimator;
    Ref<SpriteRenderer> nestBackground;
    Ref<SpriteRenderer> lockIcon;  ///< shown over a locked nest
    std::string nestUnlockedSprite, nestLockedSprite;
    Vector3 initialScale{2.3f, 2.3f, 2.3f};  ///< the egg's size on the stand, world units
    Ref<Button> adButton;
    Ref<KV_DragAndRotateSlowDown> spin;

    void Start() override;

    /// Shows the nest's state on the stand.
    void UpdateSlotData();
    /// The video button grows in and rocks, when the nest holds an egg still incubating.
    void ShowAdButton();
    void HideAdButton();
    /// One idle move chosen by the crack level, then the next one 1.5 to 5 s later.
    void PlayEggAnimations();
    /// The egg's full size on this stand: initialScale times the egg type's own scale.
    Vector3 EggScale(const KV_Egg& egg) const;

    /// "1 H 2 M 5 S", with the unit letters dimmed by rich-text tags.
    static std::string SecondsToHMS(float seconds);
    /// 0 at the start of incubation to 0.35 when ready.
    static float CalculateBreakingLevel(int totalSeconds, int remainingSeconds);

private:
    /// The caption's text, its font shrunk as far as needed to fit on one line.
    void SetCaption(const std::string& text);

    std::shared_ptr<Material> material_;
    int captionFontSize_ = 0;
    int materialEggID_ = 0;
};
