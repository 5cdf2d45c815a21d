/*
 * Turns declared records into JSON and back by visiting their fields: one visitor writes them into
 * a JSON object, the other looks them up in one. Nested records recurse with a fresh visitor.
 * Writers share a set of the objects being written, which is how a cycle is found; readers share
 * nothing and pass success up as a bool. Reading changes the target in place as it goes, so a
 * false result can leave it partly filled.
 */
#include "framework/core/reflection/JsonMa.h"

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

using Json = nlohmann::ordered_json;

// Plain widening would put 0.1f into the JSON as 0.10000000149011612. Going through the float's
// own text gives the double that this text stands for; text that does not parse falls back to the
// widened value.
double FloatAsDouble(float f) {
    return NumberText::ParseDouble(NumberText::Format(f)).value_or(f);
}

class JsonWriter : public RecordFieldVisitor {
public:
    JsonWriter(Json& out, std::set<const void*>& active) : out_(out), active_(active) {}
    void Field(const char* name, const FieldRef& ref) override { out_[name] = Value(ref); }

    Json Value(const FieldRef& r) {
        switch (r.kind) {
            case FieldKind::Bool:
                return *static_cast<bool*>(r.ptr);
            case FieldKind::Int16:
                return *static_cast<std::int16_t*>(r.ptr);
            case FieldKind::Int32:
                return *static_cast<std::int32_t*>(r.ptr);
            case FieldKind::Int64:
                return *static_cast<std::int64_t*>(r.ptr);
            case FieldKind::UInt8:
                return *static_cast<std::uint8_t*>(r.ptr);
            case FieldKind::UInt16:
                return *static_cast<std::uint16_t*>(r.ptr);
            case FieldKind::UInt32:
                return *static_cast<std::uint32_t*>(r.ptr);
            case FieldKind::Float:
                return FloatAsDouble(*static_cast<float*>(r.ptr));
            case FieldKind::Double:
                return *static_cast<double*>(r.ptr);
            case FieldKind::String:
                return *static_cast<std::string*>(r.ptr);
            case FieldKind::Vector3: {
                const auto& v = *static_cast<engine::Vector3*>(r.ptr);
                return Json{{"x", FloatAsDouble(v.x)}, {"y", FloatAsDouble(v.y)}, {"z", FloatAsDouble(v.z)}};
            }
            case FieldKind::Record:
                return Object(*r.record, r.ptr);
            case FieldKind::RecordRef: {
                auto obj = r.record->GetRef(r.ptr);
                if (!obj) return nullptr;
                // The set holds the root and the references on the path down to here. With a -> b
                // -> a the second insert of a fails and throws.
                if (!active_.insert(obj.get()).second)
                    throw std::runtime_error("JsonMa: a circular reference in " + r.record->Name());
                Json j = Object(*r.record, obj.get());
                // Taken out again so that an object referenced by two sibling fields is written
                // twice, in full, and not mistaken for a cycle.
                active_.erase(obj.get());
                return j;
            }
            case FieldKind::List: {
                Json arr = Json::array();
                const std::size_t n = r.list->size(r.ptr);
                for (std::size_t i = 0; i < n; ++i) arr.push_back(Value(r.list->at(r.ptr, i)));
                return arr;
            }
            case FieldKind::Dictionary: {
                Json obj = Json::object();
                for (const auto& [key, value] : r.map->entries(r.ptr)) obj[key] = Value(value);
                return obj;
            }
        }
        return nullptr;
    }

    Json Object(const RecordType& type, void* obj) {
        Json j = Json::object();
        JsonWriter inner(j, active_);
        type.Visit(obj, inner);
        return j;
    }

private:
    Json& out_;
    std::set<const void*>& active_;
};

