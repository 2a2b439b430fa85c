#pragma once
// One card of the quest screen: the quest's picture, text and progress bar; once the bar has grown
// to a reached objective the card flips to its collect panel, and collecting folds it into the
// collected panel and pays the crowns.

#include <optional>

#include "meta/KV_ActiveQuest.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class KV_Quest;
class KV_QuestsManager;
class Text;

class KV_ActiveQuestDisplay : public Component {
public:
    /// The colour of the card's texts, fill and pictures.
    static constexpr Color kAccent{1.0f, 0.9529412f, 0.8901961f, 1.0f};

    /// A copy of the save record's entry this card shows (none: collected). The live entry is
    /// found again by its quest id, so a redraw of the list never leaves the card pointing nowhere.
    std::optional<KV_ActiveQuest> activeQuest;
    const KV_Quest* quest = nullptr;
    Ref<KV_QuestsManager> questsManager;
    Ref<GameObject> questPanel, collectPanel, collectedPanel;
    Ref<Image> questImage, progressFill, crownsImage, roundedBackground;
    Ref<Text> descriptionTMP, maskedProgressTMP, unmaskedProgressTMP, crownsTMP;
    Ref<Button> collectButton;
    Ref<Text> collectCrownsTMP, collectRewardsTMP, questCompletedTMP;
    /// Clips maskedProgressTMP to the filled part of the bar: its width follows the fill.
    Ref<RectTransform> progressMask;
    float progressBarWidth = 0;
    Ref<Image> overlay;
    Ref<CanvasGroup> fade;
    bool collectButtonPressed = false;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};

    void OnDisable() override;

    /// Fills the card from `quest` (or shows it collected) and starts its bar.
    void Show(std::optional<KV_ActiveQuest> quest);
    /// Hidden and cleared (the screen refills the cards).
    void Hide();
    /// The collect button: pays the quest once.
    void CollectButtonPressed();

private:
    void ShowCollected(bool unfold);
    /// The quest panel folds away and the collect panel unfolds (a reached objective).
    void Flip();
    void SetProgressTexts(int32_t progress, int32_t objective);
    void SetFill(float amount);
};
