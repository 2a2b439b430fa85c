/*
 * Shows the nests as an endless ring on three stands that are reused as the player swipes, above a
 * grid of the eggs that are not in a nest. The save record is the source: LoadNestsStates clears
 * the nests, LoadEggs points them and the tiles at the save's own entries, and AssignStands hands
 * three nests to the stands. Those pointers last only as long as the save's list stays put, so a
 * check each second reloads everything when it no longer matches. Drags and arrow keys both end in
 * FinishSwipe, which moves the camera first and the stands afterwards.
 */
#include "collection/KV_NestManager.h"

#include <algorithm>
#include <cmath>

#include "collection/KV_DragAndRotateSlowDown.h"
#include "collection/KV_Egg.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_EggItemSlot.h"
#include "collection/KV_NestSlot.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_AdvertisingManager.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_Cues.h"

namespace {

// An egg id the database doesn't know, or a database not yet loaded, sorts as 0. The item itself
// must not be null.
int SortIdOf(const KV_EggItem* item) {
    const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(item->eggID) : nullptr;
    return egg ? egg->sortId : 0;
}

// In C++ the remainder of a negative number is negative, so the count is added before the second
// remainder: with ten nests, -1 gives 9 and 10 gives 0.
int Wrap(int index) { return ((index % KV_SaveData::kNestCount) + KV_SaveData::kNestCount) % KV_SaveData::kNestCount; }

}  // namespace

void KV_NestManager::Awake() {
    if (nests.empty()) {
        if (KV_Database::IsLoaded()) nests = KV_Database::Get().nests;
        // The list is brought to the save's nest count whatever the database held, and ids are set
        // to match the index, which EggsMatchSave and the egg's nestedSlot rely on.
        nests.resize(KV_SaveData::kNestCount);
        for (size_t i = 0; i < nests.size(); ++i) nests[i].id = int32_t(i);
    }
}

void KV_NestManager::Start() {
    started_ = true;
    ConnectButtons();
    // This must come before LoadEggs, because it empties each nest's egg and tile, which LoadEggs
    // then fills.
    LoadNestsStates();
    LoadEggs();
    eggIndex = 0;
    AssignStands();
    if (KV_NestSlot* centre = CentreSlot()) centre->ShowAdButton();
    // The camera's resting offset. Drags are measured from it and each swipe returns to it.
    if (virtualCamera) slotLocation = virtualCamera->followOffset;
    for (const Ref<Image>& dot : slotIndicators)
        if (dot) dot->gameObject().SetActive(false);
    UpdateSlotIndicator();
    InvokeRepeating("ReduceEggsTimers", 1.0f, 1.0f, [this] { ReduceEggsTimers(); });
}

void KV_NestManager::OnEnable() {
    // The scene wires the buttons after the screen is made: the first connection is at Start.
    if (started_) ConnectButtons();
    TakeRewardOwner();
}

void KV_NestManager::OnDisable() {
    DisconnectButtons();
    if (KV_AdvertisingManager* ads = KV_AdvertisingManager::instance)
        ads->ClearRewardOwner(AdRewardType::AccelerateEgg, *this);
}

void KV_NestManager::LoadNestsStates() {
    const KV_SaveData* save = CurrentSave();
    for (size_t i = 0; i < nests.size(); ++i) {
        // Without a save, or with a list too short for this index, the nest counts as locked.
        nests[i].isUnlocked = save && i < save->unlockedNests.size() && save->unlockedNests[i];
        nests[i].eggItem = nullptr;
        nests[i].eggItemSlot = nullptr;
    }
}

