// The dragon's skills at their trigger points: at each one the current dragon's skill is asked
// whether it listens there (its activation condition) and, by its id, what it does. Values are read
// anew every time at the dragon's level, so a hatch during the game is felt at once.

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/KV_SkillButton.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "meta/QuestType.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collision2D.h"
#include "platform/time/Random.h"
#include "powerups/KV_DemonBladeManager.h"
#include "powerups/KV_PowerUp.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_LootParticlesSystem.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Theme.h"
#include "world/KV_Tile.h"
#include "world/KV_World.h"
#include "presentation/KV_Cues.h"

namespace {
/// The chance test of every skill: `value` against a uniform integer in 0..99.
bool Chance(float value) { return value >= float(Random::Range(0, 100)); }

// Towers are left out, so hitting one does not set off the pick-up skills.
bool IsPickup(const GameObject& other) {
    return other.CompareTag("Royal") || other.CompareTag("Chest") || other.CompareTag("Egg") ||
           other.CompareTag("PowerUp");
}

const KV_Theme* CurrentTheme() { return KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr; }

// Worlds whose themes are never rainy, where the rain skill does not call for rain.
constexpr int32_t kDryWorlds[] = {3, 5};
}  // namespace

// ---- pieces -------------------------------------------------------------------------------------

bool KV_DragonController::SkillIs(ActivateCondition condition) const {
    // False without a skill, so code behind a passed check can rely on there being one.
    return Skill() && Skill()->activateCondition == condition;
}

// Pays crowns earned by a skill into the run and the save. It does not call
// CheckSkillsWhenGettingCrown, so a crown from GreedyGlow cannot earn another one. Zero or fewer
// crowns do nothing, not even particles.
void KV_DragonController::GiveSkillCrowns(int crowns, bool questSteps) {
    if (crowns <= 0) return;
    if (lootParticlesSystem) lootParticlesSystem->PlayCrownParticles(crowns);
    if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentCrowns(crowns);
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    // Without persistence the run total has still been raised; only the save and the quests are
    // skipped.
    if (!persistence) return;
    persistence->saveData.AddCrowns(crowns);
    if (!questSteps) return;
    persistence->UpdateQuestsProgressByType(QuestType::GetCrowns, -1, crowns);
    persistence->UpdateQuestsProgressByType(QuestType::GetCrownsSingleGame, -1, crowns);
}

void KV_DragonController::GiveSkillPowerUp(int powerUpId, float duration) {
    if (powerUpManager) powerUpManager->SetPowerUp(powerUpId, duration);
}

// A true result also proves that powerUpManager is set, which callers use when they read the
// current power-up right after.
bool KV_DragonController::PowerUpActive() const { return powerUpManager && powerUpManager->GetCurrentPowerUp() != -1; }

// The heart is tracked apart from the current power-up, so both can be present at once, and
// GreedyGlow asks for either.
bool KV_DragonController::HeartHeld() const { return powerUpManager && powerUpManager->hasDragonHeart; }

// The royal's display must be a direct child of the tile's bottomTower. A royal elsewhere on the
// tile, or one without a tile, gives false.
bool KV_DragonController::RoyalOnBottomTower(const Collision2D& collision) {
    if (!collision.gameObject) return false;
    const KV_RoyalDisplay* royal = collision.gameObject->GetComponentInParent<KV_RoyalDisplay>();
    const KV_Tile* tile = royal ? royal->gameObject().GetComponentInParent<KV_Tile>() : nullptr;
    return tile && tile->bottomTower && royal->transform().parent() == &tile->bottomTower->transform;
}

// ---- trigger points -----------------------------------------------------------------------------

