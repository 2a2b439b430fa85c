/*
 * Runs a dragon browser on three reused slots and one camera. Choosing a type fills the list and
 * rebuilds the ring around the dragon in play, or the first of the list. A swipe slides the camera
 * by one slot; when the slide ends, the slot left behind jumps to the far side, the camera follows
 * the new centre and the panels refresh from it. swiping_ blocks new swipes and drags during the
 * slide, and canDrag does so while the popup awaits an answer. Start sets the accent colour before
 * the first FilterButton call, which already paints with it.
 */
#include "collection/KV_DragonSelectionManager.h"

#include <algorithm>
#include <cmath>

#include "collection/KV_DragonInfoText.h"
#include "collection/KV_DragonSelectionSlot.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonManager.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_Theme.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_LocalizedText.h"

namespace {

const std::string kPopupTag = "<b><color=green>GOTOSHOP POPUP ► </color></b>";
constexpr float kFaint = 50.0f / 255.0f;
constexpr float kHalf = 100.0f / 255.0f;
constexpr float kSwipeSeconds = 0.35f;
// The ring is swiped on the band of the canvas the dragons fly in (canvas y, down).
constexpr float kRingTop = 420.0f, kRingBottom = 1160.0f;

void Selection() { PlayHaptic(Haptic::Selection); }

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// The helpers from here on accept unset references, so a widget that is not wired up is skipped.
void Tint(const Ref<Text>& t, Color c) {
    if (t) t->color = c;
}

void Tint(const Ref<Image>& i, Color c) {
    if (i) i->color = c;
}

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

std::string KV_DragonSelectionManager::IntToRomanNumbers(int number) {
    return KV_DragonInfoText::IntToRomanNumbers(number);
}

// The switch has no default, so a compiler can warn when a new type lacks a case; the return after
// it covers values outside the enum.
const char* KV_DragonSelectionManager::TypeKey(DragonType type) {
    switch (type) {
        case DragonType::Western:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_WESTERN";
        case DragonType::Leviathan:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_LEVIATHANS";
        case DragonType::Feathered:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_FEATHERED";
        case DragonType::Eastern:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_EASTERN";
        case DragonType::Mountain:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_MOUNTAIN";
        case DragonType::Fairy:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_FAIRY";
        case DragonType::Cosmic:
            return "S_DRAGON_SELECTION.DRAGON_TYPE_COSMIC";
    }
    return "S_DRAGON_SELECTION.DRAGON_TYPE_WESTERN";
}

// Rarity 0 and values not listed fall back to the common label.
const char* KV_DragonSelectionManager::RarityKey(int rarity) {
    switch (rarity) {
        case 1:
            return "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_UNCOMMON";
        case 2:
            return "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_RARE";
        case 3:
            return "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_EPIC";
        case 4:
            return "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_LEGENDARY";
        case 5:
            return "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_MYTHIC";
        default:
            return "S_DRAGON_SELECTION.DRAGON_STATS_RARITY_COMMON";
    }
}

// Types 4 and 5 share one label; 0 and unlisted values read as the tap control.
const char* KV_DragonSelectionManager::ControlKey(int controlType) {
    switch (controlType) {
        case 1:
            return "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_RTAP";
        case 2:
            return "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_HOLD";
        case 3:
            return "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_RHOLD";
        case 4:
        case 5:
            return "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_FOLLOW";
        default:
            return "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL_TAP";
    }
}

// Speeds of 2 to 6 map to fills of 0 to 1, so 4 gives (4 - 2) * 0.25 = 0.5. Values outside that
// range give fills below 0 or above 1, which FillBar clamps.
float KV_DragonSelectionManager::SpeedFill(const KV_Dragon& d) { return (d.horizontalSpeed - 2.0f) * 0.25f; }
float KV_DragonSelectionManager::ForceFill(const KV_Dragon& d) { return (d.verticalSpeed - 2.0f) * 0.25f; }
// A gravity of 19.6 fills the bar and 9.8 fills half of it.
float KV_DragonSelectionManager::WeightFill(const KV_Dragon& d) { return d.gravity / 19.6f; }

// The info panels and the lit dot take their dragon from here, so the order of dragonSlots must be
// right before they are refreshed.
const KV_Dragon* KV_DragonSelectionManager::centreDragon() const {
    return dragonSlots[1] ? dragonSlots[1]->dragon : nullptr;
}

// Returns -1 for a dragon of another type or for none. FilterButton turns that into the first
// dragon, and UpdateSlotIndicator then lights no dot.
int KV_DragonSelectionManager::IndexOf(const KV_Dragon* dragon) const {
    auto it = std::find(dragons.begin(), dragons.end(), dragon);
    return it == dragons.end() ? -1 : int(it - dragons.begin());
}

// ---- showing and hiding ----------------------------------------------------------------------------

void KV_DragonSelectionManager::OnEnable() {
    // Tokens are stored without their button. Unset buttons add none, so OnDisable has to walk the
    // buttons in this same order and skip the same ones.
    auto connect = [this](const Ref<Button>& button, std::function<void()> call) {
        if (button) tokens_.push_back(button->AddListener(std::move(call)));
    };
    connect(backButton, [this] { BackButtonPressed(); });
    connect(dragonButton, [this] { DragonButtonPressed(); });
    connect(infoPanelButton, [this] { InfoPanelButtonPressed(); });
    // Button t selects the enum value t, so the buttons must be wired in enum order. t is captured
    // by value, as each listener needs its own number.
    for (int t = 0; t < kTypes; ++t) connect(filterButtons[size_t(t)], [this, t] { FilterButton(DragonType(t)); });
}

void KV_DragonSelectionManager::OnDisable() {
    // This order repeats that of OnEnable: back, dragon, info, then the filters. A new button has
    // to be added at the same place in both, or tokens would be handed to the wrong buttons.
    std::vector<Ref<Button>> buttons{backButton, dragonButton, infoPanelButton};
    buttons.insert(buttons.end(), filterButtons.begin(), filterButtons.end());
    size_t token = 0;
    for (const Ref<Button>& button : buttons) {
        if (!button) continue;
        if (token < tokens_.size()) button->RemoveListener(tokens_[token]);
        // Counts only buttons that are set, which keeps it in step with tokens_.
        ++token;
    }
    tokens_.clear();
}

void KV_DragonSelectionManager::Start() {
    const KV_GameMode* mode = KV_GameMode::instance;
    // Without a game mode or a theme the accent is white. Its alpha is then forced to 1, because
    // the fainter shades are made from it by replacing alpha alone.
    accentColor = mode && mode->currentTheme ? mode->currentTheme->UIAccentColor : Color(1.0f);
    accentColor.a = 1.0f;
    selectedColor = WithAlpha(accentColor, kFaint);
    selectedIconColor = accentColor;
    ApplyAccent();
    SetupCollection();
    const KV_Dragon* current = mode ? mode->currentDragon : nullptr;
    // Opens on the type of the dragon in play, so that FilterButton can centre that very dragon.
    FilterButton(current ? current->type : DragonType::Western);
}

void KV_DragonSelectionManager::ApplyAccent() {
    for (const Ref<Text>* t : {&dragonCollectionTMP, &dragonTypeTMP, &skillNameTMP, &skillDescriptionTMP,
                               &descriptionTMP, &rarityTMP, &controlTypeTMP})
        Tint(*t, accentColor);
    if (backButton)
        if (Image* image = backButton->GetComponent<Image>()) image->color = accentColor;
    for (const Ref<Image>& icon : infoPanelIcons) Tint(icon, accentColor);
    Tint(skillIconImage, Color(1.0f));  // the icon keeps its own colours; its ring takes the accent
    for (const Ref<Image>& star : starImages) Tint(star, WithAlpha(accentColor, kFaint));
    for (const Ref<Text>* t : {&rarityTitleTMP, &controlTypeTitleTMP, &speedTMP, &forceTMP, &weightTMP})
        Tint(*t, WithAlpha(accentColor, kHalf));
    for (const Ref<Image>* bar : {&speedBar, &forceBar, &weightBar}) Tint(*bar, accentColor);
    for (const Ref<Image>* track : {&speedTrack, &forceTrack, &weightTrack})
        Tint(*track, WithAlpha(accentColor, kHalf));
    Tint(lockIcon, WithAlpha(accentColor, kHalf));
}

void KV_DragonSelectionManager::SetupCollection() {
    int owned = 0, all = 0;
    if (const KV_DragonManager* registry = KV_DragonManager::instance)
        for (const KV_Dragon* d : registry->dragons) {
            ++all;
            if (d && KV_DragonManager::IsUnlocked(*d)) ++owned;
        }
    const std::string counts = std::to_string(owned) + "/" + std::to_string(all);
    if (dragonCollectionTMP)
        KV_LocalizedText::Set(*dragonCollectionTMP, [counts] {
            return Localization::Translate("S_DRAGON_SELECTION.COLLECTION") + "\n" + counts;
        });
}

// ---- type filter and the ring ------------------------------------------------------------------------

void KV_DragonSelectionManager::FilterButton(DragonType type) {
    const size_t chosen = size_t(type);
    for (size_t t = 0; t < size_t(kTypes); ++t) {
        Tint(filterBackgrounds[t], t == chosen ? selectedColor : deselectedColor);
        Tint(filterIcons[t], t == chosen ? Color(1.0f) : Color(1, 1, 1, 0.45f));
    }
    if (chosen < filterButtons.size() && filterButtons[chosen])
        ButtonClickAnimation(filterButtons[chosen]->transform(), false);
    if (Ref<Text> label = dragonTypeTMP) {
        KV_LocalizedText::Set(*label, TypeKey(type));
        // An earlier fade is stopped first; after two quick filter presses, two tweens would
        // otherwise write the same alpha.
        TweenManager::Get().Kill(*label);
        label->color.a = 0;
        Tween::Value(0.0f, 1.0f, 1.0f, [label](float a) {
            if (label) label->color.a = a;
        }).SetTarget(*label);
    }
    dragons =
        KV_DragonManager::instance ? KV_DragonManager::instance->GetDragons(type) : std::vector<const KV_Dragon*>{};
    const KV_Dragon* current = KV_GameMode::instance ? KV_GameMode::instance->currentDragon : nullptr;
    // IndexOf gives -1 when the dragon in play is of another type, and max turns that into 0, the
    // first dragon.
    ShowRing(std::max(IndexOf(current), 0));
    // Read after ShowRing, which has put followOffset.x back to 0. Read earlier, it could store a
    // half-finished swipe as the home position that drags and swipes are measured from.
    if (virtualCamera) slotLocation = virtualCamera->followOffset;
    for (const Ref<Image>& dot : slotIndicators)
        if (dot) dot->gameObject().SetActive(false);
    UpdateSlotIndicator();
    UpdateInfoPanel();
    UpdateSkillInfo();
    UpdateStatsInfo();
    UpdateDescriptionInfo();
}

// Rebuilds the whole ring around list index i without any slide. With an empty list it returns at
// once and leaves the slots and the camera untouched.
void KV_DragonSelectionManager::ShowRing(int i) {
    if (dragons.empty()) return;
    const int n = int(dragons.size());
    i = std::clamp(i, 0, n - 1);
    dragonIndex = i;
    // Neighbours wrap round, and adding n keeps the left one from going negative: with n = 5 and i
    // = 0 the slots show 4, 0 and 1. With two dragons both sides show the same one, and with a
    // single dragon all three slots show it.
    const int shown[3] = {(i - 1 + n) % n, i, (i + 1) % n};
    // Each swipe moves the centre 10 units along the ring, so the rebuild starts from where the
    // centre slot is now, not from 0. A centre at 20 puts the slots at 10, 20 and 30.
    const float centreX = dragonSlots[1] ? dragonSlots[1]->transform().localPosition.x : 0.0f;
    TweenManager::Get().Kill("SelectionSwipe");
    // Otherwise swiping_ is cleared only when the slide completes. Cleared here as well, it cannot
    // stay set and block input after the slide is stopped.
    swiping_ = false;
    for (size_t s = 0; s < 3; ++s) {
        KV_DragonSelectionSlot* slot = dragonSlots[s].Get();
        if (!slot) continue;
        slot->transform().localPosition = Vector3(centreX + (float(s) - 1.0f) * kSlotSpacing, 0, 0);
        slot->dragon = dragons[size_t(shown[s])];
        // One label serves all three slots, so only the centre slot may hold it.
        slot->dragonNameTMP = s == 1 ? dragonNameTMP : Ref<Text>();
        slot->UpdateSlotData();
    }
    if (virtualCamera && dragonSlots[1]) {
        virtualCamera->follow = &dragonSlots[1]->gameObject();
        virtualCamera->followOffset.x = 0;
        virtualCamera->SnapToFollow();
    }
}

// Shifts the camera against the finger, so the dragons seem to move with it. With the default
// sensibility, a finger going from 600 to 400 adds 0.0025 * 200 = 0.5 units to the home offset.
void KV_DragonSelectionManager::OnDrag(float pressX, float currentX) {
    if (!canDrag || swiping_ || !virtualCamera) return;
    virtualCamera->followOffset.x = slotLocation.x + sensibility * (pressX - currentX);
}

void KV_DragonSelectionManager::OnEndDrag(float pressX, float releaseX) {
    if (!canDrag || swiping_ || !virtualCamera) return;
    const float d = sensibility * (pressX - releaseX);
    // With the default settings, a press at 800 released at 300 gives 1.25, which passes the
    // threshold of 1 and brings in the right dragon. A release at 600 gives 0.5, and the camera
    // glides back home.
    if (std::abs(d) >= percentThreshold) {
        Complete(d > 0 ? 1 : -1);
        return;
    }
    Ref<Camera> cam = virtualCamera;
    const float home = slotLocation.x;
    Tween::Value(cam->followOffset.x, home, kSwipeSeconds,
                 [cam](float x) {
                     if (cam) cam->followOffset.x = x;
                 })
        .SetId("SelectionSwipe")
        .SetTarget(*cam);
}

void KV_DragonSelectionManager::Swipe(int direction) {
    if (!canDrag || swiping_ || dragons.empty()) return;
    Complete(direction > 0 ? 1 : -1);
}

// Starts from the camera's present offset, so a drag carries on smoothly into the slide, and ends
// exactly one slot from home. The ring itself is rearranged only in the completion callback.
void KV_DragonSelectionManager::Complete(int direction) {
    Ref<Camera> cam = virtualCamera;
    // Must come before swiping_ is set: without a camera no tween would run to clear the flag
    // again.
    if (!cam) return;
    swiping_ = true;
    Tween::Value(cam->followOffset.x, slotLocation.x + kSlotSpacing * float(direction), kSwipeSeconds,
                 [cam](float x) {
                     if (cam) cam->followOffset.x = x;
                 })
        .SetId("SelectionSwipe")
        .SetTarget(*cam)
        .OnComplete([this, direction] {
            // Cleared before the ring is rearranged, so input is open again by the time the new
            // centre is on show.
            swiping_ = false;
            if (direction > 0)
                SwipeRightCompleted();
            else
                SwipeLeftCompleted();
        });
}

// Reuses the left slot as the new right one. With five dragons and slots showing 3, 4 and 0, the
// left slot gets dragon 1 and the order becomes 4, 0, 1. SwipeLeftCompleted mirrors this.
void KV_DragonSelectionManager::SwipeRightCompleted() {
    if (dragons.empty() || !dragonSlots[0] || !dragonSlots[1] || !dragonSlots[2]) return;
    const int n = int(dragons.size());
    // The new dragon is the one after the right slot's, wrapping from the last index to 0.
    const int k = (IndexOf(dragonSlots[2]->dragon) + 1) % n;
    KV_DragonSelectionSlot& moved = *dragonSlots[0];
    moved.transform().localPosition = Vector3(dragonSlots[2]->transform().localPosition.x + kSlotSpacing, 0, 0);
    // Follows the move, so that the trail is not drawn across the 30 units the slot has just
    // jumped.
    moved.ClearTail();
    moved.dragon = dragons[size_t(k)];
    moved.dragonNameTMP = Ref<Text>();
    moved.UpdateSlotData();
    // Only the order of the references changes here; the other two slots keep their positions and
    // dragons.
    dragonSlots = {dragonSlots[1], dragonSlots[2], &moved};
    dragonIndex = k;
    AfterSwipe();
}

void KV_DragonSelectionManager::SwipeLeftCompleted() {
    if (dragons.empty() || !dragonSlots[0] || !dragonSlots[1] || !dragonSlots[2]) return;
    const int n = int(dragons.size());
    // Adding n before the modulo keeps the index from going negative: from index 0 with n = 5 it
    // becomes 4.
    const int k = (IndexOf(dragonSlots[0]->dragon) - 1 + n) % n;
    KV_DragonSelectionSlot& moved = *dragonSlots[2];
    moved.transform().localPosition = Vector3(dragonSlots[0]->transform().localPosition.x - kSlotSpacing, 0, 0);
    moved.ClearTail();
    moved.dragon = dragons[size_t(k)];
    moved.dragonNameTMP = Ref<Text>();
    moved.UpdateSlotData();
    dragonSlots = {&moved, dragonSlots[0], dragonSlots[1]};
    dragonIndex = k;
    AfterSwipe();
}

// Both callers have checked that all three slots are set, and both have reordered them first, so
// index 1 is already the new centre.
void KV_DragonSelectionManager::AfterSwipe() {
    for (size_t s = 0; s < 3; ++s) dragonSlots[s]->dragonNameTMP = s == 1 ? dragonNameTMP : Ref<Text>();
    dragonSlots[1]->UpdateName();
    // The slide ended one slot away from the old centre. Following the new centre at the home
    // offset is the same place, so the view does not jump: old centre + 10 + home equals new
    // centre + home.
    if (virtualCamera) {
        virtualCamera->follow = &dragonSlots[1]->gameObject();
        virtualCamera->followOffset.x = slotLocation.x;
        virtualCamera->SnapToFollow();
    }
    UpdateSlotIndicator();
    UpdateInfoPanel();
    UpdateSkillInfo();
    UpdateStatsInfo();
    UpdateDescriptionInfo();
    PlaySound(Sound::Click);
    Selection();
}

// ---- dots and panels ---------------------------------------------------------------------------------

void KV_DragonSelectionManager::UpdateSlotIndicator() {
    const int c = IndexOf(centreDragon());
    for (size_t j = 0; j < slotIndicators.size(); ++j) {
        Ref<Image> dot = slotIndicators[j];
        if (!dot) continue;
        // Dots beyond the list are hidden: with 8 dots and 5 dragons, dots 5 to 7 go off. Dragons
        // beyond the last dot simply have none.
        dot->gameObject().SetActive(j < dragons.size());
        if (j >= dragons.size()) continue;
        // Finishes a running pop first, or it would go on writing over the scale set below.
        TweenManager::Get().Complete(dot->transform());
        if (int(j) == c) {
            dot->color = WithAlpha(accentColor, 1.0f);
            dot->transform().localScale = Vector3(1.0f);
            TransformTween::Scale(dot->transform(), 1.4f, 1.0f).SetEase(Ease::OutElastic);
        } else {
            dot->color = KV_DragonManager::IsUnlocked(*dragons[j]) ? deselectedColor : deselectedLockedColor;
            dot->transform().localScale = Vector3(1.0f);
        }
    }
}

void KV_DragonSelectionManager::LightPanelIcon(int panel) {
    for (int i = 0; i < 3; ++i) Tint(infoPanelIcons[size_t(i)], WithAlpha(accentColor, i == panel ? 1.0f : kHalf));
}

GameObject* KV_DragonSelectionManager::ShownPanel() const {
    for (const Ref<GameObject>* panel : {&skillPanel, &statsPanel, &descriptionPanel})
        if (Shown(*panel)) return panel->Get();
    return nullptr;
}

// Remembers which panel was open in previousPanel and closes it, then opens either that panel or
// the locked one. Because a locked dragon leaves previousPanel alone, swiping past one and on to
// an owned dragon brings the same panel back.
void KV_DragonSelectionManager::UpdateInfoPanel() {
    const Ref<GameObject>* panels[3] = {&skillPanel, &statsPanel, &descriptionPanel};
    for (int p = 0; p < 3; ++p)
        if (Shown(*panels[p])) {
            previousPanel = p;
            SetShown(*panels[p], false);
        }
    const KV_Dragon* dragon = centreDragon();
    if (dragon && KV_DragonManager::IsUnlocked(*dragon)) {
        SetShown(lockedPanel, false);
        if (GameObject* shown = panels[previousPanel]->Get()) {
            shown->SetActive(true);
            // A panel that was turned away by InfoPanelButtonPressed is left with a y scale of 0,
            // so its full size is restored when it is shown.
            shown->transform.localScale = Vector3(1.0f);
        }
        LightPanelIcon(previousPanel);
        return;
    }
    SetShown(lockedPanel, true);
    if (lockIcon) {
        lockIcon->transform().localScale = Vector3(0.0f);
        TransformTween::Scale(lockIcon->transform(), 1.0f, 1.0f).SetEase(Ease::OutElastic);
    }
}

void KV_DragonSelectionManager::UpdateSkillInfo() {
    const KV_Dragon* dragon = centreDragon();
    const KV_SaveData* save = CurrentSave();
    // The shard count serves as the skill level: it picks the numeral, the description values and
    // the cooldown, and lights that many stars. Without a dragon or a save it is 0.
    const int L = dragon && save ? save->GetDragonShards(dragon->id) : 0;
    if (dragon && dragon->skill) {
        const KV_Skill& skill = *dragon->skill;
        if (skillNameTMP)
            KV_LocalizedText::Set(*skillNameTMP, [&skill, L] { return KV_DragonInfoText::SkillTitle(skill, L); });
        if (skillDescriptionTMP)
            KV_LocalizedText::Set(*skillDescriptionTMP,
                                  [&skill, L] { return KV_DragonInfoText::SkillDescription(skill, L); });
        if (skillIconImage) skillIconImage->sprite = skill.icon.path;
        SetShown(cooldownIndicator, skill.isActive);
        // The cooldown is rounded to whole seconds, so 4.6 reads "5s".
        if (cooldownTMP) cooldownTMP->text = std::to_string(Random::RoundToInt(skill.GetSkillCooldownValue(L))) + "s";
    }
    Tint(cooldownTMP, accentColor);
    Tint(cooldownFilled, accentColor);
    Tint(cooldownUnfilled, WithAlpha(accentColor, kFaint));
    for (int j = 0; j < kStars; ++j) {
        Ref<Image> star = starImages[size_t(j)];
        if (!star) continue;
        // The fade is keyed to the image and the pop to its transform, so both have to be finished
        // before the star is reset. A late tween could otherwise light a star the new dragon has
        // not earned.
        TweenManager::Get().Complete(*star);
        TweenManager::Get().Complete(star->transform());
        star->color = WithAlpha(accentColor, kFaint);
        star->transform().localScale = Vector3(1.0f);
        // Stars from index L on stay faint. The lit ones come in one after another: at L = 3 they
        // start growing after 0.05, 0.1 and 0.15 s and brightening after 0.1, 0.2 and 0.3 s.
        if (j >= L) continue;
        star->transform().localScale = Vector3(0.0f);
        Tween::Value(0.25f, 1.0f, 0.15f,
                     [star](float a) {
                         if (star) star->color.a = a;
                     })
            .SetDelay(float(j + 1) * 0.1f)
            .SetTarget(*star);
        TransformTween::Scale(star->transform(), 1.0f, 1.0f).SetEase(Ease::OutBack).SetDelay(float(j + 1) * 0.05f);
    }
}

void KV_DragonSelectionManager::FillBar(const Ref<Image>& bar, float fill) {
    if (!bar) return;
    // Completing the old tween first means the new one starts from the fill the bar was heading
    // for, and only one tween drives the bar.
    TweenManager::Get().Complete(*bar);
    Ref<Image> target = bar;
    Tween::Value(bar->fillAmount(), std::clamp(fill, 0.0f, 1.0f), 1.0f,
                 [target](float f) {
                     if (target) target->SetFillAmount(f);
                 })
        .SetEase(Ease::OutElastic)
        .SetTarget(*bar);
}

void KV_DragonSelectionManager::UpdateStatsInfo() {
    const KV_Dragon* dragon = centreDragon();
    if (!dragon) return;
    if (rarityTMP) KV_LocalizedText::Set(*rarityTMP, RarityKey(int(dragon->rarity)));
    if (controlTypeTMP) KV_LocalizedText::Set(*controlTypeTMP, ControlKey(int(dragon->controlType)));
    if (rarityTitleTMP) KV_LocalizedText::Set(*rarityTitleTMP, "S_DRAGON_SELECTION.DRAGON_STATS_RARITY");
    if (controlTypeTitleTMP) KV_LocalizedText::Set(*controlTypeTitleTMP, "S_DRAGON_SELECTION.DRAGON_STATS_CONTROL");
    if (speedTMP) KV_LocalizedText::Set(*speedTMP, "S_DRAGON_SELECTION.DRAGON_STATS_BARS_SPEED");
    if (forceTMP) KV_LocalizedText::Set(*forceTMP, "S_DRAGON_SELECTION.DRAGON_STATS_BARS_FORCE");
    if (weightTMP) KV_LocalizedText::Set(*weightTMP, "S_DRAGON_SELECTION.DRAGON_STATS_BARS_WEIGHT");
    FillBar(speedBar, SpeedFill(*dragon));
    FillBar(forceBar, ForceFill(*dragon));
    FillBar(weightBar, WeightFill(*dragon));
}

void KV_DragonSelectionManager::UpdateDescriptionInfo() {
    const KV_Dragon* dragon = centreDragon();
    if (!dragon || !descriptionTMP) return;
    if (dragon->localizedDescription.empty()) {
        // The label may still be bound to an earlier dragon's localized text, so it is released
        // before plain text is written into it.
        KV_LocalizedText::Release(*descriptionTMP);
        descriptionTMP->text = dragon->description;
    } else {
        KV_LocalizedText::Set(*descriptionTMP, dragon->localizedDescription.term);
    }
}

// ---- buttons ---------------------------------------------------------------------------------------

void KV_DragonSelectionManager::ButtonClickAnimation(Transform& button, bool isBack) {
    KV_ButtonFeedback::Play(button, isBack, scalePunch);
}

void KV_DragonSelectionManager::InfoPanelButtonPressed() {
    Ref<Button> info = infoPanelButton;
    // Switched off so that a second press cannot start another turn while one is running. The
    // exits for a locked dragon and for no open panel switch it on again at once; a turn does so
    // when the next panel has opened.
    if (info) info->interactable = false;
    PlaySound(Sound::Click);
    Selection();
    // The flag lets the popup be raised once until GoToShop or DontGoToShop clears it, and swiping
    // stays off for that time.
    if (Shown(lockedPanel) && !lockedPanelButtonPressed) {
        lockedPanelButtonPressed = true;
        canDrag = false;
        if (popup) popup->Show();
        if (lockIcon) {
            lockIcon->transform().localScale = Vector3(0.0f);
            TransformTween::Scale(lockIcon->transform(), 1.0f, 1.0f).SetEase(Ease::OutElastic);
        }
        if (info) info->interactable = true;
    }
    GameObject* shown = ShownPanel();
    // With a locked dragon none of the three panels is active, so the press ends here.
    if (!shown) {
        if (info) info->interactable = true;
        return;
    }
    Ref<GameObject> panels[3] = {skillPanel, statsPanel, descriptionPanel};
    int current = 0;
    for (int p = 0; p < 3; ++p)
        if (panels[p].Get() == shown) current = p;
    Ref<GameObject> from = panels[current], next = panels[(current + 1) % 3];
    // Set at once and not when the turn ends, so the icon lights with the press. The panels cycle:
    // after 2, the description, comes 0, the skill.
    previousPanel = (current + 1) % 3;
    LightPanelIcon(previousPanel);
    TransformTween::ScaleY(from->transform, 0.0f, 0.35f).SetEase(Ease::InBack).OnComplete([from, next] {
        if (from) from->SetActive(false);
        if (next) {
            next->transform.localScale = Vector3(1.0f, 0.0f, 1.0f);
            next->SetActive(true);
        }
    });
    // The delay equals the closing time, so the next panel unfolds only once the first has folded:
    // 0.35 s each, 0.7 s in all.
    if (next)
        TransformTween::ScaleY(next->transform, 1.0f, 0.35f)
            .SetEase(Ease::OutBack)
            .SetDelay(0.35f)
            .From(Vector3(1.0f, 0.0f, 1.0f))
            .OnComplete([info] {
                if (info) info->interactable = true;
            });
}

void KV_DragonSelectionManager::DragonButtonPressed() {
    PlaySound(Sound::Click);
    Selection();
    if (dragonButton) KV_ButtonFeedback::Punch(dragonButton->transform(), scalePunch);
    // The press is still heard, felt and seen, but a dragon is chosen or the popup raised just
    // once until the flag is cleared.
    if (dragonButtonPressed) return;
    const KV_Dragon* dragon = centreDragon();
    if (dragon && KV_DragonManager::IsUnlocked(*dragon)) {
        dragonButtonPressed = true;
        PlaySound(Sound::Success_2);
        PlaySound(Sound::DragonBite);
        // The chosen id has to be in the save before SaveCurrentGame writes it, and both come
        // before the switch to the home screen.
        if (KV_SaveData* save = CurrentSave()) save->currentDragonID = dragon->id;
        SaveCurrentGame();
        if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
        return;
    }
    canDrag = false;
    dragonButtonPressed = true;
    if (popup) popup->Show();
}

void KV_DragonSelectionManager::GoToShop() {
    Log(kPopupTag + " Go to shop!");
    // Both popup answers undo what opening it did: the two press flags and the block on swiping.
    lockedPanelButtonPressed = dragonButtonPressed = false;
    canDrag = true;
    if (KV_GameManager::instance) KV_GameManager::instance->Store(false);
}

void KV_DragonSelectionManager::DontGoToShop() {
    Log(kPopupTag + " Dont go to shop...");
    lockedPanelButtonPressed = dragonButtonPressed = false;
    canDrag = true;
}

void KV_DragonSelectionManager::BackButtonPressed() {
    if (backButton) ButtonClickAnimation(backButton->transform(), true);
    // Later presses only play the animation, so Home is asked for once.
    if (backButtonPressed) return;
    backButtonPressed = true;
    if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
}

// ---- finger, mouse and keys --------------------------------------------------------------------------

void KV_DragonSelectionManager::Update() {
    ReadKeys();
    ReadPointer();
    // The centre dragon's name fades as a swipe carries it away.
    if (dragonNameTMP && virtualCamera)
        dragonNameTMP->color.a =
            std::clamp(1.0f - std::abs(virtualCamera->followOffset.x - slotLocation.x) / 3.0f, 0.0f, 1.0f);
}

void KV_DragonSelectionManager::ReadKeys() {
    // Escape answers an open popup with its left option and only otherwise goes back. Going
    // through Click keeps the key on the same path as a press of the button.
    if (Input::GetKeyDown(SDLK_ESCAPE)) {
        if (popup && popup->isShown()) {
            if (popup->leftOptionButton) popup->leftOptionButton->Click();
        } else if (backButton && backButton->IsInteractable()) {
            backButton->Click();
        }
        return;
    }
    if (Input::GetKeyDown(SDLK_RIGHT)) Swipe(1);
    if (Input::GetKeyDown(SDLK_LEFT)) Swipe(-1);
}

void KV_DragonSelectionManager::ReadPointer() {
    const Vector2 at = Input::pointerPosition();
    // A drag can begin only inside the ring's band, off the UI and with no slide running. Once
    // begun, it may leave the band.
    if (Input::GetPointerDown() && canDrag && !swiping_ && !Input::IsPointerOverUI() && at.y >= kRingTop &&
        at.y <= kRingBottom) {
        dragging_ = true;
        pressX_ = at.x;
        // Stops the glide home left by an earlier short drag, which would pull against the finger.
        // A full slide is not cut off here, because swiping_ was checked above.
        TweenManager::Get().Kill("SelectionSwipe");
    }
    if (!dragging_) return;
    // Also ends the drag when the pointer is no longer held, so a release that was not reported
    // cannot leave it running.
    if (Input::GetPointerUp() || !Input::GetPointer()) {
        dragging_ = false;
        OnEndDrag(pressX_, at.x);
        return;
    }
    OnDrag(pressX_, at.x);
}