void KV_NestManager::LoadEggs() {
    for (const Ref<KV_EggItemSlot>& tile : tiles_)
        if (tile) Object::Destroy(&tile->gameObject());
    tiles_.clear();
    eggItems.clear();
    // These are addresses inside the save's list, not copies. Adding or removing an entry there
    // can leave them dangling.
    if (KV_SaveData* save = CurrentSave())
        for (KV_EggItem& item : save->eggItems) eggItems.push_back(&item);
    // A stable sort keeps eggs with the same sort id in the save's order, so they don't change
    // places between reloads.
    std::stable_sort(eggItems.begin(), eggItems.end(),
                     [](const KV_EggItem* a, const KV_EggItem* b) { return SortIdOf(a) < SortIdOf(b); });
    Log("YOU HAVE THIS MUCH EGG ITEMS: " + std::to_string(eggItems.size()));
    for (KV_EggItem* item : eggItems) {
        if (!gridParent || !eggItemSlotPrefab) break;
        KV_EggItemSlot& tile = eggItemSlotPrefab(gridParent->transform());
        tile.eggItem = item;
        tile.nestManager = this;
        tile.Refresh();
        tiles_.emplace_back(&tile);
        // A nestedSlot outside the nest range means the egg lies in no nest here, and its tile
        // stays in the grid.
        if (item->nestedSlot >= 0 && item->nestedSlot < int(nests.size())) {
            KV_Nest& nest = nests[size_t(item->nestedSlot)];
            nest.eggItem = item;
            nest.eggItemSlot = &tile;
            tile.Hide();
            Log("THERE WAS AT LEAST ONE EGG");
        }
    }
    // The layout counts only active tiles, so it waits until the nested eggs' tiles have been
    // hidden.
    LayoutGrid();
}

void KV_NestManager::LayoutGrid() {
    if (!gridParent) return;
    int index = 0;
    // Turns a running index into a grid cell: if there were 3 columns, index 4 would be row 1,
    // column 1. The anchor is the top centre, so x starts half the grid's width to the left and y
    // grows downwards as a negative number. The index advances only for an object that was placed,
    // which leaves no gaps.
    auto place = [&index](GameObject& go) {
        RectTransform* rt = RectTransform::Of(go);
        if (!rt) return;
        const int row = index / kGridColumns, column = index % kGridColumns;
        const float width = kGridColumns * kTileSize + (kGridColumns - 1) * kTileGap;
        rt->SetAnchor({0.5f, 1.0f});
        rt->SetAnchoredPosition({-width / 2 + kTileSize / 2 + column * (kTileSize + kTileGap),
                                 -kTileGap - kTileHeight / 2 - row * (kTileHeight + kTileGap)});
        ++index;
    };
    for (const Ref<KV_EggItemSlot>& tile : tiles_)
        if (tile && tile->gameObject().activeSelf()) place(tile->gameObject());
    if (moreEggs) {
        moreEggs->transform.SetAsLastSibling();
        place(*moreEggs);
    }
    // Rounds up to whole rows: with 3 columns, 7 tiles need (7 + 2) / 3 = 3 rows. The content
    // height follows, so the last row can be scrolled into view.
    const int rows = (index + kGridColumns - 1) / kGridColumns;
    gridParent->sizeDelta.y = kTileGap + rows * (kTileHeight + kTileGap);
}

void KV_NestManager::AssignStands() {
    // Left, centre and right nest: at eggIndex 0 these are 9, 0 and 1.
    const int order[3] = {Wrap(eggIndex - 1), eggIndex, Wrap(eggIndex + 1)};
    for (size_t i = 0; i < nestSlots.size(); ++i) {
        KV_NestSlot* slot = nestSlots[i].Get();
        if (!slot) continue;
        // The stand keeps a pointer into nests, so that vector must not be resized while the
        // stands are in use.
        slot->nest = &nests[size_t(order[i])];
        slot->UpdateSlotData();
    }
}