void KV_DragonController::CheckSkillsWhenFlapping() {
    // TapController has just set velocity.x anew from FlapSpeed, so the bonus below does not build
    // up from flap to flap. A secondary value of 20 gives 1.2 times that speed.
    const KV_Skill* skill = Skill();
    if (!skill) return;
    // Faster flaps with a heart held, whatever the skill listens to.
    if (skill->id == SkillId::HeartyHunter && HeartHeld()) velocity.x *= 1.0f + SkillSecondaryValue() / 100.0f;
    if (!SkillIs(ActivateCondition::WhenFlapping)) return;
    const float pv = SkillPrimaryValue();
    const float sv = SkillSecondaryValue();
    switch (skill->id) {
        case SkillId::StaticSurge:
        case SkillId::ToxicCloud:
            // No chance test here: each flap takes the primary value off the button's cooldown.
            if (KV_SkillButton* button = FindOnce(skillButton_, true)) button->cooldown -= pv;
            break;
        case SkillId::FrostfireFlutter:
            // The running power-up is tested first, so this skill never replaces one.
            if (!PowerUpActive() && Chance(pv)) {
                ShowSkillName();
                // 0 to 50 passes, so 51 of the 100 draws give the frozen dragon and 49 the chilli.
                const bool frozen = Random::Range(0, 100) <= 50;
                GiveSkillPowerUp(frozen ? KV_PowerUp::FrozenDragon : KV_PowerUp::DragonChilli, sv);
            }
            break;
        case SkillId::SpikedHide:
            if (Chance(pv)) {
                ShowSkillName();
                Hedgehog();
            }
            break;
        case SkillId::CoinFlapper:
            if (Chance(pv)) {
                ShowSkillName();
                GiveSkillCrowns(1);
            }
            break;
        case SkillId::HeartFlutter:
            if (Chance(pv)) {
                ShowSkillName();
                GiveSkillHeart();
            }
            break;
        case SkillId::PhantomFlap: {
            const int active = powerUpManager ? powerUpManager->GetCurrentPowerUp() : -1;
            // A running ghost may be renewed, but another power-up is not replaced. During a rift
            // opened by a skill, enteringRift blocks the ghost.
            if ((active == -1 || active == KV_PowerUp::GhostDragon) && Chance(pv) && !enteringRift) {
                ShowSkillName();
                GiveSkillPowerUp(KV_PowerUp::GhostDragon, sv);
            }
            break;
        }
        case SkillId::DemonBlade:
            if (Chance(pv)) {
                ShowSkillName();
                if (KV_DemonBladeManager::instance) KV_DemonBladeManager::instance->PlayDemonBladeParticles();
            }
            break;
        default:
            break;
    }
}

void KV_DragonController::CheckSkillsWhenPickingSomethingUp(const Collision2D& collision) {
    // OnCollisionEnter2D calls this for every contact that has an object, towers and contacts
    // after death included, so the filter has to be here.
    if (isDead || !collision.gameObject || !IsPickup(*collision.gameObject)) return;
    if (!SkillIs(ActivateCondition::WhenPickingUpSomething)) return;
    const float pv = SkillPrimaryValue();
    switch (SkillId()) {
        case SkillId::StartleRoar:
            if (Chance(pv)) Roar();
            break;
        case SkillId::NovaRift:
            // The rift announces the skill itself, 2 s later.
            if (Chance(pv)) {
                // The nova comes first so that it breaks the towers around the dragon before the
                // rift repositions the tiles. Towers broken inside its sweep do not set off a
                // further rift, because areaEffectDepth_ is above 0 there.
                Nova();
                EnterDimensionalRiftWithoutPenalty();
            }
            break;
        case SkillId::MarsupialStomp:
            if (Chance(pv)) MarsupialStomp();
            break;
        default:
            break;
    }
}

