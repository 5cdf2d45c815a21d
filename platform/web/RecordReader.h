#pragma once
// The one reader of JSON records (the reward server's replies, the SDK's
// settings), and their writer. A record declares its fields once, the
// engine's way, with their JSON keys as names:
//
//   struct KpAward {
//       std::string id;
//       double amount = 0;
//       void Fields(engine::FieldVisitor& v) {
//           v.Field("id", id);
//           v.Field("amount", amount);
//       }
//   };
//
// ReadField reads one key of a record read field by field. A missing or
// null key keeps the field's value; a value of the wrong shape keeps it too,
// with one error line naming its path (e.g.
// "KpData_Sign.config.awards[0].id"), and the record is refused. Nested
// records are held by value, as std::optional or std::shared_ptr (null when
// missing); lists as std::vector, enums as their integer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/ValueFieldVisitor.h"

namespace Torvik::Bramble::RvSDK {

// A plain record with its own field declaration; the framework's declared
// records (reflection) are read by its own JSON tool.
template <class R>
concept JsonRecord = requires(R& r, engine::FieldVisitor& v) {
    r.Fields(v);
}
&&!requires(R * p) {
    CorvaneRecordOf(p);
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

// A field type the engine's visitor does not name (a nested record, an
// optional or shared one, a list of records), read and written by its type.
struct JsonField : engine::OtherField {
    std::function<bool(const nlohmann::json&, const std::string& path)> read;
    std::function<nlohmann::ordered_json()> write;

    template <class T>
    static JsonField Of(T& value) {
        JsonField f;
        f.read = [&value](const nlohmann::json& json, const std::string& path) {
            return record_detail::ReadValue(json, value, path);
        };
        f.write = [&value] { return record_detail::WriteValue(value); };
        return f;
    }
};

// Reads the declared fields of one record from a JSON object.
class JsonRecordReader final : public engine::ValueFieldVisitor<JsonRecordReader> {
public:
    JsonRecordReader(const nlohmann::json& object, std::string_view path) : json_(object), path_(path) {}
    bool ok = true;

    template <class T>
    void Value(const char* name, T& v) {
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            if (auto it = json_.find(name); it != json_.end() && !it->is_null()) v = *it;
        } else {
            ok &= ReadField(json_, name, v, path_);
        }
    }
    void Reference(const char* name, std::weak_ptr<engine::Object>&, const engine::ReferenceType&) override {
        Unreadable(name);
    }
    void AssetField(const char* name, std::shared_ptr<engine::Asset>&, const engine::AssetType&) override {
        Unreadable(name);
    }
    void ReferenceList(const char* name, std::vector<std::weak_ptr<engine::Object>>&,
                       const engine::ReferenceType&) override {
        Unreadable(name);
    }
    void AssetList(const char* name, std::vector<std::shared_ptr<engine::Asset>>&,
                   const engine::AssetType&) override {
        Unreadable(name);
    }
    // A list that fails part-way is refused with the elements read so far.
    void RecordList(const char* name, const engine::RecordListAccess& list) override {
        auto it = json_.find(name);
        if (it == json_.end() || it->is_null()) return;
        const std::string path = path_ + "." + name;
        if (!it->is_array()) {
            engine::Log::Errorf("{}: is not a list ({})", path, it->type_name());
            ok = false;
            return;
        }
        list.resize(it->size());
        for (std::size_t i = 0; i < it->size() && ok; ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!(*it)[i].is_object()) {
                engine::Log::Errorf("{}: is not a JSON object ({})", at, (*it)[i].type_name());
                ok = false;
                return;
            }
            JsonRecordReader element((*it)[i], at);
            list.visit(i, element);
            ok &= element.ok;
        }
    }
    void Other(const char* name, const engine::OtherField& field) override {
        const auto* typed = dynamic_cast<const JsonField*>(&field);
        if (!typed) return Unreadable(name);
        auto it = json_.find(name);
        if (it == json_.end() || it->is_null()) return;
        ok &= typed->read(*it, path_ + "." + name);
    }

    using engine::FieldVisitor::Field;

private:
    void Unreadable(const char* name) {
        engine::Log::Errorf("{}.{}: this kind of field is not read from JSON records", path_, name);
        ok = false;
    }
    const nlohmann::json& json_;
    std::string path_;
};

// Writes the declared fields of one record into a JSON object.
class JsonRecordWriter final : public engine::ValueFieldVisitor<JsonRecordWriter> {
public:
    explicit JsonRecordWriter(nlohmann::ordered_json& out) : out_(out) {}

    template <class T>
    void Value(const char* name, T& v) {
        if constexpr (std::is_same_v<T, nlohmann::json>)
            out_[name] = v;
        else
            out_[name] = engine::json_values::Write(v);
    }
    void Reference(const char* name, std::weak_ptr<engine::Object>&, const engine::ReferenceType&) override {
        out_[name] = nullptr;
    }
    void AssetField(const char* name, std::shared_ptr<engine::Asset>&, const engine::AssetType&) override {
        out_[name] = nullptr;
    }
    void ReferenceList(const char* name, std::vector<std::weak_ptr<engine::Object>>&,
                       const engine::ReferenceType&) override {
        out_[name] = nullptr;
    }
    void AssetList(const char* name, std::vector<std::shared_ptr<engine::Asset>>&,
                   const engine::AssetType&) override {
        out_[name] = nullptr;
    }
    void RecordList(const char* name, const engine::RecordListAccess& list) override {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < list.size; ++i) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            JsonRecordWriter element(item);
            list.visit(i, element);
            items.push_back(std::move(item));
        }
        out_[name] = std::move(items);
    }
    void Other(const char* name, const engine::OtherField& field) override {
        const auto* typed = dynamic_cast<const JsonField*>(&field);
        out_[name] = typed ? typed->write() : nlohmann::ordered_json();
    }

    using engine::FieldVisitor::Field;

private:
    nlohmann::ordered_json& out_;
};

template <JsonRecord R>
bool ReadRecordInto(const nlohmann::json& json, R& record, std::string_view path) {
    if (!json.is_object()) {
        engine::Log::Errorf("{}: is not a JSON object ({})", path, json.type_name());
        return false;
    }
    JsonRecordReader reader(json, path);
    record.Fields(reader);
    return reader.ok;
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
    JsonRecordWriter writer(out);
    const_cast<R&>(record).Fields(writer);  // the writer only reads
    return out;
}

}  // namespace Torvik::Bramble::RvSDK

// Nested records and optional or shared ones reach the JSON visitors by
// their type.
template <Torvik::Bramble::RvSDK::JsonRecord R>
struct engine::FieldType<R> {
    static Torvik::Bramble::RvSDK::JsonField Describe(R& v) {
        return Torvik::Bramble::RvSDK::JsonField::Of(v);
    }
};
template <Torvik::Bramble::RvSDK::JsonRecord R>
struct engine::FieldType<std::optional<R>> {
    static Torvik::Bramble::RvSDK::JsonField Describe(std::optional<R>& v) {
        return Torvik::Bramble::RvSDK::JsonField::Of(v);
    }
};
template <Torvik::Bramble::RvSDK::JsonRecord R>
struct engine::FieldType<std::shared_ptr<R>> {
    static Torvik::Bramble::RvSDK::JsonField Describe(std::shared_ptr<R>& v) {
        return Torvik::Bramble::RvSDK::JsonField::Of(v);
    }
};