void KV_NestManager::UpdateSlotIndicator() {
    for (size_t i = 0; i < slotIndicators.size() && i < nests.size(); ++i) {
        Image* dot = slotIndicators[i].Get();
        if (!dot) continue;
        const bool centred = int(i) == eggIndex;
        RectTransform* rt = RectTransform::Of(dot->gameObject());
        dot->gameObject().SetActive(true);
        // Each pass sets the full size first, since the locked case below shrinks the dot to 72
        // and a nest may have been unlocked since.
        if (rt) rt->sizeDelta = {84, 84};
        dot->color = centred ? selectedColor : deselectedColor;
        Transform& t = dot->transform();
        // A scale tween still running is brought to its end first, so two tweens never pull at the
        // same dot.
        TweenManager::Get().Complete(t);
        if (centred)
            TransformTween::Scale(t, Vector3(1.4f), 1.0f).From(Vector3(1.0f)).SetEase(Ease::OutElastic).SetTarget(t);
        else
            TransformTween::Scale(t, Vector3(1.0f), 0.35f).SetEase(Ease::OutBack).SetTarget(t);
        const KV_Nest& nest = nests[i];
        if (nest.eggItem && nest.isUnlocked) {
            dot->sprite = nest.eggItem->remainingTime == 0 ? brokenEggIcon : eggIcon;
        } else if (nest.isUnlocked) {
            dot->sprite = circleIcon;
        } else {
            dot->sprite = lockedIcon;
            dot->color = centred ? selectedColor : lockedDeselectedColor;
            if (rt) rt->sizeDelta = {72, 72};
        }
    }
    // The button is offered only while the centre egg still has time left. A finished egg or an
    // empty nest hides it.
    const KV_Nest& centre = CentreNest();
    if (centre.eggItem && centre.eggItem->remainingTime > 0)
        XButtonShow();
    else
        XButtonHide();
}

bool KV_NestManager::EggsMatchSave() const {
    const KV_SaveData* save = CurrentSave();
    if (!save) return eggItems.empty();
    if (save->eggItems.size() != eggItems.size()) return false;
    // Compares addresses, not contents: if the save's list has moved in memory, the items count as
    // different even when their values are equal.
    for (const KV_EggItem* item : eggItems)
        if (std::none_of(save->eggItems.begin(), save->eggItems.end(),
                         [item](const KV_EggItem& e) { return &e == item; }))
            return false;
    // Reading through the nests' egg pointers is sound only here, after the loop above has found
    // each loaded item's address in the current list.
    for (const KV_Nest& nest : nests)
        if (nest.eggItem && nest.eggItem->nestedSlot != nest.id) return false;
    for (size_t i = 0; i < nests.size(); ++i)
        if (nests[i].isUnlocked != save->unlockedNests[i]) return false;
    return true;
}

// Runs once a second from Start. The time left is only read in this body, and the stands are
// refreshed from it.
void KV_NestManager::ReduceEggsTimers() {
    // The record may have changed under the screen (an egg granted, a cloud copy, the driver):
    // show it as it is now rather than hold on to entries that are gone.
    if (!draggedItemSlot && !EggsMatchSave()) {
        LoadNestsStates();
        LoadEggs();
        AssignStands();
        UpdateSlotIndicator();
    }
    // The dots are redrawn only when an icon has to change. Doing it on every tick would restart
    // the centre dot's elastic scale each second.
    bool readyChanged = false;
    for (size_t i = 0; i < slotIndicators.size() && i < nests.size(); ++i) {
        const KV_Nest& nest = nests[i];
        Image* dot = slotIndicators[i].Get();
        if (!dot || !nest.eggItem || !nest.isUnlocked) continue;
        const std::string& wanted = nest.eggItem->remainingTime == 0 ? brokenEggIcon : eggIcon;
        if (dot->sprite != wanted) readyChanged = true;
    }
    // An egg that finished while watched: its dot cracks and the take-out button goes.
    if (readyChanged) UpdateSlotIndicator();
    for (const Ref<KV_NestSlot>& slot : nestSlots)
        if (slot) slot->UpdateSlotData();
}

// ---- the ring --------------------------------------------------------------------------------

