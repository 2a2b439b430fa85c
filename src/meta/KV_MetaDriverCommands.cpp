/*
 * Answers two driver commands, about the quests and about the dragon's score track, and can press
 * collect buttons on the open screens. Each handler first does the optional collect by clicking
 * the card's real button, then reads the save and builds its reply, so the reply is read after the
 * click. A get needs only the persistence manager; a collect needs the screen object as well.
 * Failed checks throw DriverError before anything is clicked. The handlers keep no state of their
 * own.
 */
#include "meta/KV_MetaDriverCommands.h"

#include <string>

#include "dragon/KV_Dragon.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_ActiveQuestDisplay.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_ProgressionManager.h"
#include "meta/KV_ProgressionRewardDisplay.h"
#include "meta/KV_Quest.h"
#include "meta/KV_QuestsManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"

using Json = nlohmann::json;

namespace {

// Throws instead of returning null, so the handlers can use the reference without a check of their
// own.
KV_PersistenceManager& Persistence() {
    if (!KV_PersistenceManager::instance) throw DriverError("there is no persistence manager");
    return *KV_PersistenceManager::instance;
}

/// Presses `button` the way a finger would: nothing when it is not usable.
void Press(Button* button, const std::string& what) {
    // The error tells the caller that the press did not happen; a silent return would look like a
    // successful collect.
    if (!button || !button->IsInteractable()) throw DriverError(what + " cannot be pressed now");
    button->Click();
}

Json Quests(const Json& c) {
    KV_PersistenceManager& pm = Persistence();
    // Null when no quest screen is found; that is an error only for collect, while get reports it
    // as screenOpen false.
    KV_QuestsManager* screen = FindObjectOfType<KV_QuestsManager>();
    const std::string op = c.value("op", "get");
    if (op == "collect") {
        // Cards are found by quest id, not by position, so the id must belong to a quest that has
        // a card now.
        const int32_t id = int32_t(DriverWhole(c, "questID", 0, INT32_MAX));
        if (!screen) throw DriverError("the quest screen is not open");
        KV_ActiveQuestDisplay* card = screen->CardOf(id);
        if (!card) throw DriverError("no card shows quest " + std::to_string(id));
        Press(card->collectButton.Get(), "the collect button of quest " + std::to_string(id));
    } else if (op != "get") {
        throw DriverError("op is get or collect");
    }
    Json list = Json::array();
    for (const KV_ActiveQuest& a : pm.saveData.activeQuests) {
        // An id with no quest definition gets an empty type, and its entry still stays in the
        // list.
        const KV_Quest* quest = pm.GetQuest(a.questID);
        list.push_back({{"questID", a.questID},
                        {"type", quest ? std::string(ToString(quest->type)) : std::string()},
                        {"difficulty", std::string(ToString(a.difficulty))},
                        {"objective", pm.Objective(a)},
                        {"progress", a.progress},
                        {"completed", a.completed},
                        {"reward", KV_Quest::GetRewardAmount(a.difficulty)}});
    }
    return Json{{"quests", list},
                {"questEggID", pm.saveData.questEggID},
                {"questEggCollected", pm.saveData.questEggCollected},
                {"questsCompleted", pm.saveData.questsCompleted},
                {"screenOpen", screen != nullptr}};
}

Json Progression(const Json& c) {
    KV_PersistenceManager& pm = Persistence();
    KV_ProgressionManager* screen = FindObjectOfType<KV_ProgressionManager>();
    const std::string op = c.value("op", "get");
    if (op == "collect") {
        // The range 0 to 30 matches the 31 entries a track may hold; the size test below still
        // catches a shorter track, such as index 12 with 10 cards.
        const long long index = DriverWhole(c, "index", 0, 30);
        if (!screen) throw DriverError("the mastery track is not open");
        if (size_t(index) >= screen->rewardDisplays.size() || !screen->rewardDisplays[size_t(index)])
            throw DriverError("no card " + std::to_string(index) + " on the track");
        KV_ProgressionRewardDisplay& card = *screen->rewardDisplays[size_t(index)];
        if (!card.collectButton) throw DriverError("card " + std::to_string(index) + " has nothing to collect");
        // The card answers every press (with "Error" when it is not reached), as a finger's would.
        card.collectButton->Click();
    } else if (op != "get") {
        throw DriverError("op is get or collect");
    }
    const KV_Dragon* dragon = KV_GameMode::instance ? KV_GameMode::instance->currentDragon : nullptr;
    // With no current dragon the id is 0; unless the save has a record for 0, the score is then 0
    // and the rank Normal.
    const int32_t id = dragon ? dragon->id : 0;
    const KV_DragonPersistence* d = pm.saveData.Dragon(id);
    const int32_t score = d ? d->score : 0;
    Json entries = Json::array();
    // Without a tree the reply still goes out, with an empty entries array.
    if (pm.progressTree)
        for (size_t i = 0; i < pm.progressTree->TableListWithIndexLabels.size(); ++i) {
            const KV_ProgressReward& e = pm.progressTree->TableListWithIndexLabels[i];
            entries.push_back({{"index", i},
                               {"progress", e.progress},
                               {"rewardType", std::string(ToString(e.rewardType))},
                               {"quantity", e.quantity},
                               {"rank", std::string(ToString(e.rank))},
                               {"reached", pm.IsProgressionRewardReached(id, int(i))},
                               {"collected", pm.IsProgressionRewardCollected(id, int(i))}});
        }
    return Json{{"dragonID", id},
                {"score", score},
                {"rank", std::string(ToString(KV_ProgressTree::CalculateMasteryLevel(score)))},
                {"rewardsToCollect", pm.GetProgressionRewardsToCollect(id)},
                {"entries", entries},
                {"screenOpen", screen != nullptr}};
}

}  // namespace

// Managers and screens are looked up when a command runs, so registering does not need them to
// exist yet.
void RegisterMetaDriverCommands(Driver& driver) {
    driver.Register("quests", Quests,
                    "the active quests (type, objective, progress, completed), the quest egg; op collect with "
                    "questID presses that card's collect button");
    driver.Register("progression", Progression,
                    "the current dragon's score, rank, rewards to collect and track entries; op collect with "
                    "index presses that card");
}
