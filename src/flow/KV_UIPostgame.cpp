/*
 * Records a finished run and presents its results. Enabling the screen does the whole job in
 * order: save the score, connect the buttons and the ad reward, start the animations, then count
 * the game and report achievements. The counters are tweens that write numbers into labels, and
 * Update reads those labels back to decide when to play the counting sound. A watched ad restarts
 * the crowns count towards double and pays the run's crowns a second time.
 */
#include "flow/KV_UIPostgame.h"

#include <array>

#include "dragon/KV_Dragon.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_TransitionManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_UiMotion.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_Achievements.h"
#include "services/KV_AdvertisingManager.h"
#include "services/KV_GameServicesManager.h"
#include "world/KV_Theme.h"
#include "world/KV_World.h"
#include "presentation/KV_LocalizedText.h"

namespace {

// The length of a count whatever its size: 5 towers and 500 towers both finish after 2 s, the
// larger just runs faster.
constexpr float kCountSeconds = 2.0f;

// The explored flag of each world id, in id order.
constexpr std::array<bool KV_SaveData::*, 8> kExploredFlags = {
    &KV_SaveData::ronokaMountainsExplored, &KV_SaveData::pipelandExplored,       &KV_SaveData::scalesRoadExplored,
    &KV_SaveData::arehmaDesertExplored,    &KV_SaveData::dragoniteMinesExplored, &KV_SaveData::coralReefExplored,
    &KV_SaveData::windValleyExplored,      &KV_SaveData::canaryIslandsExplored,
};

// Progress is the games played divided by `games`, times 100. The field is a double so the
// division keeps its fraction: 5 of 1000 games gives 0.5, where whole numbers would give 0.
struct RiderTier {
    const char* achievement;
    double games;  // games played for 100 percent
};
constexpr std::array<RiderTier, 5> kRiderTiers = {{{"Uncommon Dragon Rider", 10},
                                                   {"Rare Dragon Rider", 50},
                                                   {"Epic Dragon Rider", 100},
                                                   {"Legendary Dragon Rider", 500},
                                                   {"Mythic Dragon Rider", 1000}}};

struct ScoreStep {
    const char* achievement;
    int32_t score;
};
// Must stay in ascending order: ReportRunAchievements stops at the first step the score misses.
constexpr std::array<ScoreStep, 6> kScoreSteps = {{{"Score 25", 25},
                                                   {"Score 50", 50},
                                                   {"Score 100", 100},
                                                   {"Score 250", 250},
                                                   {"Score 500", 500},
                                                   {"Score 999", 999}}};

KV_GameServicesManager* Services() { return KV_GameServicesManager::instance; }

// Does nothing when no game services manager exists, so callers need no check of their own.
void Unlock(const char* achievement) {
    if (Services()) Services()->UnlockAchievement(achievement);
}

// Touches alpha alone, so the accent colour given to a title survives its fade.
void SetAlpha(const Ref<Text>& label, float a) {
    if (label) label->color.a = a;
}

void SetVisible(const Ref<Image>& image, bool visible) {
    if (image) image->gameObject().SetActive(visible);
}

void SetVisible(const Ref<Text>& label, bool visible) {
    if (label) label->gameObject().SetActive(visible);
}

}  // namespace

void KV_UIPostgame::Awake() {
    const std::pair<Ref<Text>, const char*> texts[] = {
        {gameOverTitleTMP, "S_POSTGAME.GAME_OVER"},
        {towersTitleTMP, "S_POSTGAME.TOWERS"},
        {crownsTitleTMP, "S_POSTGAME.CROWNS"},
        {duplicateCrownsTMP, "S_POSTGAME.DUPLICATE_CROWNS"},
        {duplicatedCrownsTMP, "S_POSTGAME.DUPLICATED_CROWNS"},
    };
    for (const auto& [label, key] : texts)
        if (label) KV_LocalizedText::Set(*label, key);
}

