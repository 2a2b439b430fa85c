/*
 * Lets the current dragon's skill alter two results of the power-up system: the pick for a slot
 * and the duration of a taken power-up. Both entry points ask CurrentSkill afresh, so a change of
 * dragon or shards counts from the next call. When no skill applies they hand back a neutral
 * result, 0 or the given duration.
 */
#include "dragon/KV_PowerUpSkills.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "powerups/KV_PowerUp.h"

namespace {
// The seeker skills and the power-up each one finds.
constexpr std::array<std::pair<int32_t, int32_t>, 12> kForced{{
    {SkillId::ChilliLover, KV_PowerUp::DragonChilli},
    {SkillId::SpoonBender, KV_PowerUp::CurvedSpoon},
    {SkillId::GhostSeeker, KV_PowerUp::GhostDragon},
    {SkillId::FrostSeeker, KV_PowerUp::FrozenDragon},
    {SkillId::HourglassSeeker, KV_PowerUp::SandsOfTime},
    {SkillId::Heartbound, KV_PowerUp::DragonHeart},
    {SkillId::CloverSeeker, KV_PowerUp::LuckyCharm},
    {SkillId::KeenEyes, KV_PowerUp::DragonSenses},
    {SkillId::StormSeeker, KV_PowerUp::ThunderCloud},
    {SkillId::MushroomSeeker, KV_PowerUp::GiantMushroom},
    {SkillId::DustSeeker, KV_PowerUp::FairyDust},
    {SkillId::StarSeeker, KV_PowerUp::CosmicStars},
}};

// A null skill means no game mode, no current dragon or no skill on it; callers test it before
// using the level, which is the dragon's shard count.
struct Current {
    const KV_Skill* skill = nullptr;
    int level = 0;
};

Current CurrentSkill() {
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* dragon = mode ? mode->currentDragon : nullptr;
    if (!dragon || !dragon->skill) return {};
    const KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    return {dragon->skill, persistence ? persistence->saveData.GetDragonShards(dragon->id) : 0};
}

void ShowSkillName() {
    if (auto* ui = FindObjectOfType<KV_UIManager>(true); ui && ui->UIGameplay) ui->UIGameplay->ShowSkillName();
}
}  // namespace

int32_t KV_PowerUpSkills::ForcedPowerUp() {
    const Current current = CurrentSkill();
    if (!current.skill || current.skill->activateCondition != ActivateCondition::WhenCalculatingPowerUpChances)
        return 0;
    const auto it = std::find_if(kForced.begin(), kForced.end(),
                                 [&](const auto& entry) { return entry.first == current.skill->id; });
    // The right condition alone forces nothing: a new seeker skill also needs its row in kForced.
    if (it == kForced.end()) return 0;
    // The primary value is a percent chance: at 30, a draw of 30 passes and 31 fails. The name is
    // shown only after this test, so a failed draw stays silent.
    if (current.skill->GetSkillPrimaryValue(current.level) < float(Random::Range(0, 100))) return 0;
    ShowSkillName();
    return it->second;
}

float KV_PowerUpSkills::PowerUpDuration(float totalDuration) {
    const Current current = CurrentSkill();
    if (!current.skill) return totalDuration;
    // Replaces the given duration outright, whatever was passed in.
    if (current.skill->id == SkillId::Timekeeper) totalDuration = current.skill->GetSkillSecondaryValue(current.level);
    if (current.skill->activateCondition == ActivateCondition::WhenGettingPowerUp &&
        current.skill->id == SkillId::LingeringMagic) {
        ShowSkillName();
        // The primary value is a percentage added on top: a duration of 8 at 25 becomes 8 * 1.25 =
        // 10.
        totalDuration *= 1.0f + current.skill->GetSkillPrimaryValue(current.level) / 100.0f;
    }
    return totalDuration;
}
