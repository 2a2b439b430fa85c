#include "persistence/KV_SaveSerializer.h"

#include <limits>
#include <type_traits>

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

namespace {

/// A record entry with a field list (egg items, dragon entries, active quests).
template <typename T>
concept Entry = std::is_class_v<T> && requires(T& t) { T::VisitFields(t, [](const char*, auto&) {}); };

// ---- writing -------------------------------------------------------------------------------

struct Writer {
    OrderedJson& out;

    template <typename T>
    void operator()(const char* name, const T& field) {
        out[name] = Value(field);
    }

    template <typename T>
    static OrderedJson Value(const T& field) {
        if constexpr (std::is_enum_v<T>) {
            return OrderedJson(static_cast<std::underlying_type_t<T>>(field));
        } else if constexpr (Entry<T>) {
            OrderedJson obj = OrderedJson::object();
            Writer w{obj};
            T::VisitFields(field, w);
            return obj;
        } else if constexpr (requires { field.begin(); } && !std::is_same_v<T, std::string>) {
            OrderedJson arr = OrderedJson::array();
            for (const auto& e : field) arr.push_back(Value(e));
            return arr;
        } else {
            return OrderedJson(field);
        }
    }
};

// ---- reading -------------------------------------------------------------------------------

struct Reader {
    const Json& in;
    std::string path;                    // "" at the top, "eggItems[2]." inside entries
    std::vector<std::string>& missing;

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw KV_SaveReadError("field \"" + where + "\": " + what);
    }

    template <typename T>
    void operator()(const char* name, T& field) {
        auto it = in.find(name);
        std::string where = path + name;
        if (it == in.end()) {
            missing.push_back(where);
            return;
        }
        Read(*it, field, where);
    }

    void Read(const Json& j, int32_t& field, const std::string& where) const {
        if (!j.is_number_integer()) Fail(where, "expected a whole number, found " + std::string(j.type_name()));
        if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                                   : (j.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                      j.get<int64_t>() > std::numeric_limits<int32_t>::max()))
            Fail(where, "the number " + j.dump() + " does not fit in 32 bits");
        field = int32_t(j.get<int64_t>());
    }
    void Read(const Json& j, bool& field, const std::string& where) const {
        if (!j.is_boolean()) Fail(where, "expected true or false, found " + std::string(j.type_name()));
        field = j.get<bool>();
    }
    void Read(const Json& j, float& field, const std::string& where) const {
        if (!j.is_number()) Fail(where, "expected a number, found " + std::string(j.type_name()));
        field = j.get<float>();
    }
    void Read(const Json& j, std::string& field, const std::string& where) const {
        if (!j.is_string()) Fail(where, "expected a text, found " + std::string(j.type_name()));
        field = j.get<std::string>();
    }
    void Read(const Json& j, QuestDifficulty& field, const std::string& where) const {
        int32_t v = 0;
        Read(j, v, where);
        if (v < 0 || v > 2) Fail(where, "a quest difficulty is 0, 1 or 2, not " + std::to_string(v));
        field = QuestDifficulty(v);
    }

    template <typename T>
    void ReadEntry(const Json& j, T& entry, const std::string& where) const {
        if (!j.is_object()) Fail(where, "expected an object, found " + std::string(j.type_name()));
        Reader nested{j, where + ".", missing};
        T::VisitFields(entry, nested);
    }

    /// Fixed-size arrays: entries the text lacks keep the fallback values; extra entries are dropped.
    template <typename T, size_t N>
    void Read(const Json& j, std::array<T, N>& field, const std::string& where) const {
        if (!j.is_array()) Fail(where, "expected a list, found " + std::string(j.type_name()));
        size_t n = std::min(j.size(), N);
        for (size_t i = 0; i < n; ++i) ReadElement(j[i], field[i], where + "[" + std::to_string(i) + "]");
        if (j.size() < N)
            missing.push_back(where + "[" + std::to_string(j.size()) + ".." + std::to_string(N - 1) + "]");
    }

    template <typename T>
    void Read(const Json& j, std::list<T>& field, const std::string& where) const {
        if (!j.is_array()) Fail(where, "expected a list, found " + std::string(j.type_name()));
        std::list<T> out;
        for (size_t i = 0; i < j.size(); ++i) ReadElement(j[i], out.emplace_back(), where + "[" + std::to_string(i) + "]");
        field = std::move(out);
    }

    template <typename T>
    void ReadElement(const Json& j, T& element, const std::string& where) const {
        if constexpr (Entry<T>) ReadEntry(j, element, where);
        else Read(j, element, where);
    }
};

const Json& FramedValue(const Json& doc) {
    if (!doc.is_object()) throw KV_SaveReadError("the save text is not a JSON object");
    auto key = doc.find(KV_SaveSerializer::kKey);
    if (key == doc.end()) throw KV_SaveReadError("the save text has no \"SaveData\" entry");
    if (!key->is_object()) throw KV_SaveReadError("\"SaveData\" is not an object");
    auto type = key->find("__type");
    if (type == key->end() || !type->is_string())
        throw KV_SaveReadError("\"SaveData\" does not name its type in \"__type\"");
    if (*type != KV_SaveSerializer::kTypeName)
        throw KV_SaveReadError("\"SaveData\" holds a " + type->get<std::string>() + ", not a KV_SaveData");
    auto value = key->find("value");
    if (value == key->end() || !value->is_object()) throw KV_SaveReadError("\"SaveData\" has no \"value\" object");
    return *value;
}

}  // namespace

OrderedJson KV_SaveSerializer::ToJson(const KV_SaveData& record) {
    OrderedJson value = OrderedJson::object();
    Writer w{value};
    KV_SaveData::VisitFields(record, w);
    return value;
}

std::string KV_SaveSerializer::ToText(const KV_SaveData& record) {
    OrderedJson doc;
    doc[kKey]["__type"] = kTypeName;
    doc[kKey]["value"] = ToJson(record);
    return doc.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

KV_SaveSerializer::ReadReport KV_SaveSerializer::FromJson(const Json& value, KV_SaveData& into,
                                                          const ResetBase& resetBase) {
    if (!value.is_object()) throw KV_SaveReadError("the record is not a JSON object");
    ReadReport report;
    KV_SaveData loaded = into;
    Reader reader{value, "", report.missing};
    KV_SaveData::VisitFields(loaded, reader);
    if (!report.missing.empty() && resetBase) {
        // An older save: read it again over fresh-game values so what it lacks starts fresh.
        loaded = into;
        resetBase(loaded);
        std::vector<std::string> again;
        Reader second{value, "", again};
        KV_SaveData::VisitFields(loaded, second);
    }
    into = std::move(loaded);
    return report;
}

KV_SaveSerializer::ReadReport KV_SaveSerializer::FromText(std::string_view text, KV_SaveData& into,
                                                          const ResetBase& resetBase) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw KV_SaveReadError("the save text is not valid JSON");
    return FromJson(FramedValue(doc), into, resetBase);
}
