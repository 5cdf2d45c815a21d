#pragma once
// Reading the members of a rule in a rules file (JSON) alike for every
// module: a member that is absent keeps its value, one of the wrong type
// makes the rule malformed.

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace reward_server::rule_members {

// Reads `key` of `rule` into `value` when present; false when it is of the
// wrong type (a text, a number, an integer, as `value` is).
template <class T>
bool Read(const nlohmann::json& rule, const char* key, T& value) {
    const auto it = rule.find(key);
    if (it == rule.end()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!it->is_number()) return false;
    } else {
        if (!it->is_number_integer()) return false;
    }
    value = it->template get<T>();
    return true;
}

}  // namespace reward_server::rule_members