void KV_UIPostgame::OnEnable() {
    KV_GameMode* mode = KV_GameMode::instance;
    KV_SaveData* save = KV_PersistenceManager::instance ? &KV_PersistenceManager::instance->saveData : nullptr;

    SetVisible(watchAdIcon, true);
    SetVisible(duplicateCrownsTMP, true);
    SetVisible(okAdIcon, false);
    SetVisible(duplicatedCrownsTMP, false);

    if (save && mode) RecordScore(*save);

    if (duplicateCrownsButton) duplicateCrownsButton->AddListener([this] { DuplicateCrownsButtonHandler(); });
    if (leaderboardButton) leaderboardButton->AddListener([this] { LeaderboardButtonHandler(); });
    if (homeButton) homeButton->AddListener([this] { HomeButtonHandler(); });
    if (shareButton) shareFeedbackToken_ = shareButton->AddListener([this] { ShareButtonHandler(); });
    if (KV_AdvertisingManager::instance) {
        // The callback holds a Ref and tests it before use, because an ad can end long after the
        // press that opened it.
        Ref<KV_UIPostgame> self = this;
        KV_AdvertisingManager::instance->SetRewardOwner(AdRewardType::DuplicateCrowns,
                                                        {this,
                                                         [self] {
                                                             if (self) self->AdWatchedHandler();
                                                         },
                                                         {}});
    }

    Show();

    if (save) {
        // Counted before the report, so a first finished run reads 1 there and unlocks the first
        // rider achievement.
        save->IncreaseGamesPlayed();
        ReportGamesPlayed(*save);
    }
    if (mode) ReportRunAchievements();
    if (save && mode) MarkWorldExplored(*save);
}

void KV_UIPostgame::OnDisable() {
    if (duplicateCrownsButton) duplicateCrownsButton->RemoveAllListeners();
    if (leaderboardButton) leaderboardButton->RemoveAllListeners();
    if (homeButton) homeButton->RemoveAllListeners();
    // The share button keeps the share feature's own listener.
    if (shareButton) shareButton->RemoveListener(shareFeedbackToken_);
    shareFeedbackToken_ = 0;
    // Passes this screen as the owner, matching the registration in OnEnable.
    if (KV_AdvertisingManager::instance)
        KV_AdvertisingManager::instance->ClearRewardOwner(AdRewardType::DuplicateCrowns, *this);
}

// Needs a game mode, which OnEnable has checked. The latest score is written after each run, the
// highscore just when beaten: with a best of 40, a run of 40 leaves it and 41 replaces it. Without
// a current dragon, the score goes to the one selected in the save.
void KV_UIPostgame::RecordScore(KV_SaveData& save) {
    const KV_GameMode& mode = *KV_GameMode::instance;
    const int dragonID = mode.currentDragon ? mode.currentDragon->id : save.currentDragonID;
    save.SetDragonScore(dragonID, mode.currentScore);
    if (const KV_DragonPersistence* dragon = save.Dragon(dragonID); dragon && dragon->highscore < mode.currentScore)
        save.SetDragonHighscore(dragonID, mode.currentScore);
}

void KV_UIPostgame::ReportGamesPlayed(const KV_SaveData& save) {
    const int32_t games = save.gamesPlayed;
    // An exact match, so this unlock is requested at the first game and not again, while the tiers
    // below are reported after each run.
    if (games == 1) Unlock("Common Dragon Rider");
    if (!Services()) return;
    // After 5 games the tiers receive 50, 10, 5, 1 and 0.5 percent.
    for (const RiderTier& tier : kRiderTiers)
        Services()->ReportAchievementProgress(tier.achievement, games / tier.games * 100.0);
}

