/*
 * Shows the provider's achievements or one leaderboard in a card over the game. A view request
 * reaches Open, which remembers the view and board, shows the card and calls Fill; a tab press
 * goes through SwitchTo to the same Fill. Fill always clears the old list first, then has LayOut
 * size the content and create the root object that the new rows are attached to. Close stops the
 * running tweens, drops the rows and hides the view, whose active state is the only record of
 * being open.
 */
#include "services/KV_GameServicesOverlay.h"

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/services/PlatformServices.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_Achievements.h"
#include "services/KV_GameServicesRows.h"
#include "presentation/KV_Cues.h"
#include "presentation/KV_LocalizedText.h"

namespace {
constexpr float kOpenSeconds = 0.25f;
const Color kIdleTab = Math::Rgba(120, 108, 160);
}  // namespace

void KV_GameServicesOverlay::Awake() {
    if (!RegisterSingleton()) return;
    if (view) view->SetActive(false);
    if (closeButton)
        closeButton->AddListener([this] {
            if (closeButton) KV_ButtonFeedback::Play(closeButton->transform(), true);
            Close();
        });
    if (leaderboardTab)
        leaderboardTab->AddListener([this] { SwitchTo(GameServicesView::Leaderboard, leaderboardTab.Get()); });
    if (achievementsTab)
        achievementsTab->AddListener([this] { SwitchTo(GameServicesView::Achievements, achievementsTab.Get()); });
}

void KV_GameServicesOverlay::OnEnable() {
    if (instance != this) return;
    GameServices& provider = PlatformServices::Get().gameServices();
    subscribed_ = &provider;
    // The handler holds a bare `this`; OnDisable must remove it with this token before the overlay
    // is destroyed.
    viewToken_ = provider.viewRequested.Subscribe(
        [this](GameServicesView which, const std::string& leaderboardId) { Open(which, leaderboardId); });
}

void KV_GameServicesOverlay::OnDisable() {
    if (!subscribed_) return;
    // Only the provider subscribed to, if it is still the one in use.
    if (subscribed_ == &PlatformServices::Get().gameServices()) subscribed_->viewRequested.Unsubscribe(viewToken_);
    subscribed_ = nullptr;
}

void KV_GameServicesOverlay::Update() {
    if (isShown() && Input::GetKeyDown(SDLK_ESCAPE)) {
        PlaySound(Sound::Cancel);
        Close();
    }
}

bool KV_GameServicesOverlay::isShown() const { return view && view->activeSelf(); }

void KV_GameServicesOverlay::Open(GameServicesView which, const std::string& leaderboardId) {
    shownView_ = which;
    // An empty id keeps the board shown last, or the high score board if there was none. This is
    // settled even when achievements are opened, because the leaderboard tab may be pressed next.
    if (!leaderboardId.empty()) leaderboardId_ = leaderboardId;
    if (leaderboardId_.empty()) leaderboardId_ = std::string(KV_Achievements::kHighscoreLeaderboard);
    // Read before the view is activated, since afterwards it would always be true for an existing
    // view.
    const bool wasShown = isShown();
    if (view) view->SetActive(true);
    Fill();
    // A request while the card is already open only changes its contents, without the sound and
    // the opening animation.
    if (wasShown) return;
    PlaySound(Sound::Popup);
    // Real time: the views may open over a paused game.
    if (group) {
        Ref<CanvasGroup> g = group;
        // Stops a fade still running on this group, so that two tweens do not write its alpha
        // together.
        TweenManager::Get().Kill(*g);
        g->alpha = 0;
        Tween::Value(0.0f, 1.0f, kOpenSeconds,
                     [g](float a) {
                         if (g) g->alpha = a;
                     })
            .SetUpdate(true)
            .SetTarget(*g);
    }
    if (card) {
        Transform& t = card->transform();
        t.localScale = Vector3(0.9f);
        TransformTween::Scale(t, 1.0f, kOpenSeconds).SetEase(Ease::OutBack).SetUpdate(true);
    }
}

void KV_GameServicesOverlay::Close() {
    // Past this test the view is known to exist, so the last line can use it unchecked.
    if (!isShown()) return;
    if (group) TweenManager::Get().Kill(*group);
    if (card) {
        TweenManager::Get().Kill(card->transform());
        // Killing the tween may leave the card anywhere between 0.9 and full size, so its scale is
        // put back.
        card->transform().localScale = Vector3(1.0f);
    }
    ClearRows();
    view->SetActive(false);
}

void KV_GameServicesOverlay::SwitchTo(GameServicesView which, Button* pressed) {
    if (pressed) KV_ButtonFeedback::Play(pressed->transform());
    // Pressing the tab already shown gives the button feedback but does not read the provider
    // again.
    if (which == shownView_) return;
    shownView_ = which;
    Fill();
}

