#pragma once
// Name tables for enumerations, so that data files can spell values by name ("Western") and
// messages can print them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

/// The name of `value` in `table`, or "" when the table lacks it.
template <class E, std::size_t N>
constexpr std::string_view EnumToString(E value, const std::array<EnumName<E>, N>& table) {
    for (const auto& entry : table)
        if (entry.value == value) return entry.name;
    return {};
}

/// The value named `name` (exact spelling), or nothing.
template <class E, std::size_t N>
constexpr std::optional<E> EnumFromString(std::string_view name, const std::array<EnumName<E>, N>& table) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}