void KV_NestManager::Update() {
    const Vector2 at = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        // A press belongs to the ring only if the ring area is what the pointer hits first, so a
        // press on a button or popup above it never turns into a swipe. The answer holds until the
        // release.
        ringPressed_ = ringArea && EventSystem::Get().Raycast(at) == ringArea.Get();
        ringDragging_ = false;
        ringPressX_ = at.x;
    }
    // The release frame is left out, so it goes to OnEndDrag alone.
    if (ringPressed_ && Input::GetPointer() && !Input::GetPointerUp()) {
        // Small movements below the event system's threshold stay a tap. Once passed, the drag
        // stays on even if the finger returns to its start.
        if (!ringDragging_ && std::fabs(at.x - ringPressX_) >= EventSystem::Get().dragThreshold) ringDragging_ = true;
        if (ringDragging_) OnDrag(ringPressX_, at.x);
    }
    // The second condition ends the drag when the pointer is no longer held although no release
    // was seen.
    if (ringPressed_ && (Input::GetPointerUp() || !Input::GetPointer())) {
        if (ringDragging_) OnEndDrag(ringPressX_, at.x);
        ringPressed_ = ringDragging_ = false;
    }
    if (Input::keyboardBlocked()) return;
    if (Input::GetKeyDown(SDLK_RIGHT)) Browse(1);
    if (Input::GetKeyDown(SDLK_LEFT)) Browse(-1);
    if (Input::GetKeyDown(SDLK_ESCAPE)) {
        // Back closes an open popup the way its cancel button does; else it leaves the screen.
        for (const Ref<KV_Popup>& p : {popup, unlockPopup, goToShopPopup, accelerationPopup, goToShopEggPopup,
                                       watchAdPopup, carefulOpenEggsPopup, carefulFreeNestsPopup})
            if (p && p->isShown()) {
                if (p->leftOptionButton) p->leftOptionButton->Click();
                // Stops at the first popup shown, so one key press closes one popup and doesn't
                // also leave the screen.
                return;
            }
        if (!draggedItemSlot) BackButtonPressed();
    }
}

void KV_NestManager::OnDrag(float pressX, float currentX) {
    const KV_NestSlot* centre = CentreSlot();
    if (!canDrag || swipeTweening_ || (centre && centre->spin && !centre->spin->canSwipe)) return;
    isScrolling = true;
    canShowPopup = false;
    // Dragging left makes pressX - currentX positive and moves the camera right, so the stands
    // follow the finger.
    if (virtualCamera)
        virtualCamera->followOffset = {slotLocation.x + sensibility * (pressX - currentX), slotLocation.y,
                                       slotLocation.z};
}

void KV_NestManager::OnEndDrag(float pressX, float releaseX) {
    const KV_NestSlot* centre = CentreSlot();
    if (!canDrag || swipeTweening_ || (centre && centre->spin && !centre->spin->canSwipe)) return;
    isScrolling = false;
    // The same distance as in OnDrag, now compared with the threshold. A positive value, a drag to
    // the left, brings in the next nest.
    const float d = sensibility * (pressX - releaseX);
    if (std::fabs(d) >= percentThreshold) {
        FinishSwipe(d > 0 ? 1 : -1);
        return;
    }
    canShowPopup = true;
    if (!virtualCamera) return;
    Ref<Camera> cam = virtualCamera;
    const float from = virtualCamera->followOffset.x;
    // Too short a drag glides back to the resting offset and leaves eggIndex as it was.
    Tween::Value(from, slotLocation.x, kSwipeSeconds, [cam](float x) {
        if (cam) cam->followOffset.x = x;
    }).SetTarget(*virtualCamera);
}

void KV_NestManager::FinishSwipe(int direction) {
    // Set until SwipeCompleted, so drags and arrow keys are ignored while the stands are about to
    // be rearranged.
    swipeTweening_ = true;
    canShowPopup = false;
    Ref<KV_NestManager> self = this;
    if (!virtualCamera) {
        SwipeCompleted(direction);
        return;
    }
    Ref<Camera> cam = virtualCamera;
    const float from = virtualCamera->followOffset.x;
    // Exactly one stand further, whatever offset the drag had reached, so the neighbour ends up
    // where the centre stood.
    const float to = slotLocation.x + kStandSpacing * float(direction);
    Tween::Value(from, to, kSwipeSeconds,
                 [cam](float x) {
                     if (cam) cam->followOffset.x = x;
                 })
        .SetTarget(*virtualCamera)
        .OnComplete([self, direction] {
            if (self) self->SwipeCompleted(direction);
        });
}

