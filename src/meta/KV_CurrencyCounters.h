#pragma once
// The crowns counter of the meta screens: a crown and the player's balance on a panel whose width
// follows the number. The number counts up to the balance and, with the crown, pulses between two
// colours. Its button only gives the press feedback; screens add their own action to it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

class Image;
class RectTransform;
class Text;

class KV_CurrencyCounters : public Component {
public:
    /// Canvas pixels one character of the number takes, the widest box and the crown's room.
    static constexpr float kCharacterWidth = 60, kMaxNumberWidth = 360, kIconRoom = 128, kHeight = 128;

    Ref<RectTransform> crownsCounterPanel;
    Ref<Text> crownsTMP;
    Ref<Image> crownsIcon;
    Ref<Button> crownsCounterButton;
    Color primaryColor{1, 1, 1, 1};
    Color secondaryColor{1, 1, 1, 1};
    bool isInteractable = true;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};

    void OnEnable() override;
    void OnDisable() override;
    /// Catches balance changes nobody announced, so the number never stays stale.
    void Update() override;

    /// Accent colours, the button usable when `isInteractable`, and a fresh count.
    void Show();
    /// The balance at once; the button no longer usable.
    void Hide();
    /// Lays the panel out for the balance and counts up to it from 0 in 1 s.
    void UpdateCurrenciesCounters();
    /// The same, counting from the number shown now (after a purchase or a reward).
    void UpdateCurrenciesCountersAfterTransaction();

    /// {number box, panel} widths for a number of `characters`: 60 each and the crown's 128, at
    /// most 360 and 488.
    static Vector2 Widths(size_t characters);

private:
    void CountUp(int from, float seconds);
    void Pulse();
    static int Balance();

    Button::Token token_ = 0;
    Tween count_, textPulse_, iconPulse_;
    int shownBalance_ = 0;  ///< the balance the last count went to
};
