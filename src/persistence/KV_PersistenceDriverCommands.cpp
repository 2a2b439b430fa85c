/*
 * Lets a driver read and change the running game's save record and look at achievements,
 * leaderboards and notifications, with JSON in and JSON out. Save picks its action from "op" and
 * works on the live persistence manager, while the other three only read from the platform
 * services. Bad requests to Save are reported by throwing, so the caller of a handler must be
 * ready to catch. RegisterPersistenceDriverCommands ties the handlers to their command names.
 */
#include "persistence/KV_PersistenceDriverCommands.h"

#include <stdexcept>

#include "persistence/KV_PersistenceManager.h"
#include "persistence/KV_SaveSerializer.h"
#include "platform/services/PlatformServices.h"
#include "services/KV_Achievements.h"

using Json = nlohmann::json;

namespace {

// Looked up on each call rather than kept, so a command that comes before the manager exists gets
// an error instead of a null access.
KV_PersistenceManager& Manager() {
    if (!KV_PersistenceManager::instance) throw std::runtime_error("there is no persistence manager");
    return *KV_PersistenceManager::instance;
}

// Goes through text, so the result is a plain nlohmann::json whatever JSON type ToJson returns.
Json RecordJson(const KV_SaveData& record) { return Json::parse(KV_SaveSerializer::ToJson(record).dump()); }

// Edits a JSON copy of the record, reads that into a second record and assigns it only if the
// reading succeeds.
Json SetField(KV_PersistenceManager& manager, const Json& args) {
    if (!args.contains("field") || !args["field"].is_string()) throw std::runtime_error("missing text \"field\"");
    if (!args.contains("value")) throw std::runtime_error("missing \"value\"");
    std::string field = args["field"];
    // A JSON pointer starts with a slash, so "crowns" becomes "/crowns"; a field given with the
    // slash is taken as it is.
    Json::json_pointer pointer(field.starts_with("/") ? field : "/" + field);
    Json record = RecordJson(manager.saveData);
    // Must come before the assignment below, because writing through a pointer would otherwise
    // create a missing field.
    if (!record.contains(pointer)) throw std::runtime_error("the record has no field \"" + field + "\"");
    record[pointer] = args["value"];
    // Read back strictly, so a value of the wrong type is refused and the record stays as it was.
    KV_SaveData changed = manager.saveData;
    if (Result read = KV_SaveSerializer::FromJson(record, changed); !read.ok()) throw std::runtime_error(read.error);
    manager.saveData = changed;
    // The value is taken from the record after the change, so the answer shows what was really
    // stored.
    return Json{{"field", field}, {"value", RecordJson(manager.saveData)[pointer]}};
}

}  // namespace

namespace KV_PersistenceDriverCommands {

Json Save(const Json& args) {
    KV_PersistenceManager& manager = Manager();
    std::string op = args.value("op", "get");
    if (op == "get") return Json{{"record", RecordJson(manager.saveData)}, {"file", manager.File().Path().string()}};
    if (op == "set") return SetField(manager, args);
    if (op == "write") {
        // SaveGame hands the text to the writer's thread, so the file may not be on disk yet when
        // the answer is returned. Before the save has been loaded, nothing is written.
        manager.SaveGame();
        return Json{{"file", manager.File().Path().string()}};
    }
    if (op == "foreground") {
        // Applies only the seconds the clocks have not counted yet, and none before the save is
        // loaded.
        manager.OnApplicationPause(false);
        return Json::object();
    }
    throw std::runtime_error("op is get, set, write or foreground");
}

Json Achievements(const Json&) {
    GameServices& services = PlatformServices::Get().gameServices();
    Json list = Json::array();
    for (const AchievementState& a : services.Achievements())
        list.push_back({{"id", a.id}, {"unlocked", a.unlocked}, {"percent", a.percent}, {"unlockedAt", a.unlockedAt}});
    return Json{{"signedIn", services.IsInitialized()}, {"achievements", list}};
}

// Without an "id" the highscore board is shown; the answer repeats the id, so the caller sees
// which board was used.
Json Leaderboard(const Json& args) {
    GameServices& services = PlatformServices::Get().gameServices();
    std::string id = args.value("id", std::string(KV_Achievements::kHighscoreLeaderboard));
    LeaderboardState board = services.Leaderboard(id);
    Json entries = Json::array();
    for (const LeaderboardEntry& e : board.entries) entries.push_back({{"score", e.score}, {"date", e.date}});
    return Json{{"signedIn", services.IsInitialized()}, {"id", id}, {"best", board.Best()}, {"entries", entries}};
}

Json Notifications(const Json&) {
    LocalNotifications& n = PlatformServices::Get().notifications();
    Json channels = Json::array();
    for (const NotificationChannel& c : n.Channels())
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    Json sent = Json::array();
    // The pairs of key and value become an object, while the four bare colour numbers become an
    // array in the order r, g, b, a.
    for (const LocalNotification& s : n.Sent())
        sent.push_back({{"title", s.title},
                        {"text", s.text},
                        {"smallIcon", s.smallIcon},
                        {"largeIcon", s.largeIcon},
                        {"channel", s.channelId},
                        {"color", {s.color.r, s.color.g, s.color.b, s.color.a}}});
    return Json{{"channels", channels}, {"sent", sent}};
}

}  // namespace KV_PersistenceDriverCommands

void RegisterPersistenceDriverCommands(const KV_DriverCommandAdder& add) {
    add("save", KV_PersistenceDriverCommands::Save);
    add("save set", [](const Json& args) {
        // The arguments are const, so a copy takes the "op"; it replaces any "op" the caller sent.
        Json withOp = args;
        withOp["op"] = "set";
        return KV_PersistenceDriverCommands::Save(withOp);
    });
    add("achievements", KV_PersistenceDriverCommands::Achievements);
    add("leaderboard", KV_PersistenceDriverCommands::Leaderboard);
    add("notifications", KV_PersistenceDriverCommands::Notifications);
}
