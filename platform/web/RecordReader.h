#pragma once
// The one reader of JSON records (the reward server's replies, the SDK's
// settings), and their writer. A record lists its members once, by key and
// field, in a static Members(); ReadField reads one key of a record read
// field by field. A missing or null key keeps the field's value; a value of
// the wrong shape keeps it too, with one error line naming its path (e.g.
// "KpData_Sign.config.awards[0].id"), and the record is refused. Nested
// records are held as std::optional or std::shared_ptr (null when missing),
// lists as std::vector, enums as their integer.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"

namespace Torvik::Bramble::RvSDK {

template <class Owner, class T>
struct Member {
    const char* key;
    T Owner::*field;
};

template <class R>
concept JsonRecord = requires {
    R::Members();
};

template <JsonRecord R>
bool ReadRecordInto(const nlohmann::json& json, R& record, std::string_view path);

// One key of `record` (an object) into `field`; false after an error line
// naming "<path>.<key>" when its value has the wrong shape.
template <class T>
bool ReadField(const nlohmann::json& record, const char* key, T& field, std::string_view path);
template <JsonRecord R>
nlohmann::ordered_json WriteRecord(const R& record);

namespace record_detail {

// Each reader logs its own fault once, naming the value's path in the record.
template <class T>
bool ReadValue(const nlohmann::json& json, T& value, const std::string& path) {
    if constexpr (JsonRecord<T>) {
        return ReadRecordInto(json, value, path);
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        if (!ReadValue(json, number, path)) return false;
        value = static_cast<T>(number);
        return true;
    } else {
        if (engine::json_values::Read(json, value)) return true;
        engine::Log::Errorf("{}: has the wrong shape ({})", path, json.type_name());
        return false;
    }
}

template <class T>
bool ReadValue(const nlohmann::json& json, std::optional<T>& value, const std::string& path) {
    T read{};
    if (!ReadValue(json, read, path)) return false;
    value = std::move(read);
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& json, std::shared_ptr<T>& value, const std::string& path) {
    auto read = std::make_shared<T>();
    if (!ReadValue(json, *read, path)) return false;
    value = std::move(read);
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& json, std::vector<T>& value, const std::string& path) {
    if (!json.is_array()) {
        engine::Log::Errorf("{}: is not a list ({})", path, json.type_name());
        return false;
    }
    std::vector<T> read(json.size());
    for (size_t i = 0; i < json.size(); ++i)
        if (!ReadValue(json[i], read[i], path + "[" + std::to_string(i) + "]")) return false;
    value = std::move(read);
    return true;
}

template <class T>
nlohmann::ordered_json WriteValue(const T& value) {
    if constexpr (JsonRecord<T>)
        return WriteRecord(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
        return value;
}

template <class T>
nlohmann::ordered_json WriteValue(const std::shared_ptr<T>& value) {
    return value ? WriteValue(*value) : nlohmann::ordered_json();
}

template <class T>
nlohmann::ordered_json WriteValue(const std::optional<T>& value) {
    return value ? WriteValue(*value) : nlohmann::ordered_json();
}

template <class T>
nlohmann::ordered_json WriteValue(const std::vector<T>& value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const T& item : value) out.push_back(WriteValue(item));
    return out;
}

}  // namespace record_detail

template <class T>
bool ReadField(const nlohmann::json& record, const char* key, T& field, std::string_view path) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return true;
    return record_detail::ReadValue(*it, field, std::string(path) + "." + key);
}

template <JsonRecord R>
bool ReadRecordInto(const nlohmann::json& json, R& record, std::string_view path) {
    if (!json.is_object()) {
        engine::Log::Errorf("{}: is not a JSON object ({})", path, json.type_name());
        return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... member) {
            ((ok &= ReadField(json, member.key, record.*member.field, path)), ...);
        },
        R::Members());
    return ok;
}

// The record read from `json`, or nullopt when it is refused.
template <JsonRecord R>
std::optional<R> ReadRecord(const nlohmann::json& json, std::string_view name) {
    R record{};
    if (!ReadRecordInto(json, record, name)) return std::nullopt;
    return record;
}

template <JsonRecord R>
nlohmann::ordered_json WriteRecord(const R& record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... member) {
            ((out[member.key] = record_detail::WriteValue(record.*member.field)), ...);
        },
        R::Members());
    return out;
}

}  // namespace Torvik::Bramble::RvSDK
