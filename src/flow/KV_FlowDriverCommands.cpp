/*
 * Lets an outside driver read and steer the game flow through three commands that take and return
 * JSON. "state" only reads, "call" looks an operation up by name and runs it on the game manager
 * or game mode, and "hud" optionally runs a HUD operation and then describes the HUD. The
 * operation tables hold no object pointers: the manager, mode and HUD are fetched anew for each
 * command. Bad input and absent objects are reported by throwing DriverError.
 */
#include "flow/KV_FlowDriverCommands.h"

#include <functional>
#include <map>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_TransitionManager.h"
#include "flow/KV_UIGameplay.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/driver/Driver.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Json = nlohmann::json;

namespace {

// Turns an absent manager into a driver error instead of a null dereference, so the operations
// below can use the result unchecked.
KV_GameManager& Manager() {
    if (!KV_GameManager::instance) throw DriverError("the game manager is not running (started with --scene?)");
    return *KV_GameManager::instance;
}

KV_GameMode& Mode() {
    if (!KV_GameMode::instance) throw DriverError("the game mode is not running");
    return *KV_GameMode::instance;
}

// An optional switch: a missing key means false, but a key that is present must be a JSON boolean,
// so 1 or "true" is an error. The contains check has to come first, because reading an absent key
// from a const Json is not allowed.
bool Flag(const Json& c, const char* name) {
    if (!c.contains(name)) return false;
    if (!c[name].is_boolean()) throw DriverError(std::string("\"") + name + "\" is true or false");
    return c[name].get<bool>();
}

using Op = std::function<void(const Json&)>;

// Built on the first call and kept until the program ends. That is sound because the lambdas
// capture nothing and look up the manager or mode when they run. Names match exactly, including
// case, and an operation that takes no argument ignores extra keys.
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
        {"LeaveEggOpening", [](const Json&) { Manager().LeaveEggOpening(); }},
        {"Pause", [](const Json&) { Mode().Pause(); }},
        {"Unpause", [](const Json&) { Mode().Unpause(); }},
        {"RandomWorld", [](const Json&) { Mode().RandomWorld(); }},
    };
    return ops;
}

// Searches on every command and keeps no pointer, so a HUD from an unloaded scene is not reused.
KV_UIGameplay& Hud() {
    KV_UIGameplay* hud = FindObjectOfType<KV_UIGameplay>(true);
    if (!hud) throw DriverError("no run HUD in the loaded scenes");
    return *hud;
}

float Number(const Json& c, const char* name) { return float(DriverNumber(c, name)); }

// The string returned by DriverString is a temporary that lives until the end of the condition, so
// its c_str() stays valid while it is parsed. A colour is returned only if the parse succeeds.
Color HexColor(const Json& c, const char* name) {
    Color color;
    if (!Math::ParseHexColor(DriverString(c, name).c_str(), color))
        throw DriverError(std::string("\"") + name + "\" is a colour like \"#ff8800\"");
    return color;
}

using HudOp = std::function<void(KV_UIGameplay&, const Json&)>;

// Like Operations(), but the HUD is passed in, so the operation and the HudState answer that
// follows work on the same object.
const std::map<std::string, HudOp>& HudOperations() {
    static const std::map<std::string, HudOp> ops = {
        {"ShowHighscore", [](KV_UIGameplay& h, const Json& c) { h.ShowHighscore(Flag(c, "isGlobal")); }},
        {"ShowSpeedUp", [](KV_UIGameplay& h, const Json&) { h.ShowSpeedUp(); }},
        {"ShowSkillName", [](KV_UIGameplay& h, const Json&) { h.ShowSkillName(); }},
        {"ShowBloodBackground", [](KV_UIGameplay& h, const Json&) { h.ShowBloodBackground(); }},
        {"EnableTimer", [](KV_UIGameplay& h, const Json&) { h.EnableTimer(); }},
        {"DisableTimer", [](KV_UIGameplay& h, const Json&) { h.DisableTimer(); }},
        {"UpdateTimer", [](KV_UIGameplay& h, const Json& c) { h.UpdateTimer(Number(c, "fillAmount")); }},
        {"UpdateTimerColor",
         [](KV_UIGameplay& h, const Json& c) { h.UpdateTimerColor(HexColor(c, "color1"), HexColor(c, "color2")); }},
        {"EnableDramaticBackground",
         [](KV_UIGameplay& h, const Json& c) {
             // Both arguments are read before the call, so a bad colour or duration throws while
             // the HUD is still untouched. If both are bad, either error may be the one reported.
             h.EnableDramaticBackground(HexColor(c, "color"), Number(c, "duration"));
         }},
        {"DisableDramaticBackground",
         [](KV_UIGameplay& h, const Json& c) {
             h.DisableDramaticBackground(Number(c, "duration"), Number(c, "delay"));
         }},
        {"PauseButton", [](KV_UIGameplay& h, const Json&) { h.PauseButton(); }},
        {"ShowPauseButton", [](KV_UIGameplay& h, const Json&) { h.ShowPauseButton(); }},
    };
    return ops;
}

