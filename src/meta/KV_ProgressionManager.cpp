/*
 * Runs the screen that shows a dragon's score as a scrolling track of reward cards. Start reads
 * the score into currentProgress, and PlaceCards then fills the cards from the progress tree and
 * the save. From there Update works each frame from the scroll value: it sets the fade of the top
 * controls, the rank colours and the portrait's place. CrownsCollected pays out crowns and holds
 * the counter visible, with onTransaction keeping Update off its alpha meanwhile. Leaving goes
 * through BackButtonPressed, by button or Escape.
 */
#include "meta/KV_ProgressionManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "content/KV_Database.h"
#include "dragon/KV_Dragon.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_CrownFlight.h"
#include "meta/KV_CurrencyCounters.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_ProgressionRewardDisplay.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_LocalizedText.h"

namespace {

const Color kWhite{1.0f};
const char* const kUpArrow = "\u25B2";
const char* const kDownArrow = "\u25BC";

Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

}  // namespace

void KV_ProgressionManager::Awake() {
    if (playAndEarnTMP) KV_LocalizedText::Set(*playAndEarnTMP, "S_PROGRESSION.PLAY_AND_EARN");
    for (const Ref<KV_ProgressionRewardDisplay>& card : rewardDisplays)
        if (card) card->progressionManager = this;
}

void KV_ProgressionManager::OnEnable() {
    if (backButton) backButton->AddListener([this] { BackButtonPressed(); });
    if (moreStatsButton) moreStatsButton->AddListener([this] { MoreStatsPressed(); });
    if (lessStatsButton) lessStatsButton->AddListener([this] { MoreStatsPressed(); });
    backButtonPressed = false;
}

void KV_ProgressionManager::OnDisable() {
    // Clears the whole listener list, so listeners that other code added to these three buttons go
    // too.
    if (backButton) backButton->RemoveAllListeners();
    if (moreStatsButton) moreStatsButton->RemoveAllListeners();
    if (lessStatsButton) lessStatsButton->RemoveAllListeners();
}

void KV_ProgressionManager::MoreStatsPressed() {
    if (moreStatsButton) KV_ButtonFeedback::Play(moreStatsButton->transform(), false, scalePunch);
    if (!secondaryStats) return;
    // The panel's own active state decides, so the more and less buttons can share this handler
    // and stay in step with what is shown.
    const bool show = !secondaryStats->activeSelf();
    moreStatsButtonPressed = show;
    if (mainStatMoreIcon) mainStatMoreIcon->text = show ? kUpArrow : kDownArrow;
    secondaryStats->SetActive(show);
    if (!show) return;
    Transform& panel = secondaryStats->transform;
    // A panel closed while unfolding may still have its tween; it is stopped before the height is
    // reset to 0, or two tweens could write the scale.
    TweenManager::Get().Kill(panel);
    panel.localScale = {1.0f, 0.0f, 1.0f};
    TransformTween::ScaleY(panel, 1.0f, 0.35f).SetEase(Ease::OutBack).SetTarget(panel);
}

float KV_ProgressionManager::ScrollValue() const {
    if (scrollbar) return scrollbar->value();
    return scrollRect ? Math::Clamp01(scrollRect->verticalNormalizedPosition()) : 1.0f;
}