void KV_UIPostgame::ReportRunAchievements() {
    const KV_GameMode& mode = *KV_GameMode::instance;
    // Each score step is only reached through the one below it.
    for (const ScoreStep& step : kScoreSteps) {
        // A score of 120 unlocks the steps for 25, 50 and 100, then stops at 250.
        if (mode.currentScore < step.score) break;
        Unlock(step.achievement);
    }
    if (mode.currentCrowns >= 100) {
        Unlock("Crown Magnet");
        if (mode.currentCrowns >= 250) Unlock("Crown Hoarder");
    }
    if (mode.currentRoyals >= 20) Unlock("Royal Feast");
    if (mode.currentDestroyedTowers >= 30) Unlock("Calamity");
}

void KV_UIPostgame::MarkWorldExplored(KV_SaveData& save) {
    const KV_World* world = KV_GameMode::instance->currentWorld;
    // The id indexes the table directly, so ids outside 0 to 7 must be kept out. Such a world sets
    // no flag, but progress is still reported below.
    if (world && world->id >= 0 && world->id < int(kExploredFlags.size()))
        save.*kExploredFlags[size_t(world->id)] = true;
    // Recounted from the flags instead of kept as a running total, so flying the same world twice
    // adds nothing. Three explored worlds of eight give 37.5 percent.
    int explored = 0;
    for (bool KV_SaveData::*flag : kExploredFlags) explored += save.*flag ? 1 : 0;
    if (Services())
        Services()->ReportAchievementProgress(std::string(KV_Achievements::kWorldExplorer),
                                              explored / double(kExploredFlags.size()) * 100.0);
}

// Assigning the colour replaces its alpha as well, so Show has to call this before it makes the
// titles transparent; the other way round they would appear at once.
void KV_UIPostgame::ApplyAccentColor() {
    const KV_Theme* theme = KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr;
    if (!theme) return;
    const Color accent = theme->UIAccentColor;
    for (const Ref<Text>& label :
         {gameOverTitleTMP, towersTitleTMP, crownsTitleTMP, towersCounterTMP, crownsCounterTMP})
        if (label) label->color = accent;
    for (const Ref<Image>& image : accentImages)
        if (image) image->color = accent;
}

void KV_UIPostgame::Show() {
    ApplyAccentColor();
    if (UIPostgame) UIPostgame->interactable = true;
    const KV_GameMode* mode = KV_GameMode::instance;
    const int32_t score = mode ? mode->currentScore : 0;
    const int32_t crowns = mode ? mode->currentCrowns : 0;

    for (const Ref<Text>& title : {gameOverTitleTMP, towersTitleTMP, crownsTitleTMP}) {
        if (!title) continue;
        SetAlpha(title, 0);
        Tween::Value(0.0f, 1.0f, 1.0f, [title](float a) { SetAlpha(title, a); })
            .SetEase(Ease::OutQuad)
            .SetTarget(*title);
    }
    Count(towersCounterTMP, towersCount_, 0, score);
    Count(crownsCounterTMP, crownsCount_, 0, crowns);
    // Count has just written the starting 0 into the labels. Taking that as the last seen value
    // keeps the first Update from treating it as a change and playing the sound.
    counterScore = Shown(towersCounterTMP);
    counterCrowns = Shown(crownsCounterTMP);
    for (const Ref<GameObject>& counter : {towersCounter, crownsCounter}) {
        if (!counter) continue;
        counter->transform.localScale = Vector3(0.0f);
        TransformTween::Scale(counter->transform, 1.0f, 0.5f).SetEase(Ease::OutBack);
    }
    if (watchAdIcon) {
        Transform& icon = watchAdIcon->transform();
        // Back to full size first, so the endless pulse swings between 1 and 1.2 even if an
        // earlier one left the icon in between.
        icon.localScale = Vector3(1.0f);
        TransformTween::Scale(icon, 1.2f, 1.0f).SetEase(Ease::OutElastic).SetLoops(-1, LoopType::Yoyo);
    }
    struct Grow {
        Ref<Button> button;
        float seconds;
    };
    // The crown-doubling button reaches full size half a second before the other three.
    for (const Grow& g : {Grow{duplicateCrownsButton, 1.0f}, Grow{leaderboardButton, 1.5f}, Grow{homeButton, 1.5f},
                          Grow{shareButton, 1.5f}}) {
        if (!g.button) continue;
        Transform& t = g.button->transform();
        t.localScale = Vector3(0.0f);
        TransformTween::Scale(t, 1.0f, g.seconds).SetEase(Ease::OutBack);
    }
}