// An empty reference counts as not shown, and so does an object that is switched off through its
// parent.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

// Takes a snapshot in which unset references give defaults, so a partly wired HUD still answers.
// The default for the HUD's own alpha is 1, since no group is there to fade it; other alphas and
// the timer fill default to 0 and texts to "". Fill and alpha are reported even while their canvas
// is hidden, so read them together with the matching shown flag.
Json HudState(KV_UIGameplay& h) {
    const bool timer = Shown(h.timerCanvas);
    const bool tint = Shown(h.dramaticBackgroundCanvas);
    return Json{{"shown", h.gameObject().activeInHierarchy()},
                {"alpha", h.UIGameplay ? h.UIGameplay->alpha : 1.0f},
                {"score", h.scoreTMP ? h.scoreTMP->text : ""},
                {"crowns", h.crownsTMP ? h.crownsTMP->text : ""},
                {"crownsAlpha", h.crownsCounterCanvasGroup ? h.crownsCounterCanvasGroup->alpha : 0.0f},
                {"announcement", h.newHighscoreTMP ? h.newHighscoreTMP->plainText() : ""},
                {"announcementAlpha", h.newHighscoreTMP ? h.newHighscoreTMP->color.a : 0.0f},
                {"timerShown", timer},
                {"timerFill", h.timerMask ? h.timerMask->fillAmount() : 0.0f},
                {"dramaticBackgroundShown", tint},
                {"dramaticBackgroundAlpha", h.dramaticBackground ? h.dramaticBackground->color.a : 0.0f},
                {"skillButtonShown", Shown(h.skillButton)},
                {"pauseButtonPressed", h.pauseButtonPressed}};
}

}  // namespace

// Registers the handlers, each with its help text. They capture nothing, so they may be called at
// any later time; the help texts list the operation names and must be kept in step with the tables
// above.
void RegisterFlowDriverCommands(Driver& driver) {
    driver.Register(
        "state",
        [](const Json&) {
            // Both objects are fetched before anything is read, so the command fails as a whole if
            // either is absent. The transition manager is optional, and without it wipeCutoff
            // reads 1.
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
            // The lookup is checked before the iterator is used; an unknown name throws and
            // nothing runs.
            if (it == Operations().end()) throw DriverError("unknown operation: " + op);
            it->second(c);
            // The state is read right after the operation, and many screen changes wait for the
            // transition first. A "Store" call from Home therefore normally still answers "Home";
            // poll "state" to see "Store". "Gameplay" changes at once and answers "Gameplay". The
            // manager is needed for this answer even after "Pause" or "RandomWorld", which act on
            // the mode.
            return Json{{"gameState", std::string(GameStateName(Manager().gameState))}};
        },
        "op: a screen entry operation (isLight, eggObtainedID, fromNest where it takes them) or "
        "Pause/Unpause/RandomWorld");
    driver.Register(
        "hud",
        [](const Json& c) {
            KV_UIGameplay& hud = Hud();
            // Without "op" the command changes nothing and only reports.
            if (c.contains("op")) {
                std::string op = DriverString(c, "op");
                auto it = HudOperations().find(op);
                if (it == HudOperations().end()) throw DriverError("unknown HUD operation: " + op);
                it->second(hud, c);
            }
            // Built after the operation, so the answer includes what it changed immediately.
            return HudState(hud);
        },
        "the run HUD as shown: score, crowns and the counter's alpha, announcement and its alpha, timer, tint, "
        "skill button slot, pause pressed; op runs one of its operations first (ShowHighscore isGlobal, "
        "ShowSpeedUp, ShowSkillName, ShowBloodBackground, EnableTimer, DisableTimer, UpdateTimer fillAmount, "
        "UpdateTimerColor color1 color2, EnableDramaticBackground color duration, DisableDramaticBackground "
        "duration delay, PauseButton, ShowPauseButton)");
}
