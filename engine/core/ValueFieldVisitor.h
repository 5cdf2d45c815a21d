#pragma once
// A field visitor that treats every value field alike: each of the engine
// visitor's value overloads (numbers, texts, vectors, colours, lists of
// them, free-form JSON) calls Derived::Value(name, value) with the field's
// own type, so a visitor writes its value handling once as a template.
// References, assets, record lists and Other stay the derived visitor's.

#include "engine/core/FieldVisitor.h"

namespace engine {

template <class Derived>
class ValueFieldVisitor : public FieldVisitor {
public:
#define ENGINE_VALUE_FIELD(T)                        \
    void Field(const char* name, T& v) override {    \
        static_cast<Derived*>(this)->Value(name, v); \
    }
    ENGINE_VALUE_FIELD(bool)
    ENGINE_VALUE_FIELD(int)
    ENGINE_VALUE_FIELD(std::int64_t)
    ENGINE_VALUE_FIELD(float)
    ENGINE_VALUE_FIELD(double)
    ENGINE_VALUE_FIELD(std::string)
    ENGINE_VALUE_FIELD(Vector2)
    ENGINE_VALUE_FIELD(Vector3)
    ENGINE_VALUE_FIELD(Vector4)
    ENGINE_VALUE_FIELD(Quaternion)
    ENGINE_VALUE_FIELD(Color)
    ENGINE_VALUE_FIELD(Rect)
    ENGINE_VALUE_FIELD(std::vector<int>)
    ENGINE_VALUE_FIELD(std::vector<float>)
    ENGINE_VALUE_FIELD(std::vector<double>)
    ENGINE_VALUE_FIELD(std::vector<std::string>)
    ENGINE_VALUE_FIELD(std::vector<Vector2>)
    ENGINE_VALUE_FIELD(std::vector<Vector3>)
    ENGINE_VALUE_FIELD(nlohmann::json)
#undef ENGINE_VALUE_FIELD

    using FieldVisitor::Field;
};

}  // namespace engine
