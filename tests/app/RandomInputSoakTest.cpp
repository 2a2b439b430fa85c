// The real game under random input on every screen: taps, drags, keys, wheel steps and presses of
// the buttons on screen, the program sent to the background and back, the clock moved on. Run
// under the sanitizer build, the game must never report a fault, must reach every game state and
// must quit without a leak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow/GameState.h"
#include "support/GameProcess.h"
#include "support/SoakBudget.h"
#include "support/TestFolder.h"

namespace {

using Json = nlohmann::json;

constexpr int kShortActions = 900;
constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

// Every state the game has, by the names the driver reports.
std::vector<std::string> AllStates() {
    std::vector<std::string> names;
    for (int i = 0; i < kGameStateCount; ++i) names.emplace_back(GameStateName(GameState(i)));
    return names;
}
const char* const kKeys[] = {"Space", "Return", "Escape", "Left", "Right", "Up", "Down", "AC Back", "Backspace", "A"};

struct Counts {
    int frames = 0, presses = 0, taps = 0, drags = 0, keys = 0, wheels = 0, backgrounds = 0, steers = 0;
    int refused = 0;  // driver answers with ok false
};

class Soaker {
public:
    Soaker(GameProcess& game, uint32_t seed) : game_(game), rng_(seed) {}

    Json Do(const Json& command) {
        Json answer = game_.Command(command);
        if (answer.value("error", "").starts_with("the game gave no answer") ||
            answer.value("error", "") == "the game does not read")
            gone = true;
        if (!answer.value("ok", false)) {
            ++counts.refused;
            if (refusals.size() < 10) refusals.push_back(command.dump() + " -> " + answer.dump());
        }
        if (answer.contains("frame") && answer["frame"].is_number()) counts.frames = answer["frame"];
        return answer;
    }
    std::string State() {
        // States passed through between two looks are in the log's state changes.
        const Json log = Do({{"cmd", "log"}});
        for (const Json& line : log.value("lines", Json::array())) {
            const std::string text = line.get<std::string>();
            const size_t arrow = text.find("→ ");
            if (text.find("GAMESTATE") != std::string::npos && arrow != std::string::npos)
                visited[text.substr(arrow + std::string("→ ").size())]++;
        }
        Json s = Do({{"cmd", "state"}});
        std::string state = s.value("gameState", "");
        if (!state.empty()) visited[state]++;
        return state;
    }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int Whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Json Point() { return {{"x", Uniform(0, kCanvasWidth)}, {"y", Uniform(0, kCanvasHeight)}}; }

    // A button on screen, the ones pressed least most likely.
    void PressAButton() {
        const Json list = Do({{"cmd", "buttons"}}).value("buttons", Json::array());
        std::vector<const Json*> shown;
        std::map<std::string, int> sharing;  // buttons of one path (a list's tiles)
        std::vector<double> weights;
        for (const Json& b : list)
            if (b.value("reachable", false)) {
                shown.push_back(&b);
                ++sharing[b["path"]];
                weights.push_back(1.0 / (1 + pressed_[b["path"]]));
            }
        if (shown.empty()) {
            NoButtonOn(State());
            return Tap();
        }
        withoutButtons_ = 0;
        const Json* chosen = shown[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)];
        const std::string path = (*chosen)["path"];
        ++pressed_[path];
        ++counts.presses;
        if (sharing[path] == 1) {
            Do({{"cmd", "press"}, {"path", path}});
            return;
        }
        // A path that names several buttons: the chosen one by a tap on its middle.
        const Json& r = (*chosen)["rect"];
        Do({{"cmd", "tap"},
            {"x", r["x"].get<float>() + r["width"].get<float>() / 2},
            {"y", r["y"].get<float>() + r["height"].get<float>() / 2}});
    }
    // A screen that offers no button for this many looks in a row, while taps, drags and keys go
    // on, has locked the player in.
    static constexpr int kLockedLooks = 60;
    void NoButtonOn(const std::string& state) {
        if (state == "Gameplay" || state == "Revived" || state == "Boot") return;
        if (++withoutButtons_ != kLockedLooks) return;
        locked.push_back(state + ": " + Do({{"cmd", "buttons"}, {"all", true}}).dump().substr(0, 1500));
    }

