/*
 * Runs text commands against the running program and answers each with one line of JSON. Execute
 * parses a line, looks its "cmd" up in handlers_, calls the handler and turns what it returns or
 * throws into the answer. The field readers throw on bad input, so handlers need no error paths of
 * their own. RegisterEngineCommands has to run before the engine's commands can be found. The
 * pointer and key commands only queue input, which takes effect when Input::BeginFrame next runs.
 */
#include "platform/driver/Driver.h"

#include <cxxabi.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/JsonText.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/WallClock.h"

using Json = nlohmann::json;

// The last registration of a name wins, replacing both the handler and its help text.
void Driver::Register(const std::string& name, Handler handler, std::string help) {
    handlers_[name] = {std::move(handler), std::move(help)};
}

std::vector<std::pair<std::string, std::string>> Driver::Commands() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [name, e] : handlers_) out.emplace_back(name, e.help);
    return out;
}

// A std::exception from parsing, lookup or the handler becomes an error answer and does not reach
// the caller. Whatever a handler did before it threw is not undone.
std::string Driver::Execute(const std::string& line) {
    Json answer;
    try {
        Json command = JsonText::Parse(line);
        if (!command.is_object()) throw DriverError("a command is a JSON object");
        if (!command.contains("cmd") || !command["cmd"].is_string()) throw DriverError("missing \"cmd\"");
        std::string name = command["cmd"];
        auto it = handlers_.find(name);
        if (it == handlers_.end()) throw DriverError("unknown command: " + name);
        answer = it->second.handler(command);
        // Null becomes an empty object and a bare value is wrapped, so a handler returning 3 is
        // answered with "value" 3 and "ok" true. Setting "ok" needs an object by then, and it
        // overwrites an "ok" the handler put there.
        if (answer.is_null()) answer = Json::object();
        if (!answer.is_object()) answer = Json{{"value", answer}};
        answer["ok"] = true;
    } catch (const Json::parse_error& e) {
        // parse_error derives from std::exception, so its catch has to come first to give this
        // wording.
        answer = Json{{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const std::exception& e) {
        answer = Json{{"ok", false}, {"error", e.what()}};
    }
    // The dump stands outside the try, so text that is not valid UTF-8 must not make it throw: the
    // replace handler substitutes U+FFFD. The indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double DriverNumber(const Json& command, const char* field) {
    if (!command.contains(field) || !command[field].is_number())
        throw DriverError(std::string("missing number \"") + field + "\"");
    return command[field].get<double>();
}

long long DriverWhole(const Json& command, const char* field, long long min, long long max) {
    const double v = DriverNumber(command, field);
    // The test comes before the cast because converting a double that long long cannot hold is
    // undefined. For a range of 0 to 10, 3.0 gives 3, 2.5 fails the floor test and 11 fails the
    // upper bound.
    if (v != std::floor(v) || v < double(min) || v > double(max))
        throw DriverError(std::string("\"") + field + "\" must be a whole number from " + std::to_string(min) + " to " +
                          std::to_string(max));
    return static_cast<long long>(v);
}

std::string DriverString(const Json& command, const char* field) {
    if (!command.contains(field) || !command[field].is_string())
        throw DriverError(std::string("missing text \"") + field + "\"");
    return command[field].get<std::string>();
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

namespace {

Vector2 Point(const Json& c) { return {float(DriverNumber(c, "x")), float(DriverNumber(c, "y"))}; }

// The path starts with the scene name, a form the find command accepts, so it can be sent back as
// a query. The position is in world space, not relative to the parent.
Json Describe(const GameObject& go) {
    Json comps = Json::array();
    for (auto& c : go.components()) comps.push_back(TypeName(typeid(*c)));
    Vector3 p = go.transform.position();
    return Json{{"name", go.name},
                {"path", go.scene().name() + "/" + go.transform.Path()},
                {"tag", go.tag},
                {"active", go.activeInHierarchy()},
                {"activeSelf", go.activeSelf()},
                {"position", {p.x, p.y, p.z}},
                {"components", comps}};
}

SDL_Keycode Key(const Json& c) {
    std::string name = DriverString(c, "key");
    SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    if (k == SDLK_UNKNOWN) throw DriverError("unknown key: " + name);
    return k;
}

}  // namespace

// The help and quit handlers capture this. In a copied Driver they would still act on the one they
// were registered in, which therefore has to outlive them.
void Driver::RegisterEngineCommands() {
    Register(
        "help",
        [this](const Json&) {
            // The table is read at each call, so commands registered after this one are listed
            // too.
            Json list = Json::array();
            for (auto& [name, help] : Commands()) list.push_back({{"cmd", name}, {"help", help}});
            return Json{{"commands", list}};
        },
        "lists the commands");
    Register(
        "quit",
        [this](const Json&) {
            // This only raises the flag; the answer is still returned, and the Driver's owner has
            // to check the flag.
            quitRequested = true;
            return Json::object();
        },
        "ends the program");
    Register(
        "down",
        [](const Json& c) {
            Input::QueuePointerDown(Point(c));
            return Json::object();
        },
        "finger down at canvas x, y (applies on the next frame)");
    Register(
        "up",
        [](const Json& c) {
            // x alone decides the form, so an x without a y is refused by Point.
            if (c.contains("x"))
                Input::QueuePointerUp(Point(c));
            else
                Input::QueuePointerUp();
            return Json::object();
        },
        "finger up (at x, y if given)");
    Register(
        "move",
        [](const Json& c) {
            Input::QueuePointerMove(Point(c));
            return Json::object();
        },
        "finger moves to canvas x, y");
    Register(
        "wheel",
        [](const Json& c) {
            if (c.contains("x") || c.contains("y")) Input::QueuePointerMove(Point(c));
            Input::QueueWheel(float(DriverNumber(c, "steps")));
            return Json::object();
        },
        "mouse-wheel steps (positive scrolls towards the top), over canvas x, y if given");
    Register(
        "key",
        [](const Json& c) {
            SDL_Keycode k = Key(c);
            std::string action = c.value("action", "press");
            // A press queues both events. For a key that was up, a frame that takes both lists it
            // as down and as up, but not as held. An unknown action matches neither test, so
            // nothing is queued before the error below.
            if (action == "down" || action == "press") Input::QueueKeyDown(k);
            if (action == "up" || action == "press") Input::QueueKeyUp(k);
            if (action != "down" && action != "up" && action != "press")
                throw DriverError("action is press, down or up");
            return Json::object();
        },
        "key by SDL name (\"Space\", \"Return\", \"Escape\"), action press|down|up");
    Register(
        "scene",
        [](const Json&) {
            Json names = Json::array();
            for (Scene* s : Runtime::Current().ContentScenes()) names.push_back(s->name());
            return Json{{"scenes", names}, {"active", Runtime::Current().ActiveScene().name()}};
        },
        "the loaded content scenes");
    Register(
        "find",
        [](const Json& c) {
            Json found = Json::array();
            // The path wins if both fields are sent. Finding nothing is not an error and gives an
            // empty list.
            if (c.contains("path")) {
                // "Scene/Root/Child" or "Root/Child" searched in every loaded scene.
                for (GameObject* go : Runtime::Current().FindAllByPath(DriverString(c, "path")))
                    found.push_back(Describe(*go));
            } else {
                std::string name = DriverString(c, "name");
                for (Scene* s : Runtime::Current().AllScenes())
                    for (auto& go : s->AllObjects())
                        if (go->name == name && !go->IsDestroying()) found.push_back(Describe(*go));
            }
            return Json{{"objects", found}};
        },
        "objects by \"name\" or \"path\": active flag, position, components");
    Register(
        "clock",
        [](const Json& c) {
            std::string op = c.value("op", "now");
            if (op == "advance") {
                // The clock stays between 1970 and 2200: dates there are stored and read back whole,
                // and the clock's own count of nanoseconds cannot overflow.
                constexpr double kLatest = 7'258'118'400.0;  // 2200-01-01, seconds since 1970
                const double seconds = DriverNumber(c, "seconds");
                const double now = std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
                // NaN needs its own test because comparisons with it are false. With the clock at
                // 1,700,000,000, seconds from -1,700,000,000 to 5,558,118,400 are accepted.
                if (!std::isfinite(seconds) || now + seconds < 0.0 || now + seconds > kLatest)
                    throw DriverError("seconds would move the clock outside the years 1970 to 2200");
                WallClock::Advance(seconds);
            } else if (op != "now")
                throw DriverError("op is advance or now");
            return Json{{"now", WallClock::Format("%Y-%m-%d %H:%M:%S")}};
        },
        "op advance with seconds: moves the wall clock; op now: reads it");
    Register(
        "app",
        [](const Json& c) {
            // Without this field the command changes nothing and only reports the state.
            if (c.contains("background")) {
                if (!c["background"].is_boolean()) throw DriverError("background is true or false");
                Runtime::Current().SetApplicationPaused(c["background"].get<bool>());
            }
            return Json{{"background", Runtime::Current().applicationPaused()}};
        },
        "background true|false: the program goes to the background (focus lost) or comes back");
    Register(
        "pref",
        [](const Json& c) {
            std::string op = DriverString(c, "op");
            std::string key = DriverString(c, "key");
            Preferences& prefs = Preferences::Get();
            if (op == "set") {
                // The bounds make the cast to int exact: 2147483647 passes and 2147483648 is an
                // error.
                prefs.SetInt(key, int(DriverWhole(c, "value", INT_MIN, INT_MAX)));
            } else if (op == "delete") {
                prefs.DeleteKey(key);
            } else if (op != "get") {
                throw DriverError("op is get, set or delete");
            }
            // The answer is read from the store after the operation. An absent key has no "value",
            // which tells it apart from a stored 0.
            Json answer{{"key", key}, {"exists", prefs.HasKey(key)}};
            if (prefs.HasKey(key)) answer["value"] = prefs.GetInt(key);
            return answer;
        },
        "op get|set|delete, key, value: the integer preferences store");
    Register(
        "log",
        [](const Json&) {
            return Json{{"lines", Logger::TakeRecent()}};
        },
        "lines logged since the last call");
}