void KV_GameServicesOverlay::StyleTabs() {
    struct TabLook {
        Ref<Button> tab;
        GameServicesView view;
        const char* key;
    };
    for (const TabLook& t :
         {TabLook{leaderboardTab, GameServicesView::Leaderboard, "S_GAME_SERVICES.LEADERBOARD"},
          TabLook{achievementsTab, GameServicesView::Achievements, "S_GAME_SERVICES.ACHIEVEMENTS"}}) {
        if (!t.tab) continue;
        // Relies on shownView_ being set before Fill runs; otherwise the wrong tab would be
        // highlighted.
        if (auto* face = t.tab->GetComponent<Image>()) face->color = t.view == shownView_ ? accentColor : kIdleTab;
        if (Transform* label = t.tab->transform().Find("Label"))
            if (auto* text = label->gameObject().GetComponent<Text>()) KV_LocalizedText::Set(*text, t.key);
    }
}

void KV_GameServicesOverlay::Fill() {
    StyleTabs();
    ClearRows();
    // Hidden until a list is filled, so the signed-out message does not stand beside an old
    // summary.
    if (summaryTMP) summaryTMP->gameObject().SetActive(false);
    const GameServices& services = PlatformServices::Get().gameServices();
    if (!services.IsInitialized()) {
        ShowMessage(Localization::Translate("S_GAME_SERVICES.SIGNED_OUT"));
        return;
    }
    if (shownView_ == GameServicesView::Achievements)
        FillAchievements(services);
    else
        FillLeaderboard(services);
}

void KV_GameServicesOverlay::ShowMessage(const std::string& text) {
    if (!messageTMP) return;
    messageTMP->text = text;
    // An empty text hides the label, which is how ClearRows removes the message.
    messageTMP->gameObject().SetActive(!text.empty());
}

void KV_GameServicesOverlay::ClearRows() {
    // The rows are children of this one object, so destroying it removes the whole list.
    if (rowsRoot_) Object::Destroy(rowsRoot_.Get());
    rowsRoot_ = nullptr;
    rows_ = 0;
    if (scrollbar) scrollbar->SetActive(false);
    ShowMessage({});
}

void KV_GameServicesOverlay::LayOut(int rows, float rowHeight) {
    rows_ = rows;
    if (!content) return;
    // There is a gap between rows but none after the last: three achievements need 3 * (190 + 16)
    // - 16 = 602. No rows give 0, not -16.
    content->sizeDelta.y = rows > 0 ? rows * (rowHeight + kRowGap) - kRowGap : 0.0f;
    RectTransform& root = RectTransform::Create("Rows", &content->transform());
    root.Stretch();
    rowsRoot_ = &root.gameObject();
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(1.0f);
        // Asked only after the content has its new height, on which the visible share depends.
        if (scrollbar) scrollbar->SetActive(scrollRect->visibleFraction() < 1.0f);
    }
}

void KV_GameServicesOverlay::FillAchievements(const GameServices& services) {
    const std::vector<AchievementState> achievements = services.Achievements();
    // Must come before the loop: it creates the rowsRoot_ that the rows are attached to.
    LayOut(int(achievements.size()), kAchievementRowHeight);
    int unlocked = 0;
    for (size_t i = 0; i < achievements.size(); ++i) {
        const AchievementState& a = achievements[i];
        unlocked += a.unlocked ? 1 : 0;
        // Offsets run downwards as negative y: 0, -206, -412 and so on, in step with the height
        // LayOut reserved.
        KV_GameServicesRows::Achievement(rowsRoot_->transform, a, -float(i) * (kAchievementRowHeight + kRowGap),
                                         kAchievementRowHeight, accentColor);
    }
    if (summaryTMP) {
        summaryTMP->text = Localization::Translate("S_GAME_SERVICES.UNLOCKED") + "  " + std::to_string(unlocked) +
                           " / " + std::to_string(achievements.size());
        summaryTMP->gameObject().SetActive(true);
    }
}

void KV_GameServicesOverlay::FillLeaderboard(const GameServices& services) {
    const LeaderboardState board = services.Leaderboard(leaderboardId_);
    // Rank is simply the place in the provider's list plus one; nothing is sorted here.
    LayOut(int(board.entries.size()), kScoreRowHeight);
    for (size_t i = 0; i < board.entries.size(); ++i)
        KV_GameServicesRows::Score(rowsRoot_->transform, int(i) + 1, board.entries[i],
                                   -float(i) * (kScoreRowHeight + kRowGap), kScoreRowHeight, accentColor);
    if (board.entries.empty()) ShowMessage(Localization::Translate("S_GAME_SERVICES.NO_SCORES"));
    if (summaryTMP) {
        summaryTMP->text = Localization::Translate("S_GAME_SERVICES.BEST_SCORES");
        summaryTMP->gameObject().SetActive(true);
    }
}