    // The revive offer stays up for seconds only: taken when it shows.
    void TakeReviveOffer() {
        const Json list = Do({{"cmd", "buttons"}}).value("buttons", Json::array());
        for (const Json& b : list)
            if (b.value("reachable", false) && b.value("path", "").ends_with("UIRevive/ReviveButton")) {
                ++counts.steers;
                ++counts.presses;
                Do({{"cmd", "press"}, {"path", b["path"]}});
                return;
            }
    }
    void Tap() {
        ++counts.taps;
        Json c = Point();
        c["cmd"] = "tap";
        Do(c);
    }
    void Drag() {
        ++counts.drags;
        Json at = Point();
        Json down = at;
        down["cmd"] = "down";
        Do(down);
        for (int i = Whole(1, 8); i > 0; --i) {
            Do({{"cmd", "step"}, {"frames", Whole(1, 3)}});
            at["x"] = std::clamp(at["x"].get<float>() + Uniform(-350, 350), -50.0f, kCanvasWidth + 50);
            at["y"] = std::clamp(at["y"].get<float>() + Uniform(-350, 350), -50.0f, kCanvasHeight + 50);
            Json move = at;
            move["cmd"] = "move";
            Do(move);
        }
        Do({{"cmd", "step"}});
        Do({{"cmd", "up"}});
    }
    void Key() {
        ++counts.keys;
        const char* key = kKeys[Whole(0, int(std::size(kKeys)) - 1)];
        const char* actions[] = {"press", "press", "down", "up"};
        Do({{"cmd", "key"}, {"key", key}, {"action", actions[Whole(0, 3)]}});
    }
    void Wheel() {
        ++counts.wheels;
        Json c = Point();
        c["cmd"] = "wheel";
        c["steps"] = Uniform(-6, 6);
        Do(c);
    }
    void BackgroundAndBack() {
        ++counts.backgrounds;
        Do({{"cmd", "app"}, {"background", true}});
        Do({{"cmd", "step"}, {"frames", Whole(1, 20)}});
        // Some time away: egg timers and the daily countdown catch up on the way back.
        if (Whole(0, 3) == 0) Do({{"cmd", "clock"}, {"op", "advance"}, {"seconds", Whole(1, 90000)}});
        Do({{"cmd", "app"}, {"background", false}});
    }

    // From the home screen, straight into a state random input has not reached yet, the way its
    // own button or event would enter it.
    void Steer(const std::string& state) {
        std::vector<std::string> missing;
        for (const std::string& s : AllStates())
            if (!visited.count(s) && !unreachable.count(s)) missing.push_back(s);
        if (missing.empty()) return;
        const std::string target = missing[size_t(Whole(0, int(missing.size()) - 1))];
        ++counts.steers;
        // Home first, as the screens' own back buttons do; a run is left to end by itself.
        if (state == "Gameplay" || state == "Revived") return;
        if (state != "Home") {
            Do({{"cmd", "call"}, {"op", "Home"}});
            Do({{"cmd", "step"}, {"frames", 90}});
            if (State() != "Home") return;
        }
        if (target == "EggOpening")
            Do({{"cmd", "eggs"}, {"op", "hatch"}, {"eggID", 1}});
        else if (target == "MisteryEggOpening")
            Do({{"cmd", "eggs"}, {"op", "mystery"}});
        else if (target == "EggObtained")
            Do({{"cmd", "eggs"}, {"op", "obtained"}, {"eggID", 2}});
        else if (target != "Revived" && target != "Postgame" && target != "Boot" && target != "Title")
            Do({{"cmd", "call"}, {"op", target}});
        else
            Do({{"cmd", "call"}, {"op", "Gameplay"}});  // a run is where the revive and the post-game come from
    }

    void Act() {
        const std::string state = State();
        const int roll = Whole(0, 99);
        // Runs are mostly left to the pilot, so they score and end with the revive offer (wholly,
        // until that offer has been taken once).
        const bool reviveWanted = !visited.count("Revived") && !unreachable.count("Revived");
        if (state == "Gameplay" && (roll < 70 || reviveWanted)) {
            if (reviveWanted)
                TakeReviveOffer();
            else if (roll < 10)
                PressAButton();
            Do({{"cmd", "step"}, {"frames", Whole(20, 60)}});
            return;
        }
        if ((state == "Home" && roll < 12) || ++sinceSteer_ % 80 == 0)
            Steer(state);
        else if (roll < 45)
            PressAButton();
        else if (roll < 65)
            Tap();
        else if (roll < 77)
            Drag();
        else if (roll < 87)
            Key();
        else if (roll < 95)
            Wheel();
        else if (roll < 97)
            BackgroundAndBack();
        Do({{"cmd", "step"}, {"frames", Whole(1, 40)}});
    }

