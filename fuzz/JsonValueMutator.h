#pragma once
// A libFuzzer mutator for targets whose input is a JSON text: most of the time it parses the text,
// changes one to three values (another value of the same text in its place, a value of another
// kind, a nearby or edge number, a changed string, a dropped or repeated entry, a misspelt field)
// and prints it again, so inputs stay readable JSON and reach what lies behind the reader; the rest
// of the time, and whenever the text is no JSON, libFuzzer's own byte changes apply.
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace JsonValueMutator {
using Json = nlohmann::json;

/// Every value of the document, the root first.
inline std::vector<Json*> Values(Json& root) {
    std::vector<Json*> all{&root};
    for (size_t i = 0; i < all.size(); ++i) {
        Json& v = *all[i];
        if (v.is_structured())
            for (auto& child : v) all.push_back(&child);
    }
    return all;
}

// Numbers at the edges readers check: signs, zero, small counts, the int and float ranges.
constexpr double kNumbers[] = {
    0, -1, 1, 0.5, 2, 7, 13, 67, 100, 1e4, 12, 2147483647.0, 2147483648.0, -2147483649.0, 3.4e38, 1e39};

inline void ChangeValue(Json& doc, std::minstd_rand& rng) {
    std::vector<Json*> values = Values(doc);
    Json& v = *values[rng() % values.size()];
    switch (rng() % 6) {
        case 0:  // another value of the same text in its place (a name, an id, a record)
            v = Json(*values[rng() % values.size()]);
            return;
        case 1:  // a value of another kind
            v = std::array<Json, 6>{nullptr, true, 0, "", Json::array(), Json::object()}[rng() % 6];
            return;
        default:
            break;
    }
    if (v.is_number_integer()) {
        // Wrapping arithmetic: the text may already hold the largest numbers.
        const uint64_t n = uint64_t(v.get<int64_t>());
        v = int64_t(std::array<uint64_t, 5>{n + 1, n - 1, 0 - n, n * 2, 0}[rng() % 5]);
    } else if (v.is_number()) {
        v = kNumbers[rng() % std::size(kNumbers)];
    } else if (v.is_string()) {
        std::string text = v.get<std::string>();
        if (!text.empty() && rng() % 2)
            text.erase(rng() % text.size(), 1);
        else
            text.insert(text.begin() + long(text.empty() ? 0 : rng() % text.size()), " x/.#9+-"[rng() % 8]);
        v = text;
    } else if (v.is_boolean()) {
        v = !v.get<bool>();
    } else if (v.is_array() && !v.empty()) {
        const size_t at = rng() % v.size();
        if (rng() % 2)
            v.erase(at);
        else
            v.insert(v.begin() + long(rng() % (v.size() + 1)), Json(v[at]));
    } else if (v.is_object() && !v.empty()) {
        auto it = std::next(v.begin(), long(rng() % v.size()));
        const std::string key = it.key();
        Json moved = *it;
        v.erase(key);
        if (rng() % 2) v[key + "x"] = std::move(moved);  // a misspelt field
    } else {
        v = kNumbers[rng() % std::size(kNumbers)];
    }
}

/// Changes the JSON text that follows the first `head` bytes (kept as they are).
inline size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned int seed, size_t head = 0) {
    std::minstd_rand rng(seed);
    if (rng() % 4 == 0 || head > size) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Json doc = JsonText::TryParse(input.substr(head));
    if (doc.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
    for (unsigned changes = 1 + rng() % 3; changes > 0; --changes) ChangeValue(doc, rng);
    const std::string out =
        std::string(input.substr(0, head)) + doc.dump(1, ' ', false, Json::error_handler_t::replace);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
}  // namespace JsonValueMutator
