#pragma once
// Reads the fields of one JSON record and files every problem as a content error naming the file
// and the record. Fields it never read are reported as unknown by Finish(), so a misspelt field
// name does not silently fall back to a default.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/KV_ContentError.h"
#include "content/KV_JsonValues.h"
#include "platform/core/EnumNames.h"

class KV_RecordReader {
public:
    using Json = nlohmann::json;

    KV_RecordReader(const Json& value, std::string file, std::string record, std::vector<KV_ContentError>& errors);

    /// False (and an error filed) when the record is not a JSON object.
    bool RequireObject();
    bool Has(std::string_view key) const;
    /// The raw value of a field (marked as read), or nullptr when absent.
    const Json* Raw(std::string_view key);

    /// Reads a field that must be present; leaves `out` alone and files an error otherwise.
    template <class T>
    bool Required(std::string_view key, T& out) {
        const Json* value = Raw(key);
        if (!value) {
            Fail("field \"" + std::string(key) + "\" is missing");
            return false;
        }
        return Convert(key, *value, out);
    }
    /// Reads a field when present; an absent field keeps the default already in `out`.
    template <class T>
    bool Optional(std::string_view key, T& out) {
        const Json* value = Raw(key);
        return value ? Convert(key, *value, out) : true;
    }
    /// Reads an enumeration spelt by name.
    template <class E, std::size_t N>
    bool Enum(std::string_view key, E& out, const std::array<EnumName<E>, N>& names, bool required = true) {
        const Json* value = Raw(key);
        if (!value) {
            if (required) Fail("field \"" + std::string(key) + "\" is missing");
            return !required;
        }
        std::string name;
        std::string why;
        if (!KV_JsonValues::Read(*value, name, why)) {
            Fail("field \"" + std::string(key) + "\": " + why);
            return false;
        }
        if (auto parsed = EnumFromString(name, names)) {
            out = *parsed;
            return true;
        }
        std::string allowed;
        for (const auto& entry : names) allowed += (allowed.empty() ? "" : ", ") + std::string(entry.name);
        Fail("field \"" + std::string(key) + "\": \"" + name + "\" is not one of " + allowed);
        return false;
    }

    /// A reader for an object-valued field (record label "<record> / <key>"); a missing field
    /// gives a reader over an empty object and an error when `required`.
    KV_RecordReader Child(std::string_view key, bool required = true);

    /// Files an error against this record.
    void Fail(const std::string& rule);
    /// Files an error for each field that was not read.
    void Finish();

    void SetRecord(std::string record) { record_ = std::move(record); }
    const std::string& file() const { return file_; }
    const std::string& record() const { return record_; }
    std::vector<KV_ContentError>& errors() { return *errors_; }
    /// True when no error was filed through this reader.
    bool ok() const { return failures_ == 0; }

private:
    template <class T>
    bool Convert(std::string_view key, const Json& value, T& out) {
        std::string why;
        if (KV_JsonValues::Read(value, out, why)) return true;
        Fail("field \"" + std::string(key) + "\": " + why);
        return false;
    }

    static const Json& EmptyObject();

    const Json* value_;
    std::string file_;
    std::string record_;
    std::vector<KV_ContentError>* errors_;
    std::set<std::string, std::less<>> read_;
    int failures_ = 0;
};
