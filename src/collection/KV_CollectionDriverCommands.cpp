/*
 * Serves the driver's "eggs" command by branching on its op. The hatch and obtained ops share
 * EggArg and AddEgg, so the id is checked and the egg is in the save before a screen is asked to
 * open. A precondition that fails throws DriverError instead of returning an answer. The ops work
 * on the running game's own save data, not on a copy, so the eggs they add stay there afterwards.
 */
#include "collection/KV_CollectionDriverCommands.h"

#include <iterator>

#include "collection/KV_EggDriverCommands.h"
#include "collection/KV_EggManager.h"
#include "collection/KV_EggOpeningEgg.h"
#include "collection/KV_EggOpeningManager.h"
#include "dragon/KV_Dragon.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"

using Json = nlohmann::json;

namespace {

// Hands out a reference, so what callers change is the live record.
KV_SaveData& Save() {
    if (!KV_PersistenceManager::instance) throw DriverError("the persistence manager is not running");
    return KV_PersistenceManager::instance->saveData;
}

KV_GameManager& Game() {
    if (!KV_GameManager::instance) throw DriverError("the game manager is not running (started with --scene?)");
    return *KV_GameManager::instance;
}

const KV_Egg& EggArg(const Json& c) {
    if (!KV_EggManager::instance || KV_EggManager::instance->eggs.empty())
        throw DriverError("the egg registry is not running");
    // The registry's size is the upper limit for the id, so an empty registry has to be refused
    // first: the range would otherwise run from 1 to 0.
    const int count = int(KV_EggManager::instance->eggs.size());
    const int id = int(DriverWhole(c, "eggID", 1, count));
    const KV_Egg* egg = KV_EggManager::instance->GetEgg(id);
    // The range is counted in eggs but the lookup goes by id, so a gap in the ids ends here rather
    // than in a null dereference.
    if (!egg) throw DriverError("no egg carries the id " + std::to_string(id));
    return *egg;
}

KV_EggItem& AddEgg(const Json& c) {
    const KV_Egg& egg = EggArg(c);
    KV_EggItem* item = Save().AddEgg(egg);
    if (!item) throw DriverError("egg " + std::to_string(egg.id) + " has no dragon to hatch");
    // Without "dragonID" the item keeps the dragon that the save's AddEgg gave it.
    if (c.contains("dragonID")) item->dragonInsideID = int(DriverWhole(c, "dragonID", 1, KV_SaveData::kDragonCount));
    return *item;
}

Json Hatch(const Json& c) {
    // Both managers are checked before the egg is added, so a command refused for want of one
    // leaves the save as it was.
    KV_GameManager& game = Game();
    KV_SaveData& save = Save();
    KV_EggItem& item = AddEgg(c);
    // The nest screen opens only a ready egg lying in a nest.
    item.nestedSlot = 0;
    item.remainingTime = 0;
    // The egg to open is named by its index in eggItems, and the one just added is taken to be the
    // last: with five items it is 4. It is set before the screen is asked for.
    if (KV_GameMode::instance) KV_GameMode::instance->currentOpeningEgg = int(save.eggItems.size()) - 1;
    game.EggOpening();
    return Json{{"eggID", item.eggID}, {"dragonInsideID", item.dragonInsideID}};
}

Json Tap(const Json&) {
    KV_EggOpeningEgg* egg = FindObjectOfType<KV_EggOpeningEgg>();
    if (!egg) throw DriverError("no hatching egg is on screen");
    egg->PlayEggPiecesParticles(egg->CanvasCentre());
    // Both numbers are read after the press, so the answer shows where the egg stands now.
    return Json{{"taps", egg->eggParticlesIndex}, {"pieces", egg->pieceCount()}};
}

Json Mystery(const Json& c) {
    KV_GameManager& game = Game();
    const int count = c.contains("count") ? int(DriverWhole(c, "count", 1, 100)) : 1;
    Save().AddMisteryEgg(count);
    game.MisteryEggOpening();
    // Read back from the save once the reveal has been asked for, so this is the total then held,
    // not the number added.
    return Json{{"misteryEggs", Save().misteryEggs}};
}

Json Obtained(const Json& c) {
    KV_GameManager& game = Game();
    KV_EggItem& item = AddEgg(c);
    game.EggObtained(item.eggID);
    return Json{{"eggID", item.eggID}};
}

Json State(const Json&) {
    Json answer = EggsDriverState();
    // The "hatching" part appears only when the scene's manager is found. Inside it, 0 for the
    // dragon means none is set yet, and taps and pieces are 0 while there is no egg.
    if (const KV_EggOpeningManager* m = FindObjectOfType<KV_EggOpeningManager>()) {
        answer["hatching"] = {{"isOpening", m->isOpening},
                              {"dragonInsideID", m->dragonInside ? m->dragonInside->id : 0},
                              {"level", m->level()},
                              {"taps", m->egg ? m->egg->eggParticlesIndex : 0},
                              {"pieces", m->egg ? m->egg->pieceCount() : 0}};
    }
    return answer;
}

}  // namespace

void RegisterCollectionDriverCommands(Driver& driver) {
    driver.Register(
        "eggs",
        [](const Json& c) {
            // A missing op and an empty one both mean reading the state; an unknown word is an
            // error that lists the valid ones.
            const std::string op = c.contains("op") ? DriverString(c, "op") : "";
            if (op.empty()) return State(c);
            if (op == "hatch") return Hatch(c);
            if (op == "tap") return Tap(c);
            if (op == "mystery") return Mystery(c);
            if (op == "obtained") return Obtained(c);
            throw DriverError("\"op\" is one of hatch, tap, mystery, obtained (or none, to read)");
        },
        "the eggs and the hatching scene; op hatch eggID [dragonID], tap, mystery [count], obtained eggID");
}
