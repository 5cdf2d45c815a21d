#pragma once
// JSON text of declared records: fields as members in declaration order.
// Reading: a missing member keeps the field's start value; a member of the
// wrong type or text that is not JSON is logged as an error.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class JsonMa {
public:
    template <class T>
    static std::string ToJson(const T& obj) {
        return ToJson(RecordOf<T>(), const_cast<T*>(&obj));
    }
    template <class T>
    static T JsonToObject(std::string_view text) {
        T out{};
        JsonToObject(RecordOf<T>(), &out, text);
        return out;
    }

    // Fails with std::runtime_error on a cyclic object graph.
    static std::string ToJson(const RecordType& type, void* obj);
    static nlohmann::ordered_json ToJsonValue(const RecordType& type, void* obj);
    // False (with an error line) when the text is not JSON or a member had
    // the wrong type; the other members are still read.
    static bool JsonToObject(const RecordType& type, void* obj, std::string_view text);
    static bool FromJsonValue(const RecordType& type, void* obj, const nlohmann::ordered_json& value);
};

}  // namespace Corvane