void KV_NestManager::SwipeCompleted(int direction) {
    swipeTweening_ = false;
    canShowPopup = true;
    if (direction > 0)
        SwipeRightCompleted();
    else
        SwipeLeftCompleted();
}

void KV_NestManager::Browse(int direction) {
    const KV_NestSlot* centre = CentreSlot();
    // The arrow keys also wait for a ring drag or an egg being dragged, as either would compete
    // with the swipe.
    if (!canDrag || swipeTweening_ || isScrolling || draggedItemSlot ||
        (centre && centre->spin && !centre->spin->canSwipe))
        return;
    FinishSwipe(direction > 0 ? 1 : -1);
}

void KV_NestManager::SwipeRightCompleted() {
    KV_NestSlot *left = nestSlots[0].Get(), *centre = nestSlots[1].Get(), *right = nestSlots[2].Get();
    if (!left || !centre || !right) return;
    left->transform().localPosition = {right->transform().localPosition.x + kStandSpacing, 0, 0};
    // Read before eggIndex changes: at eggIndex 8 the stands show 7, 8 and 9, so the left one
    // jumps past the right and takes nest Wrap(10) = 0, and the centre becomes 9.
    left->nest = &nests[size_t(Wrap(eggIndex + 2))];
    left->UpdateSlotData();
    // The array is kept in left, centre, right order, which CentreSlot and the next swipe depend
    // on.
    nestSlots = {Ref<KV_NestSlot>(centre), Ref<KV_NestSlot>(right), Ref<KV_NestSlot>(left)};
    eggIndex = Wrap(eggIndex + 1);
    if (virtualCamera) {
        // The followed stand moves one spacing on while the offset goes back by one spacing. Both
        // change together, so the picture doesn't jump.
        virtualCamera->follow = &right->gameObject();
        virtualCamera->followOffset.x = slotLocation.x;
    }
    PlaySwipeEnd();
}

void KV_NestManager::SwipeLeftCompleted() {
    KV_NestSlot *left = nestSlots[0].Get(), *centre = nestSlots[1].Get(), *right = nestSlots[2].Get();
    if (!left || !centre || !right) return;
    right->transform().localPosition = {left->transform().localPosition.x - kStandSpacing, 0, 0};
    // The mirror case: at eggIndex 1 the right stand jumps to the far left and takes nest Wrap(-1)
    // = 9, and the centre becomes 0.
    right->nest = &nests[size_t(Wrap(eggIndex - 2))];
    right->UpdateSlotData();
    nestSlots = {Ref<KV_NestSlot>(right), Ref<KV_NestSlot>(left), Ref<KV_NestSlot>(centre)};
    eggIndex = Wrap(eggIndex - 1);
    if (virtualCamera) {
        virtualCamera->follow = &left->gameObject();
        virtualCamera->followOffset.x = slotLocation.x;
    }
    PlaySwipeEnd();
}

void KV_NestManager::PlaySwipeEnd() {
    UpdateSlotIndicator();
    // Works on the reordered array, so entry 1 is already the new centre and the stand that just
    // left the middle loses its ad button.
    if (KV_NestSlot* s = nestSlots[0].Get()) s->HideAdButton();
    if (KV_NestSlot* s = nestSlots[2].Get()) s->HideAdButton();
    if (KV_NestSlot* s = nestSlots[1].Get()) s->ShowAdButton();
    PlaySound(Sound::Click);
    PlayHaptic(Haptic::Selection);
}

KV_NestSlot* KV_NestManager::CentreSlot() const { return nestSlots[1].Get(); }