void KV_DragonController::CheckSkillsWhenEatingRoyal(const Collision2D& collision) {
    // Scoring skills are let in as well, because ThunderRoar and Rainmaker have one effect here
    // and another in CheckSkillsWhenScoring.
    if (!SkillIs(ActivateCondition::WhenEatingRoyal) && !SkillIs(ActivateCondition::WhenScoring)) return;
    const float pv = SkillPrimaryValue();
    const float sv = SkillSecondaryValue();
    const KV_Theme* theme = CurrentTheme();
    switch (SkillId()) {
        case SkillId::RoyalGlutton:
            if (Chance(pv)) {
                ShowSkillName();
                GiveSkillCrowns(1);
            }
            break;
        case SkillId::MightyRoar:
            if (Chance(pv)) {
                ShowSkillName();
                Roar();
            }
            break;
        case SkillId::HeartyHunter:
            if (Chance(pv)) {
                ShowSkillName();
                GiveSkillHeart();
            }
            break;
        case SkillId::SpoonSnack:
        case SkillId::SpicySnack:
        case SkillId::GiantAppetite:
        case SkillId::ChillBite: {
            // The four snack skills share one roll and differ only in the power-up they give, each
            // for the secondary value as duration.
            if (!Chance(pv)) break;
            ShowSkillName();
            const int id = SkillId();
            GiveSkillPowerUp(id == SkillId::SpoonSnack      ? KV_PowerUp::CurvedSpoon
                             : id == SkillId::SpicySnack    ? KV_PowerUp::DragonChilli
                             : id == SkillId::GiantAppetite ? KV_PowerUp::GiantMushroom
                                                            : KV_PowerUp::FrozenDragon,
                             sv);
            break;
        }
        case SkillId::GroundForager:
            // The place is checked before the roll, so a royal anywhere else gives no chance at
            // all.
            if (RoyalOnBottomTower(collision) && Chance(pv)) {
                ShowSkillName();
                GiveSkillCrowns(4);
            }
            break;
        case SkillId::ThunderRoar:
            // Uses the secondary value as the chance. The primary one belongs to the roar in
            // CheckSkillsWhenScoring.
            if (RoyalOnBottomTower(collision) && Chance(sv)) {
                ShowSkillName();
                Roar();
            }
            break;
        case SkillId::LowFeeder:
            if (RoyalOnBottomTower(collision) && Chance(pv)) {
                ShowSkillName();
                GiveSkillHeart();
            }
            break;
        case SkillId::FeastExtender:
            // No roll: each royal eaten while a power-up runs sets that same power-up again, with
            // the duration argument 0 that TakePowerUp passes too.
            if (PowerUpActive()) {
                ShowSkillName();
                GiveSkillPowerUp(powerUpManager->GetCurrentPowerUp(), 0.0f);
            }
            break;
        case SkillId::Rainmaker:
            // Second half of the skill: CheckSkillsWhenScoring may bring the rain, and while it
            // lasts each bitten royal pays 2 crowns without a roll.
            if (theme && theme->hasRain) {
                ShowSkillName();
                GiveSkillCrowns(2);
            }
            break;
        case SkillId::MoonlitHunger:
            // Depends on the current theme alone, so by day the skill pays nothing here.
            if (theme && theme->isNight) {
                ShowSkillName();
                GiveSkillCrowns(2);
            }
            break;
        default:
            break;
    }
}

// Reached from both a direct bite and a royal eaten with its tower. The extra crown comes without
// showing the skill's name.
void KV_DragonController::CheckSkillsWhenGettingCrown() {
    if (!SkillIs(ActivateCondition::WhenGettingCrown)) return;
    if (SkillId() == SkillId::GreedyGlow && (PowerUpActive() || HeartHeld()) && Chance(SkillPrimaryValue()))
        GiveSkillCrowns(1);
}