std::string KV_ProgressionManager::RankKey(Rank rank) {
    std::string key = "S_PROGRESSION.RANK_";
    // "Gold" gives S_PROGRESSION.RANK_GOLD. The cast is needed because std::toupper is undefined
    // for negative char values.
    for (char c : ToString(rank)) key += char(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

Rank KV_ProgressionManager::CalculateMasteryLevel() const {
    return KV_ProgressTree::CalculateMasteryLevel(currentProgress);
}

void KV_ProgressionManager::Start() {
    if (mainStatMoreIcon)
        mainStatMoreIcon->text = secondaryStats && secondaryStats->activeSelf() ? kUpArrow : kDownArrow;
    // The swing loops without end, so it has the indicator as its target and checks the Ref. It
    // writes only x, which leaves the height PlaceCards sets.
    if (Ref<RectTransform> indicator = currentProgressIndicator) {
        // The marker swings a little sideways for as long as the screen is open.
        Tween::Value(indicatorX, indicatorSwingX, 1.0f,
                     [indicator](float x) {
                         if (indicator) indicator->SetAnchoredPosition({x, indicator->anchoredPosition().y});
                     })
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad)
            .SetTarget(*indicator);
    }
    KV_GameMode* mode = KV_GameMode::instance;
    currentDragon = mode ? mode->currentDragon : nullptr;
    const KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    // A missing dragon, manager or record leaves 0. This must be settled before the rank text and
    // PlaceCards, which both read it.
    currentProgress = 0;
    if (currentDragon && pm)
        if (const KV_DragonPersistence* d = pm->saveData.Dragon(currentDragon->id)) currentProgress = d->score;
    if (dragonPortrait && currentDragon) {
        dragonPortrait->sprite = currentDragon->dragonUp.path;
        dragonPortrait->keys = KeyColours::Of(currentDragon->primaryColor, currentDragon->secondaryColor);
    }
    if (rankTMP) KV_LocalizedText::Set(*rankTMP, RankKey(CalculateMasteryLevel()));
    PlaceCards();

    // With the flag set, the old scroll position is restored; otherwise the bar starts at 0.75 and
    // eases to 1 in a second. BackButtonPressed clears the flag.
    if (mode && mode->shouldUseLatestScrollValue) {
        if (scrollbar) scrollbar->SetValue(mode->latestScrollValue);
    } else if (Ref<Scrollbar> bar = scrollbar) {
        bar->SetValue(0.75f);
        Tween::Value(0.75f, 1.0f, 1.0f,
                     [bar](float v) {
                         if (bar) bar->SetValue(v);
                     })
            .SetEase(Ease::OutQuad)
            .SetTarget(*bar);
    }
}

// Entry i goes to card i up to the end of the shorter list, so 31 entries and 28 cards fill 28. A
// card's upper limit is the next entry's threshold, which is why the entries must ascend; the last
// paired card has no such limit set and its fill amount is left alone.
void KV_ProgressionManager::PlaceCards() {
    if (!progressTree) return;
    const auto& entries = progressTree->TableListWithIndexLabels;
    const int n = int(std::min(entries.size(), rewardDisplays.size()));
    const KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    const int32_t dragonID = currentDragon ? currentDragon->id : 0;
    const auto collectedFlag = [&](int i) { return pm && pm->IsProgressionRewardCollected(dragonID, i); };
    for (int i = 0; i < n; ++i) {
        KV_ProgressionRewardDisplay* card = rewardDisplays[size_t(i)].Get();
        if (!card) continue;
        const KV_ProgressReward& entry = entries[size_t(i)];
        card->dragonType = currentDragon ? currentDragon->type : DragonType::Western;
        card->rewardType = entry.rewardType;
        card->fillBarMinLimit = entry.progress;
        card->quantity = entry.quantity;
        card->rewardIndex = i;
        card->canCollect = currentProgress >= card->fillBarMinLimit;
        card->isCollected = collectedFlag(i);
        if (i + 1 < n) {
            card->fillBarMaxLimit = entries[size_t(i + 1)].progress;
            if (card->fill) {
                const int32_t span = card->fillBarMaxLimit - card->fillBarMinLimit;
                // Score 250 on a card from 200 to 300 gives 0.5. Two equal thresholds make a span
                // of 0, which counts as full rather than dividing by zero.
                const float amount = span > 0 ? float(currentProgress - card->fillBarMinLimit) / float(span) : 1.0f;
                card->fill->SetFillAmount(amount);
                // Each reached card takes the marker from the one before, so it ends on the last
                // reached card that has a fill and a next entry. A score past that card's limit
                // gives more than 1, which the clamp holds at one card height.
                if (currentProgress >= card->fillBarMinLimit && currentProgressIndicator) {
                    currentProgressIndicator->transform().SetParent(&card->transform(), false);
                    currentProgressIndicator->SetAnchoredPosition(
                        {indicatorX, lineTop - Math::Clamp01(amount) * kCardHeight});
                    if (currentProgressTMP) currentProgressTMP->text = std::to_string(currentProgress);
                }
            }
        }
        if (card->progressTMP) card->progressTMP->text = std::to_string(entry.progress);
        if (card->quantityTMP) card->quantityTMP->text = std::to_string(entry.quantity);
        if (card->collected) card->collected->SetActive(card->isCollected);
        if (card->collectedGroup) card->collectedGroup->alpha = card->isCollected ? 0.35f : 1.0f;
        if (card->isCollected && card->progressTowerImage) card->progressTowerImage->color = kWhite;
        card->UpdateDisplay();
    }
}

// Finds the two ranks whose scroll stops enclose v and how far v lies between them. The stops fall
// from normal to master: with stops 0.8 and 0.6, v 0.65 gives 0.25, a quarter of the way to the
// upper one. Above the first stop the result is all Normal, and when no pair fits, all Master. The
// upper > lower test skips equal stops and keeps the divisor above 0.
KV_ProgressionManager::Blend KV_ProgressionManager::BlendAt(float v) const {
    const std::array<float, 7> at{normalScroll,   bronzeScroll,  silverScroll, goldScroll,
                                  platinumScroll, diamondScroll, masterScroll};
    if (v > at[0]) return {0, 0, 1.0f};
    for (int k = 0; k + 1 < 7; ++k) {
        const float upper = at[size_t(k)], lower = at[size_t(k + 1)];
        if (v > lower && v <= upper && upper > lower) return {k + 1, k, (v - lower) / (upper - lower)};
    }
    return {6, 6, 0.0f};
}

Color KV_ProgressionManager::Mix(const RankColors& colors, const Blend& b) const {
    return Lerp(colors[size_t(b.lower)], colors[size_t(b.upper)], b.t);
}

void KV_ProgressionManager::Update() {
    const float v = ScrollValue();
    // The fourth power fades fast: 0.9 gives about 0.66 and 0.5 about 0.06. Negative values are
    // cut to 0 first, since an even power would make them positive.
    const float fade = std::pow(std::max(0.0f, v), 4.0f);
    if (backButtonGroup) backButtonGroup->alpha = fade;
    // During a payout the tween in CrownsCollected owns this alpha.
    if (currencyCountersGroup && !onTransaction) currencyCountersGroup->alpha = fade;
    ApplyRankColors(BlendAt(v));
    if (dragonPortrait && dragonSlot) {
        // The portrait is placed in world space while its slot lives on the canvas, so the slot's
        // centre is converted each frame to keep the two together.
        const Vector2 at =
            CanvasToWorld(Camera::CurrentView(), RectTransform::Of(dragonSlot->gameObject())->canvasRect().center());
        dragonPortrait->transform().localPosition = {at.x, at.y, 0.0f};
    }
    if (Input::GetKeyDown(SDLK_ESCAPE)) BackButtonPressed();
}

// Reads isCollected and the limits anew each frame, so a card collected meanwhile changes its look
// without another PlaceCards.
void KV_ProgressionManager::ApplyRankColors(const Blend& blend) {
    if (screenCamera) screenCamera->backgroundColor = Mix(cameraColors, blend);
    if (background) background->color = Mix(outerColors, blend);
    const Color primary = Mix(primaryRanksColors, blend), secondary = Mix(secondaryRanksColors, blend);
    const size_t n = rewardDisplays.size();
    for (size_t i = 0; i < n; ++i) {
        KV_ProgressionRewardDisplay* card = rewardDisplays[i].Get();
        if (!card) continue;
        for (const Ref<Image>* image : {&card->backgroundImage, &card->backgroundArrow, &card->fillBackground})
            if (*image) (*image)->color = secondary;
        if (card->progressTMP) card->progressTMP->color = secondary;
        // The start entry stays white and skips the reached and collect states below.
        if (i == 0) {
            if (card->progressTowerImage) card->progressTowerImage->color = kWhite;
            if (card->fill) card->fill->color = kWhite;
            continue;
        }
        const bool reached = currentProgress >= card->fillBarMinLimit;
        if (card->progressTowerImage) {
            if (!reached)
                card->progressTowerImage->color = primary;
            else if (card->isCollected)
                card->progressTowerImage->color = kWhite;
            else {
                card->Pulse();
                card->progressTowerImage->color = primary;
                if (card->collectedGroup) card->collectedGroup->alpha = 1.0f;
                if (card->collected) card->collected->SetActive(false);
            }
        }
        if (reached && card->fill) card->fill->color = kWhite;
        if (card->rewardFade) card->rewardFade->alpha = reached ? 1.0f : 0.55f;
        if (card->collectHint) card->collectHint->SetActive(reached && !card->isCollected && card->collectButton);
    }
}

void KV_ProgressionManager::BackButtonPressed() {
    if (backButton) KV_ButtonFeedback::Play(backButton->transform(), true, scalePunch);
    // Feedback plays on each press, but Home is asked for only once until OnEnable clears the
    // flag.
    if (backButtonPressed) return;
    backButtonPressed = true;
    if (KV_GameMode::instance) KV_GameMode::instance->shouldUseLatestScrollValue = false;
    if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
}

// Shows and books a payout. The flight is only for show: RandomCount picks 3 to 5 crowns whether
// 20 or 500 are paid, and nothing flies when either end has no rect. The balance must be raised
// before the counter is told, because the count aims at the balance of that moment.
void KV_ProgressionManager::CrownsCollected(const Transform& from, int32_t crowns) {
    const RectTransform* source = RectTransform::Of(from.gameObject());
    const RectTransform* target = currencyCounters && currencyCounters->crownsIcon
                                      ? RectTransform::Of(currencyCounters->crownsIcon->gameObject())
                                      : nullptr;
    if (source && target)
        KV_CrownFlight::Fly(transform(), source->canvasRect().center(), target->canvasRect().center(),
                            KV_CrownFlight::RandomCount());
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->saveData.AddCrowns(crowns);
    if (currencyCounters) currencyCounters->UpdateCurrenciesCountersAfterTransaction();
    onTransaction = true;
    Ref<CanvasGroup> group = currencyCountersGroup;
    if (!group) {
        onTransaction = false;
        return;
    }
    group->alpha = 1.0f;
    // Ends the fade of an earlier payout, so that two tweens do not write this alpha.
    TweenManager::Get().Kill(*group);
    // Full alpha holds for 2 s, then takes 1 s to fall to the scroll's fade. At scroll 0.5 that
    // fade is 0.0625, and with k at 0.5 the alpha is about 0.53. Ending on the same value Update
    // computes avoids a jump when it takes over.
    Tween::Value(1.0f, 0.0f, 1.0f,
                 [this, group](float k) {
                     // Back to the scroll's fade, whatever the scroll does meanwhile.
                     const float rest = std::pow(std::max(0.0f, ScrollValue()), 4.0f);
                     if (group) group->alpha = rest + (1.0f - rest) * k;
                 })
        .SetDelay(2.0f)
        .SetTarget(*group)
        .OnComplete([this] { onTransaction = false; });
}
