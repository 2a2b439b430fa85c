#include "flow/KV_FlowDriverCommands.h"

#include <functional>
#include <map>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_TransitionManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/driver/Driver.h"
#include "platform/time/Time.h"

using Json = nlohmann::json;

namespace {

KV_GameManager& Manager() {
    if (!KV_GameManager::instance) throw DriverError("the game manager is not running (started with --scene?)");
    return *KV_GameManager::instance;
}

KV_GameMode& Mode() {
    if (!KV_GameMode::instance) throw DriverError("the game mode is not running");
    return *KV_GameMode::instance;
}

bool Flag(const Json& c, const char* name) {
    if (!c.contains(name)) return false;
    if (!c[name].is_boolean()) throw DriverError(std::string("\"") + name + "\" is true or false");
    return c[name].get<bool>();
}

using Op = std::function<void(const Json&)>;

const std::map<std::string, Op>& Operations() {
    static const std::map<std::string, Op> ops = {
        {"Title", [](const Json&) { Manager().Title(); }},
        {"DelayedTitle", [](const Json&) { Manager().DelayedTitle(); }},
        {"Home", [](const Json& c) { Manager().Home(Flag(c, "isLight")); }},
        {"Settings", [](const Json& c) { Manager().Settings(Flag(c, "isLight")); }},
        {"Gameplay", [](const Json&) { Manager().Gameplay(); }},
        {"Revived", [](const Json&) { Manager().Revived(); }},
        {"Postgame", [](const Json&) { Manager().Postgame(); }},
        {"DragonSelection", [](const Json&) { Manager().DragonSelection(); }},
        {"Nest", [](const Json& c) { Manager().Nest(Flag(c, "isLight")); }},
        {"EggOpening", [](const Json&) { Manager().EggOpening(); }},
        {"Store", [](const Json& c) { Manager().Store(Flag(c, "isLight")); }},
        {"Quests", [](const Json& c) { Manager().Quests(Flag(c, "isLight")); }},
        {"MisteryEggOpening", [](const Json&) { Manager().MisteryEggOpening(); }},
        {"EggObtained", [](const Json& c) { Manager().EggObtained(int(DriverNumber(c, "eggObtainedID"))); }},
        {"Progression", [](const Json& c) { Manager().Progression(Flag(c, "isLight")); }},
        {"RateUs", [](const Json& c) { Manager().RateUs(Flag(c, "fromNest")); }},
        {"DailyBonus", [](const Json&) { Manager().DailyBonus(); }},
        {"Pause", [](const Json&) { Mode().Pause(); }},
        {"Unpause", [](const Json&) { Mode().Unpause(); }},
        {"RandomWorld", [](const Json&) { Mode().RandomWorld(); }},
    };
    return ops;
}

}  // namespace

void RegisterFlowDriverCommands(Driver& driver) {
    driver.Register(
        "state",
        [](const Json&) {
            KV_GameManager& gm = Manager();
            KV_GameMode& mode = Mode();
            return Json{
                {"gameState", std::string(GameStateName(gm.gameState))},
                {"contentScene", Runtime::Current().ActiveScene().name()},
                {"fromScene", mode.fromScene},
                {"currentScore", mode.currentScore},
                {"currentCrowns", mode.currentCrowns},
                {"currentRoyals", mode.currentRoyals},
                {"currentDestroyedTowers", mode.currentDestroyedTowers},
                {"difficulty", mode.difficulty},
                {"adReviveAvailable", mode.adReviveAvailable},
                {"timeScale", Time::timeScale()},
                {"isPaused", mode.isPaused},
                {"wipeCutoff", KV_TransitionManager::instance ? KV_TransitionManager::instance->cutoff() : 1.0f}};
        },
        "the game state, content scene, fromScene, run counters, time scale and pause");
    driver.Register(
        "call",
        [](const Json& c) {
            std::string op = DriverString(c, "op");
            auto it = Operations().find(op);
            if (it == Operations().end()) throw DriverError("unknown operation: " + op);
            it->second(c);
            return Json{{"gameState", std::string(GameStateName(Manager().gameState))}};
        },
        "op: a screen entry operation (isLight, eggObtainedID, fromNest where it takes them) or "
        "Pause/Unpause/RandomWorld");
}