void KV_UIPostgame::Count(Ref<Text> label, Tween& count, int32_t from, int32_t to) {
    // Two counts must not write to the same label. An ad reward can arrive while the first count
    // is still running, so the old tween is stopped before the new one starts.
    count.Kill();
    if (!label) return;
    label->text = std::to_string(from);
    count = Tween::Counter(from, to, kCountSeconds, [label](int n) {
                if (label) label->text = std::to_string(n);
            }).SetTarget(*this);
}

// Reads the number back from the label's text, which makes the label the record of how far a count
// has come. A missing label reads as 0.
int32_t KV_UIPostgame::Shown(const Ref<Text>& label) { return label ? KV_UiMotion::ShownNumber(*label) : 0; }

// Compares the labels with the values seen last frame. Those values move on even when the sound is
// skipped, so missed ticks are not made up later.
void KV_UIPostgame::Update() {
    bool changed = false;
    if (const int32_t towers = Shown(towersCounterTMP); towers != counterScore) {
        counterScore = towers;
        changed = true;
    }
    if (const int32_t crowns = Shown(crownsCounterTMP); crowns != counterCrowns) {
        counterCrowns = crowns;
        changed = true;
    }
    KV_AudioManager* audio = KV_AudioManager::instance;
    // A count to 100 changes about 50 times a second. Waiting for the UI source to fall silent
    // keeps the clips from piling up.
    if (changed && audio && !(audio->UISource && audio->UISource->isPlaying()))
        audio->PlayAudioClip(Sound::ScoreCounter);
}

void KV_UIPostgame::Feedback(Button& button) { KV_ButtonFeedback::Play(button.transform()); }

void KV_UIPostgame::DuplicateCrownsButtonHandler() {
    if (duplicateCrownsButton) Feedback(*duplicateCrownsButton);
    // Once the reward is in, the button still answers a press but opens no further ad.
    if (!adWatched && KV_AdvertisingManager::instance)
        KV_AdvertisingManager::instance->ShowRewardedVideo(AdRewardType::DuplicateCrowns);
}

void KV_UIPostgame::AdWatchedHandler() {
    // One doubling per visit, whatever the service reports.
    if (adWatched) return;
    adWatched = true;
    SetVisible(watchAdIcon, false);
    SetVisible(duplicateCrownsTMP, false);
    SetVisible(okAdIcon, true);
    SetVisible(duplicatedCrownsTMP, true);
    const int32_t crowns = KV_GameMode::instance ? KV_GameMode::instance->currentCrowns : 0;
    // Starts from the number on screen, not from 0. With 30 crowns, a count that has reached 18
    // goes on from 18 to 60, while the save below receives 30 more.
    Count(crownsCounterTMP, crownsCount_, Shown(crownsCounterTMP), 2 * crowns);
    // The run's crowns were banked as they were picked up; this is the second share.
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->saveData.AddCrowns(crowns);
}

void KV_UIPostgame::LeaderboardButtonHandler() {
    if (leaderboardButton) Feedback(*leaderboardButton);
    if (Services()) Services()->ShowLeaderboard();
}

void KV_UIPostgame::HomeButtonHandler() {
    if (homeButton) Feedback(*homeButton);
    // Repeated presses still get feedback, but the trip home is requested once.
    if (homeButtonPressed) return;
    homeButtonPressed = true;
    // Set before Home is called, so the request for a random world is in place when the change
    // begins.
    if (KV_TransitionManager::instance) KV_TransitionManager::instance->randomizeWorld = true;
    if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
}

void KV_UIPostgame::ShareButtonHandler() {
    // The share card answers the press with its own listener on the same button.
    if (shareButton) Feedback(*shareButton);
}
