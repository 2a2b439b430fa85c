#pragma once
// The home screen, the hub between runs: six buttons to settings, the nests, dragon selection,
// quests, the store and the dragon's mastery track, badges that count what waits on them (ready
// eggs, completed quests, rewards to collect), and the crowns counter, which also leads to the
// store. Each button acts once until the screen is enabled again; a tap anywhere else starts the run.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class CanvasGroup;
class GameObject;
class Image;
class KV_CurrencyCounters;
class KV_ImageSpriteSwitcher;
class Text;
class Transform;
struct KV_SaveData;

class KV_UIHome : public Component {
public:
    Ref<CanvasGroup> UIHome;
    Ref<Button> settings, eggs, dragons, quests, store, mastery;
    Ref<Image> settingsImage, eggsImage;
    Ref<KV_ImageSpriteSwitcher> eggsBlink;  ///< twitches the eggs button while an egg is ready
    std::string eggsSprite;                 ///< the eggs button while no egg is ready
    std::string eggsBrokenSprite;           ///< the eggs button while an egg is ready to hatch
    Ref<Image> dragonsImage, questsImage, storeImage, masteryImage;
    bool settingsPressed = false, eggsPressed = false, dragonsPressed = false, questsPressed = false,
         storePressed = false, masteryPressed = false;
    Ref<GameObject> eggsNotificationsPanel;
    Ref<Text> eggsNotificationsTMP;
    Ref<GameObject> questsNotificationsPanel;
    Ref<Text> questsNotificationsTMP;
    Ref<GameObject> storeNotificationsPanel;
    Ref<Text> storeNotificationsTMP;
    Ref<GameObject> masteryNotificationsPanel;
    Ref<Text> masteryNotificationsTMP;
    int32_t eggsNotifications = 0;
    int32_t questsNotifications = 0;
    bool storeNotification = true;
    int32_t masteryNotifications = 0;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    Ref<KV_CurrencyCounters> currencyCounters;
    Ref<Button> currencyButton;  ///< the crowns counter's own button
    bool currencyButtonPressed = false;
    Ref<Text> tapToFlyTMP;  ///< the hint that a tap outside the buttons starts the run

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fades in, grows the buttons and pops the badges that have something to show.
    void Show();
    void Hide();
    /// Lets the buttons take taps, or holds them (they still swallow the taps).
    void SetInteractable(bool interactable);

    void SettingsButtonPressed();
    void EggsButtonPressed();
    void DragonsButtonPressed();
    void QuestsButtonPressed();
    void StoreButtonPressed();
    void MasteryButtonPressed();
    /// The store, without the press feedback (the counter gives its own).
    void CurrencyButtonPressed();

    /// Eggs ready to hatch.
    int32_t CalculateEggNotifications() const;
    /// Active quests whose objective is reached.
    int32_t CalculateQuestsNotifications() const;
    /// A free unlocked nest and an egg waiting for one (the eggs badge then shows "!").
    static bool HasFreeNestForAnEgg(const KV_SaveData& save);

    /// The press feedback: "Click", "Selection" and a punch of the button's scale.
    void ButtonClickAnimation(Transform& button, Vector3 punch);

private:
    /// The shared press: feedback (unless `animate` is off), then once only, the screen locked
    /// and `go` asked of the state machine.
    void Press(const Ref<Button>& button, bool& pressed, bool animate, void (*go)());
    void CountBadges();
    void ButtonsGrow(float from, float to, float seconds, float delay, bool growing);

    Button::Token currencyToken_ = 0;
};
