#pragma once
// The save record's entry for one dragon (entry dragonID - 1 of the 67).

#include <array>
#include <cstdint>

struct KV_DragonPersistence {
    static constexpr int kMaxShards = 10;
    static constexpr int32_t kMaxScore = 999999999;
    static constexpr int kRewardCount = 31;

    int32_t dragonShards = 0;  // level 0..10: 0 = not owned, 1 = owned, each further hatch adds 1
    int32_t highscore = 0;     // best single run with this dragon, at most 999999999
    int32_t score = 0;         // sum of all runs with this dragon, at most 999999999
    std::array<bool, kRewardCount> collectedRewards{};  // reward i of the progression tree collected

    bool IsUnlocked() const { return dragonShards > 0; }

    bool operator==(const KV_DragonPersistence&) const = default;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& self, Visitor&& v) {
        v("dragonShards", self.dragonShards);
        v("highscore", self.highscore);
        v("score", self.score);
        v("collectedRewards", self.collectedRewards);
    }
};
