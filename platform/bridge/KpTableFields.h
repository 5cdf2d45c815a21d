#pragma once
// Reads the text fields of a table row by name (rows' internal helper).

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Halvard::detail {

template <class Row, std::size_t N>
bool ReadTextFields(const nlohmann::json& row, Row& out,
                    const std::pair<const char*, std::string Row::*> (&fields)[N], const char* rowName) {
    if (!row.is_object()) {
        engine::Log::Errorf("{}: a row is not an object", rowName);
        return false;
    }
    bool ok = true;
    for (const auto& [name, member] : fields) {
        auto it = row.find(name);
        if (it == row.end() || it->is_null()) continue;
        if (it->is_string()) {
            out.*member = it->template get<std::string>();
        } else {
            engine::Log::Errorf("{}: field '{}' is not a text", rowName, name);
            ok = false;
        }
    }
    return ok;
}

}  // namespace Halvard::detail
