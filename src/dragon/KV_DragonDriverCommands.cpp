/*
 * Registers two driver commands for the dragon. The `dragon` command reads the controller in the
 * loaded scenes and answers its motion and state. The `skill` command can first change things, in
 * the fixed order of choosing a dragon, playing an effect and pressing the button, and then
 * answers with the current dragon's skill, so the answer reflects those steps. Problems are raised
 * as DriverError, and an error late in that chain does not undo the steps already taken.
 */
#include "dragon/KV_DragonDriverCommands.h"

#include <string>
#include <utility>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_DragonManager.h"
#include "dragon/KV_Skill.h"
#include "dragon/KV_SkillButton.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/localization/Localization.h"

namespace {

constexpr int kMaxLevel = 10;

/// Makes `id` the current dragon before a run: the save, the game mode and the dragon on screen.
void ChooseDragon(const Driver::Json& c) {
    const int id = int(DriverWhole(c, "dragon", 1, 1000));
    const KV_Dragon* record = KV_Database::Get().FindDragon(id);
    if (!record) throw DriverError("no dragon has id " + std::to_string(id));
    const KV_GameManager* game = KV_GameManager::instance;
    // Tested before anything is written, so a choice refused during a run leaves the save, the
    // mode and the dragon as they were.
    if (game && game->gameState == GameState::Gameplay)
        throw DriverError("a run is under way: choose the dragon before it starts");
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    if (c.contains("level")) {
        const int level = int(DriverWhole(c, "level", 1, kMaxLevel));
        if (!persistence) throw DriverError("no save record to hold the dragon's level");
        // The shard count doubles as the level, and the save is given the difference: holding 3
        // shards and asking for level 7 passes 4, while holding 7 and asking for 3 passes -4.
        const int shards = persistence->saveData.GetDragonShards(id);
        persistence->saveData.AddDragonShards(id, level - shards);
    }
    // Each of the three holders is updated only if it exists, so a dragon can be chosen before a
    // scene with one is loaded. Without `level`, a missing save is accepted too.
    if (persistence) persistence->saveData.currentDragonID = id;
    if (KV_GameMode::instance) KV_GameMode::instance->currentDragon = record;
    if (KV_DragonController* dragon = FindObjectOfType<KV_DragonController>(true)) dragon->UseDragon(*record);
}

/// Plays one of the area effects at the dragon, by name.
void PlayEffect(const std::string& name) {
    using Effect = void (KV_DragonController::*)();
    // Names are matched exactly, including case. The error text is built from this table, but the
    // help text in RegisterDragonDriverCommands repeats the names by hand, so a new entry belongs
    // in both.
    static const std::pair<const char*, Effect> effects[] = {
        {"Nova", &KV_DragonController::Nova},
        {"HeartNova", &KV_DragonController::HeartNova},
        {"ThunderCloudExplosion", &KV_DragonController::ThunderCloudExplosion},
        {"XCharge", &KV_DragonController::XCharge},
        {"Roar", &KV_DragonController::Roar},
        {"Hedgehog", &KV_DragonController::Hedgehog},
        {"MarsupialStomp", &KV_DragonController::MarsupialStomp},
        {"ToxicCloud", &KV_DragonController::ToxicCloud},
        {"ChangeToRainTheme", &KV_DragonController::ChangeToRainTheme},
        {"ChangeToNightTheme", &KV_DragonController::ChangeToNightTheme},
    };
    KV_DragonController* dragon = FindObjectOfType<KV_DragonController>(true);
    if (!dragon) throw DriverError("no dragon in the loaded scenes");
    for (const auto& [effectName, effect] : effects)
        if (name == effectName) return (dragon->*effect)();
    std::string known;
    for (const auto& entry : effects) known += std::string(known.empty() ? "" : ", ") + entry.first;
    throw DriverError("no effect is called " + name + " (known: " + known + ")");
}

Driver::Json SkillCommand(const Driver::Json& c) {
    // `level` counts only together with `dragon`, since ChooseDragon is what reads it.
    if (c.contains("dragon")) ChooseDragon(c);
    if (c.contains("effect")) PlayEffect(DriverString(c, "effect"));
    KV_SkillButton* button = FindObjectOfType<KV_SkillButton>(true);
    if (c.contains("fire")) {
        // The search can return an inactive button, so finding one is not enough to press it.
        if (!button || !button->gameObject().activeInHierarchy())
            throw DriverError("no skill button is shown (the skill has none, or no run is on)");
        button->ActivateSkill();
    }
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* record = mode ? mode->currentDragon : nullptr;
    // ChooseDragon tolerates a missing game mode, but the answer takes its record from the mode,
    // so without one the command ends here even after a choice was saved.
    if (!record || !record->skill) throw DriverError("no current dragon with a skill");
    const KV_Skill& skill = *record->skill;
    const KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    const int level = persistence ? persistence->saveData.GetDragonShards(record->id) : 0;
    Driver::Json answer{{"dragon", record->id},
                        {"id", skill.id},
                        {"name", Localization::Translate(skill.localizedName.term)},
                        {"condition", std::string(ToString(skill.activateCondition))},
                        {"level", level},
                        {"primary", skill.GetSkillPrimaryValue(level)},
                        {"secondary", skill.GetSkillSecondaryValue(level)},
                        {"isActive", skill.isActive}};
    if (skill.isActive) answer["cooldownValue"] = skill.GetSkillCooldownValue(level);
    if (button) {
        // Read after any `fire` above, so these values show the button as the press left it.
        answer["button"] = {{"shown", button->gameObject().activeInHierarchy()},
                            {"cooldown", button->cooldown},
                            {"skillCooldown", button->skillCooldown},
                            {"ready", button->ready()}};
    }
    return answer;
}

}  // namespace

// The handlers keep no scene objects and look them up on each call, so registration does not need
// a loaded scene.
void RegisterDragonDriverCommands(Driver& driver) {
    driver.Register(
        "dragon",
        [](const Driver::Json&) {
            const KV_DragonController* dragon = FindObjectOfType<KV_DragonController>(true);
            if (!dragon) throw DriverError("no dragon in the loaded scenes");
            const Vector3 p = dragon->transform().position();
            const Vector3 v = dragon->velocity;
            // Angles above 180 are answered as their negative equal: 350 becomes -10, while 180
            // stays 180.
            const float roll = dragon->transform().eulerAngles().z;
            Driver::Json answer{{"position", {p.x, p.y}},
                                {"velocity", {v.x, v.y}},
                                {"rotation", roll > 180.0f ? roll - 360.0f : roll},
                                {"isDead", dragon->isDead},
                                {"canStart", dragon->canStart}};
            // While the controller has no record, `id` and `controller` are left out of the
            // answer.
            if (dragon->dragon) {
                answer["id"] = dragon->dragon->id;
                answer["controller"] = std::string(ToString(dragon->dragon->controlType));
            }
            return answer;
        },
        "the dragon: position, velocity, rotation (degrees), isDead, canStart, id, controller");
    driver.Register(
        "skill", SkillCommand,
        "the current dragon's skill: id, name, condition, level, primary, secondary, isActive, "
        "cooldownValue and its button (shown, cooldown, skillCooldown, ready); dragon ID (with level "
        "1..10) chooses the current dragon before a run; fire presses the skill button; effect NAME plays an "
        "area effect at the dragon (Nova, HeartNova, ThunderCloudExplosion, XCharge, Roar, Hedgehog, "
        "MarsupialStomp, ToxicCloud, ChangeToRainTheme, ChangeToNightTheme)");
}
