#pragma once
// Reads one field of a JSON record: a missing key keeps the field's value,
// a value of the wrong type keeps it too and writes an error line.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"

namespace Torvik::Bramble::Platform {

template <class T>
bool ReadField(const nlohmann::json& record, const char* key, T& field, std::string_view recordName) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return true;
    if (engine::json_values::Read(*it, field)) return true;
    engine::Log::Errorf("{}: field '{}' has the wrong type ({})", recordName, key, it->type_name());
    return false;
}

}  // namespace Torvik::Bramble::Platform