class JsonReader : public RecordFieldVisitor {
public:
    JsonReader(const Json& in, const RecordType& type) : in_(in), type_(type) {}
    void Field(const char* name, const FieldRef& ref) override {
        auto it = in_.find(name);
        // Null is treated like a missing member, so it does not clear a reference or a list that
        // already has a value.
        if (it == in_.end() || it->is_null()) return;
        if (!Read(*it, ref)) {
            ok = false;
            engine::Log::Errorf("JsonMa: {}.{} expects {}, the JSON has {}", type_.Name(), name,
                                FieldTypeName(ref), it->type_name());
        }
    }
    bool ok = true;

private:
    template <class T>
    static bool Integer(const Json& j, void* p) {
        // 3.0 parses as a floating-point number, so an integer field refuses it although it is
        // whole.
        if (!j.is_number_integer()) return false;
        // The parser stores non-negative whole numbers as unsigned. 300 for a UInt8 exceeds 255
        // and is refused, with the field unchanged.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            *static_cast<T*>(p) = static_cast<T>(v);
            return true;
        }
        const auto v = j.get<std::int64_t>();
        // The upper bound is compared as unsigned, and just for positive values: cast to unsigned,
        // -5 would become a huge number and fail an Int16's limit of 32767. For an unsigned T the
        // lower bound is 0, so -1 is refused.
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 &&
             static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            return false;
        *static_cast<T*>(p) = static_cast<T>(v);
        return true;
    }

    bool Read(const Json& j, const FieldRef& r) {
        switch (r.kind) {
            case FieldKind::Bool:
                if (!j.is_boolean()) return false;
                *static_cast<bool*>(r.ptr) = j.get<bool>();
                return true;
            case FieldKind::Int16:
                return Integer<std::int16_t>(j, r.ptr);
            case FieldKind::Int32:
                return Integer<std::int32_t>(j, r.ptr);
            case FieldKind::Int64:
                return Integer<std::int64_t>(j, r.ptr);
            case FieldKind::UInt8:
                return Integer<std::uint8_t>(j, r.ptr);
            case FieldKind::UInt16:
                return Integer<std::uint16_t>(j, r.ptr);
            case FieldKind::UInt32:
                return Integer<std::uint32_t>(j, r.ptr);
            case FieldKind::Float:
                if (!j.is_number()) return false;
                *static_cast<float*>(r.ptr) = j.get<float>();
                return true;
            case FieldKind::Double:
                if (!j.is_number()) return false;
                *static_cast<double*>(r.ptr) = j.get<double>();
                return true;
            case FieldKind::String:
                if (!j.is_string()) return false;
                *static_cast<std::string*>(r.ptr) = j.get<std::string>();
                return true;
            case FieldKind::Vector3: {
                if (!j.is_object()) return false;
                auto& v = *static_cast<engine::Vector3*>(r.ptr);
                bool good = true;
                float* parts[] = {&v.x, &v.y, &v.z};
                const char* names[] = {"x", "y", "z"};
                for (int i = 0; i < 3; ++i) {
                    auto it = j.find(names[i]);
                    // A missing part keeps its old value; a null part, unlike a null member,
                    // counts as the wrong type.
                    if (it == j.end()) continue;
                    if (it->is_number())
                        *parts[i] = it->get<float>();
                    else
                        good = false;
                }
                return good;
            }
            case FieldKind::Record:
                if (!j.is_object()) return false;
                // The inner read logs its own bad members, and its false makes the outer field log
                // as well, so one bad value gives a line per enclosing record.
                return JsonMa::FromJsonValue(*r.record, r.ptr, j);
            case FieldKind::RecordRef: {
                if (!j.is_object()) return false;
                auto obj = r.record->Create();
                // The new object goes into the slot before it is filled, so a partly failed read
                // still leaves it there; the object referenced before is not written to.
                r.record->SetRef(r.ptr, obj);
                return JsonMa::FromJsonValue(*r.record, obj.get(), j);
            }
            case FieldKind::List: {
                if (!j.is_array() || (r.list->isArray && j.size() != r.list->size(r.ptr))) return false;
                // Must come before at, which indexes without a check. Elements that survive the
                // resize hold their old values: reading [1, null] into a vector of 5, 6, 7 gives
                // 1, 6.
                r.list->resize(r.ptr, j.size());
                bool good = true;
                for (std::size_t i = 0; i < j.size(); ++i)
                    if (!j[i].is_null() && !Read(j[i], r.list->at(r.ptr, i))) good = false;
                return good;
            }
            case FieldKind::Dictionary: {
                if (!j.is_object()) return false;
                r.map->clear(r.ptr);
                bool good = true;
                for (const auto& [key, value] : j.items()) {
                    try {
                        // The key is inserted before the value is looked at, so a null or
                        // unreadable value still leaves an entry for it.
                        const FieldRef slot = r.map->insert(r.ptr, key);
                        if (!value.is_null() && !Read(value, slot)) good = false;
                    } catch (const FormatError&) {
                        good = false;  // a key of the wrong kind
                    }
                }
                return good;
            }
        }
        return false;
    }

    const Json& in_;
    const RecordType& type_;
};

}  // namespace

Json JsonMa::ToJsonValue(const RecordType& type, void* obj) {
    Json j = Json::object();
    // The root goes in first, so a reference back to it counts as a cycle.
    std::set<const void*> active{obj};
    JsonWriter writer(j, active);
    type.Visit(obj, writer);
    return j;
}

std::string JsonMa::ToJson(const RecordType& type, void* obj) {
    // Compact, with non-ASCII characters left as UTF-8; invalid UTF-8 in a string becomes the
    // replacement character, where the default handler would throw.
    return ToJsonValue(type, obj).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonMa::FromJsonValue(const RecordType& type, void* obj, const Json& value) {
    if (!value.is_object()) {
        engine::Log::Errorf("JsonMa: {} expects a JSON object", type.Name());
        return false;
    }
    JsonReader reader(value, type);
    type.Visit(obj, reader);
    return reader.ok;
}

bool JsonMa::JsonToObject(const RecordType& type, void* obj, std::string_view text) {
    // The last argument turns parse exceptions off: bad text, empty text included, gives a
    // discarded value, and obj is left untouched.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        engine::Log::Errorf("JsonMa: the text for {} is not JSON", type.Name());
        return false;
    }
    return FromJsonValue(type, obj, value);
}

}  // namespace Corvane
