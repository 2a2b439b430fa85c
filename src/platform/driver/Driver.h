#pragma once
// The automation driver: one JSON command per line in, one JSON answer per line out.
//   {"cmd":"step","frames":10}  ->  {"ok":true,...}
// A malformed line or an unknown command answers {"ok":false,"error":"..."} and the driver goes on.
// Commands are registered by name in one table; the engine registers its own here
// (RegisterEngineCommands) and the game adds its commands at start-up.

#include <functional>
#include <map>
#include <stdexcept>
#include <typeinfo>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Driver {
public:
    using Json = nlohmann::json;
    /// Handles the command's object (all its fields) and returns the answer's fields; throw
    /// DriverError (or any std::exception) for an error answer.
    using Handler = std::function<Json(const Json& command)>;

    void Register(const std::string& name, Handler handler, std::string help = {});
    bool Has(const std::string& name) const { return handlers_.count(name) != 0; }
    /// Runs one line and returns the answer line (without newline).
    std::string Execute(const std::string& line);
    /// Sorted command names with their help texts.
    std::vector<std::pair<std::string, std::string>> Commands() const;
    bool quitRequested = false;

    /// Commands that need only the engine: down, up, key, scene, find, clock, log, help, quit.
    void RegisterEngineCommands();

private:
    struct Entry {
        Handler handler;
        std::string help;
    };
    std::map<std::string, Entry> handlers_;
};

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a required number field or throws DriverError naming it.
double DriverNumber(const nlohmann::json& command, const char* field);
/// Reads a required string field or throws DriverError naming it.
std::string DriverString(const nlohmann::json& command, const char* field);
/// A whole number field within [min, max]; a fraction or a number out of range is an error, never
/// rounded or cut.
long long DriverWhole(const nlohmann::json& command, const char* field, long long min, long long max);
/// The class name of a component, demangled ("KV_GameManager").
std::string TypeName(const std::type_info& type);