    Counts counts;
    bool gone = false;  // the game no longer answers
    std::map<std::string, int> visited;
    std::vector<std::string> refusals;
    std::vector<std::string> locked;    // screens that stopped taking any press
    std::set<std::string> unreachable;  // states the game's options rule out

private:
    GameProcess& game_;
    std::mt19937 rng_;
    std::map<std::string, int> pressed_;
    int sinceSteer_ = 0;
    int withoutButtons_ = 0;
};

TEST(RandomInputSoak, EveryScreenTakesRandomInputWithoutAFaultOrALeak) {
    TestFolder folder("korvalen-soak");
    // ./run soak runs several of these side by side, each with a seed of its own.
    const char* seedText = std::getenv("KORVALEN_SOAK_SEED");
    const uint32_t seed = seedText && *seedText ? uint32_t(std::strtoul(seedText, nullptr, 10)) : 20261225;
    std::vector<std::string> args = {"--seed", std::to_string(seed), "--autoplay"};
    // Further game options of a soak lane ("--ads fail --signed-out"), split at spaces.
    if (const char* extra = std::getenv("KORVALEN_SOAK_GAME_ARGS")) {
        std::istringstream words(extra);
        for (std::string word; words >> word;) args.push_back(word);
    }
    GameProcess game({folder / "data", args, {}, {}});
    Soaker soaker(game, seed);
    // A revive takes a video watched to the end.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--ads" && args[i + 1] != "ready") soaker.unreachable.insert("Revived");
    ASSERT_TRUE(game.started());
    soaker.visited["Boot"] = 1;
    ASSERT_TRUE(game.StepUntilState("Title", 3000)) << "the game never reached the title";
    // Enough crowns and mystery eggs that the store and the egg screens can be played through.
    soaker.Do({{"cmd", "save set"}, {"field", "crowns"}, {"value", 50000}});
    soaker.Do({{"cmd", "save set"}, {"field", "misteryEggs"}, {"value", 3}});

    soak::Budget budget(kShortActions);
    int actions = 0;
    for (; budget.More(actions) && !soaker.gone; ++actions) soaker.Act();
    soaker.Do({{"cmd", "quit"}});
    GameProcess::Exit exit = game.Wait();

    const Counts& c = soaker.counts;
    std::string states;
    int reached = 0;
    const std::vector<std::string> all = AllStates();
    for (const std::string& s : all)
        if (soaker.visited.count(s)) {
            ++reached;
            states += std::string(states.empty() ? "" : " ") + s + ":" + std::to_string(soaker.visited[s]);
        }
    for (const std::string& s : soaker.unreachable) states += ", " + s + " out of reach with these options";
    const int faults =
        (exit.SanitizerReport() ? 1 : 0) + (exit.exited && exit.code == 0 ? 0 : 1) + int(soaker.locked.size());
    std::printf(
        "random-input soak: seed %u, %d actions, %d frames, %d/%zu states visited (%s), %d presses, %d taps, %d drags, "
        "%d keys, %d wheel turns, %d trips to the background, %d steers, %d refused commands, %d faults\n",
        seed, actions, c.frames, reached, all.size(), states.c_str(), c.presses, c.taps, c.drags, c.keys, c.wheels,
        c.backgrounds, c.steers, c.refused, faults);

    EXPECT_FALSE(exit.SanitizerReport()) << exit.stderrText;
    EXPECT_FALSE(exit.hung) << "the game stopped answering";
    EXPECT_TRUE(exit.exited && exit.code == 0) << "the game ended with " << exit.code << ": " << exit.stderrText;
    for (const std::string& s : all)
        EXPECT_TRUE(soaker.visited.count(s) || soaker.unreachable.count(s)) << "never in state " << s;
    for (const std::string& r : soaker.refusals) ADD_FAILURE() << "refused: " << r;
    for (const std::string& l : soaker.locked) ADD_FAILURE() << "a screen stopped taking presses: " << l;
}

}  // namespace
