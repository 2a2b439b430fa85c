#pragma once
// The save text: one keyed JSON object,
//   {"SaveData":{"__type":"KV_SaveData","value":{ every field of the record by name }}}
// with nested entries and lists written field by field the same way. Reading is strict about types
// (a wrong type, a malformed text or another record type is an error naming the place) and lenient
// about age: a text written by an older build that lacks fields still loads, the missing fields
// taking their fresh-game values.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/KV_SaveData.h"
#include "platform/core/Result.h"

class KV_SaveSerializer {
public:
    static constexpr const char* kKey = "SaveData";
    static constexpr const char* kTypeName = "KV_SaveData";

    struct ReadReport {
        /// Fields the text did not hold ("hasPlayed", "eggItems[2].notified", ...), in field order.
        std::vector<std::string> missing;
    };
    /// Prepares the record that fields missing from a text fall back to (the fresh-game values).
    using ResetBase = std::function<void(KV_SaveData&)>;

    /// The whole keyed text of a record.
    static std::string ToText(const KV_SaveData& record);
    /// The same into `out`, which is cleared first and keeps its room (a save on the frame).
    static void ToText(const KV_SaveData& record, std::string& out);
    /// The record's fields alone (the "value" object).
    static nlohmann::ordered_json ToJson(const KV_SaveData& record);

    /// Fills `into` from a whole keyed text. On any error the result names the field or the framing
    /// at fault and `into` is unchanged. When fields are missing, `into` is first set up by
    /// `resetBase` (if given), so the missing fields take those values; otherwise they keep the
    /// values `into` had.
    static ResultOf<ReadReport> FromText(std::string_view text, KV_SaveData& into, const ResetBase& resetBase = {});
    /// The same from the "value" object alone.
    static ResultOf<ReadReport> FromJson(const nlohmann::json& value, KV_SaveData& into,
                                         const ResetBase& resetBase = {});
};
