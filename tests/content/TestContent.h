#pragma once
// A small content database for the persistence tests: 67 dragons spread over the six rarities and
// seven types, the thirteen eggs of the id table (egg id = hours of incubation), a daily pool of
// the seven type eggs, and six quests.

#include <memory>

#include "content/KV_Database.h"

inline std::unique_ptr<KV_Database> MakeTestDatabase(size_t dailyEggCount = 7) {
    auto db = std::make_unique<KV_Database>();
    for (int id = 1; id <= 67; ++id) {
        KV_Dragon& d = db->dragons.emplace_back();
        d.id = id;
        d.name = "Dragon " + std::to_string(id);
        d.rarity = DragonRarity((id - 1) % 6);
        d.type = DragonType((id - 1) % 7);
    }
    for (int id = 1; id <= 13; ++id) {
        KV_Egg& e = db->eggs.emplace_back();
        e.id = id;
        e.name = "Egg " + std::to_string(id);
        e.incubationTime = id;
        e.database = db.get();
        e.rarityPool = id <= 6 ? rarityDragonPool(id - 1) : rarityDragonPool::All;
        e.typePool = id <= 6 ? typeDragonPool::All : typeDragonPool(id - 7);
    }
    for (size_t i = 0; i < dailyEggCount; ++i) db->dailyEggs.push_back(&db->eggs[6 + i]);
    const QuestType types[] = {QuestType::PlayGames, QuestType::GetCrowns, QuestType::GetEggs,
                               QuestType::GetTowers, QuestType::OpenEggs,  QuestType::EnterRifts};
    for (int id = 1; id <= 6; ++id) {
        KV_Quest& q = db->quests.emplace_back();
        q.id = id;
        q.type = types[id - 1];
        q.objectivesByDifficulty = {id, id * 2, id * 3};
    }
    return db;
}
