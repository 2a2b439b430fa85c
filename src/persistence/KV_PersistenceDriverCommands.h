#pragma once
// Driver commands of the save record and the services beside it. Each is a plain handler; the
// program registers them with its driver through RegisterPersistenceDriverCommands.
//   {"cmd":"save"}                                   the record as JSON
//   {"cmd":"save","op":"set","field":"crowns","value":500}
//        a field by name ("dragonPersistence/0/dragonShards" reaches inside); the value must have
//        the field's type. Changes the record only; {"op":"write"} saves it (SaveGame).
//        {"cmd":"save set","field":...,"value":...} is the same as op set.
//   {"cmd":"save","op":"foreground"}                 the app came back: the elapsed time is applied
//   {"cmd":"achievements"}  {"cmd":"leaderboard"}  {"cmd":"notifications"}

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace KV_PersistenceDriverCommands {

nlohmann::json Save(const nlohmann::json& args);
nlohmann::json Achievements(const nlohmann::json& args);
nlohmann::json Leaderboard(const nlohmann::json& args);
nlohmann::json Notifications(const nlohmann::json& args);

}  // namespace KV_PersistenceDriverCommands

using KV_DriverCommandAdder = std::function<void(std::string, std::function<nlohmann::json(const nlohmann::json&)>)>;

/// Hands every command of this file to `add` (name, handler).
void RegisterPersistenceDriverCommands(const KV_DriverCommandAdder& add);