// DestroyTower calls this once for each tower, so a sweep that breaks five towers gives a
// listening skill five separate rolls.
void KV_DragonController::CheckSkillsWhenDestroyingTowers(bool causedByDragonHeart) {
    const KV_Skill* skill = Skill();
    if (!skill) return;
    const float pv = SkillPrimaryValue();
    // The nova-rift listens here whatever its condition; one of its novas does not set off another.
    if (skill->id == SkillId::NovaRift && areaEffectDepth_ == 0 && Chance(pv)) {
        // Reached only for a tower broken by a direct hit, since a sweep holds the depth above 0
        // until it ends. The name is left to the rift, which shows it 2 s later.
        Nova();
        EnterDimensionalRiftWithoutPenalty();
    }
    if (!SkillIs(ActivateCondition::WhenDestroyingTowers)) return;
    switch (skill->id) {
        case SkillId::Heartbreaker:
            // A heart's own nova must not refill the heart.
            if (!causedByDragonHeart && Chance(pv)) {
                ShowSkillName();
                GiveSkillHeart();
            }
            break;
        case SkillId::RubbleMiner:
            if (Chance(pv)) {
                ShowSkillName();
                // false keeps these crowns out of the crown quests; they still count for the run
                // and the save.
                GiveSkillCrowns(1, false);
            }
            break;
        case SkillId::Rampage:
            // PowerUpActive guards the next call: without it the id could be -1 or the manager
            // null.
            if (Chance(pv) && PowerUpActive()) {
                ShowSkillName();
                GiveSkillPowerUp(powerUpManager->GetCurrentPowerUp(), SkillSecondaryValue());
            }
            break;
        default:
            break;
    }
}

// Asks only skills that listen to scoring, and none once the dragon is dead. ThunderRoar rolls its
// primary value here, apart from its roll on eating a royal.
void KV_DragonController::CheckSkillsWhenScoring() {
    if (isDead || !SkillIs(ActivateCondition::WhenScoring)) return;
    const float pv = SkillPrimaryValue();
    switch (SkillId()) {
        case SkillId::ThunderRoar:
            if (Chance(pv)) {
                ShowSkillName();
                Roar();
            }
            break;
        case SkillId::TowerTax:
            if (Chance(pv)) {
                ShowSkillName();
                GiveSkillCrowns(1);
            }
            break;
        case SkillId::Rainmaker: {
            const KV_World* world = KV_GameMode::instance ? KV_GameMode::instance->currentWorld : nullptr;
            const KV_Theme* theme = CurrentTheme();
            bool dry = false;
            // True for world ids 3 and 5. With no current world nothing matches and the world does
            // not count as dry.
            for (int32_t id : kDryWorlds) dry = dry || (world && world->id == id);
            // No roll while it already rains. The name is not shown here because
            // ChangeToThemeWhere shows it 2 s after it has found a theme, and stays silent if
            // there is none.
            if (!dry && !(theme && theme->hasRain) && Chance(pv)) ChangeToRainTheme();
            break;
        }
        case SkillId::Crescendo:
            // The sound marks each point, but the name appears only while the score reads 1. The
            // speed gain itself is worked out in FlapSpeed at the next flap.
            PlaySound(Sound::ShinyCrack);
            if (KV_GameMode::instance && KV_GameMode::instance->currentScore == 1) ShowSkillName();
            break;
        default:
            break;
    }
}

void KV_DragonController::CheckSkillsWhenGettingTreasureChests() {
    if (!SkillIs(ActivateCondition::WhenGettingTreasure)) return;
    const float pv = SkillPrimaryValue();
    switch (SkillId()) {
        case SkillId::TreasureNose: {
            // The upper bound is exclusive, hence the + 1. A primary value of 3 draws 0, 1, 2 or 3
            // with equal chance, so one chest in four pays nothing and shows no name.
            const int crowns = Random::Range(0, Random::RoundToInt(pv) + 1);
            if (crowns > 0) {
                ShowSkillName();
                GiveSkillCrowns(crowns);
            }
            break;
        }
        case SkillId::TreasureHeart:
            // Here the primary value is a chance, while for TreasureNose it is the largest number
            // of crowns.
            if (Chance(pv)) {
                ShowSkillName();
                GiveSkillHeart();
            }
            break;
        default:
            break;
    }
}
