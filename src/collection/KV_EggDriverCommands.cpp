/*
 * Builds a read-only JSON picture of the eggs, the nests and the nest screen for the driver.
 * EggsDriverState takes the save from the persistence manager and hands it to one helper for the
 * eggs and another for the nests. The screen's part is added only when a nest manager is found in
 * the scene. The link between the lists is the egg's position in the save, which both helpers
 * count from 0.
 */
#include "collection/KV_EggDriverCommands.h"

#include <string>

#include "collection/KV_Egg.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_EggItemDrag.h"
#include "collection/KV_EggItemSlot.h"
#include "collection/KV_NestManager.h"
#include "collection/KV_NestSlot.h"
#include "collection/KV_DragAndRotateSlowDown.h"
#include "content/KV_Database.h"
#include "dragon/KV_Dragon.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

using Json = nlohmann::json;

namespace {

Json EggsJson(const KV_SaveData& save) {
    Json items = Json::array();
    int index = 0;
    for (const KV_EggItem& item : save.eggItems) {
        // Without a loaded database the ids are still reported, and the names come out empty.
        const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(item.eggID) : nullptr;
        const KV_Dragon* dragon = nullptr;
        // The scan does not stop at a match, so with duplicate ids the last dragon would be named.
        if (KV_Database::IsLoaded())
            for (const KV_Dragon& d : KV_Database::Get().dragons)
                if (d.id == item.dragonInsideID) dragon = &d;
        // An egg is ready only when it lies in a nest and its time is 0; a waiting egg with no
        // time left is not.
        items.push_back({{"index", index++},
                         {"eggID", item.eggID},
                         {"name", egg ? egg->name : std::string()},
                         {"dragonInsideID", item.dragonInsideID},
                         {"dragonInside", dragon ? dragon->name : std::string()},
                         {"nestedSlot", item.nestedSlot},
                         {"remainingTime", item.remainingTime},
                         {"ready", item.IsNested() && item.remainingTime == 0},
                         {"notified", item.notified}});
    }
    return items;
}

Json NestsJson(const KV_SaveData& save) {
    Json nests = Json::array();
    for (int i = 0; i < KV_SaveData::kNestCount; ++i) {
        // -1 stands for an empty nest. The index advances for every egg, nested or not, so that it
        // matches "index" in the egg list.
        int egg = -1, index = 0;
        for (const KV_EggItem& item : save.eggItems) {
            if (item.nestedSlot == i) egg = index;
            ++index;
        }
        // The price grows in step with the id, so nest 0 costs nothing.
        nests.push_back({{"id", i},
                         {"unlocked", save.unlockedNests[size_t(i)]},
                         {"price", i * KV_Nest::kPricePerId},
                         {"egg", egg}});
    }
    return nests;
}

Json ScreenJson(const KV_NestManager& m) {
    // The centre slot may be null, so the fields that need it fall back to an empty caption or are
    // left out.
    const KV_NestSlot* centre = m.CentreSlot();
    Json screen{{"centreNest", m.eggIndex},
                {"canDrag", m.canDrag},
                {"isScrolling", m.isScrolling},
                {"canShowPopup", m.canShowPopup},
                {"dragging", bool(m.draggedItemSlot)},
                {"onSocket", m.eggItemDrag && m.eggItemDrag->onSocket},
                {"cameraOffsetX", m.virtualCamera ? m.virtualCamera->followOffset.x : 0.0f},
                {"caption", centre && centre->eggTimeTMP ? centre->eggTimeTMP->plainText() : std::string()}};
    // These two keys are absent when there is no spinning egg, so a reader must test for them.
    if (centre && centre->spin) {
        screen["eggCanSwipe"] = centre->spin->canSwipe;
        screen["eggSpeed"] = centre->spin->theSpeed.x;
    }
    return screen;
}

}  // namespace

Json EggsDriverState() {
    // A missing manager is reported as a driver error rather than as an empty save.
    if (!KV_PersistenceManager::instance) throw DriverError("there is no persistence manager");
    const KV_SaveData& save = KV_PersistenceManager::instance->saveData;
    Json answer{{"eggItems", EggsJson(save)},
                {"misteryEggs", save.misteryEggs},
                {"eggsOpened", save.eggsOpened},
                {"nests", NestsJson(save)}};
    if (const KV_NestManager* m = FindObjectOfType<KV_NestManager>()) answer["nestScreen"] = ScreenJson(*m);
    return answer;
}
