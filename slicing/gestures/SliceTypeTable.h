#pragma once
// The gesture kinds of Dezera2RController, one row each: the kind, its name,
// the controller field that holds its object and how the controller sets up,
// serializes, steps and draws that object. A new gesture is one more row.

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

#include "slicing/gestures/Dezera2RController.h"

namespace slicing {

struct SliceTypeRow {
    Dezera2RController::SliceType type;
    const char* name;   // "Linear", "ComplexCut", ...
    const char* field;  // the controller field of its object, the prefix of its settings
    ControllerObject& (*object)(Dezera2RController& controller);
    void (*fields)(Dezera2RController& controller, engine::FieldVisitor& v, const std::string& prefix);
    // Null for the objects that need no set-up before the first frame.
    void (*initialize)(Dezera2RController& controller);
    // Hands the object what it takes: nothing, pointer 0's position, or the
    // position and the controller's transform.
    void (*step)(Dezera2RController& controller, const geometry::Vector2D& position);
    void (*draw)(Dezera2RController& controller, const engine::Transform& transform);
};

namespace slice_type_detail {

template <auto member>
constexpr SliceTypeRow Row(Dezera2RController::SliceType type, const char* name, const char* field) {
    using Object = std::remove_reference_t<decltype(std::declval<Dezera2RController&>().*member)>;
    static_assert(std::derived_from<Object, ControllerObject>);
    SliceTypeRow row{type, name, field, nullptr, nullptr, nullptr, nullptr, nullptr};
    row.object = [](Dezera2RController& c) -> ControllerObject& { return c.*member; };
    row.fields = [](Dezera2RController& c, engine::FieldVisitor& v, const std::string& prefix) {
        (c.*member).Fields(v, prefix);
    };
    if constexpr (requires(Object & o) { o.Initialize(); })
        row.initialize = [](Dezera2RController& c) { (c.*member).Initialize(); };
    row.step = [](Dezera2RController& c, const geometry::Vector2D& position) {
        Object& o = c.*member;
        if constexpr (requires(Object & x) { x.Step(); })
            o.Step();
        else if constexpr (requires(Object & x) { x.Step(position); })
            o.Step(position);
        else
            o.Step(position, *c.transform());
    };
    row.draw = [](Dezera2RController& c, const engine::Transform& t) { (c.*member).Draw(t); };
    return row;
}

}  // namespace slice_type_detail

// In value order: row i is kind i.
inline constexpr auto sliceTypeTable = [] {
    using C = Dezera2RController;
    using T = Dezera2RController::SliceType;
    using slice_type_detail::Row;
    return std::array{
        Row<&C::linearControllerObject>(T::Linear, "Linear", "linearControllerObject"),
        Row<&C::linearCutControlelrObject>(T::LinearCut, "LinearCut", "linearCutControlelrObject"),
        Row<&C::linearTrackedControlelrObject>(T::LinearTracked, "LinearTracked",
                                               "linearTrackedControlelrObject"),
        Row<&C::linearTrailControllerObject>(T::LinearTrail, "LinearTrail", "linearTrailControllerObject"),
        Row<&C::complexControllerObject>(T::Complex, "Complex", "complexControllerObject"),
        Row<&C::complexCutControllerObject>(T::ComplexCut, "ComplexCut", "complexCutControllerObject"),
        Row<&C::complexClickControllerObject>(T::ComplexClick, "ComplexClick",
                                              "complexClickControllerObject"),
        Row<&C::complexTrackedControllerObject>(T::ComplexTracked, "ComplexTracked",
                                                "complexTrackedControllerObject"),
        Row<&C::complexTrailControllerObject>(T::ComplexTrail, "ComplexTrail",
                                              "complexTrailControllerObject"),
        Row<&C::pointControllerObject>(T::Point, "Point", "pointControllerObject"),
        Row<&C::polygonControllerObject>(T::Polygon, "Polygon", "polygonControllerObject"),
        Row<&C::explodeControllerObject>(T::Explode, "Explode", "explodeControllerObject"),
        Row<&C::createControllerObject>(T::Create, "Create", "createControllerObject"),
        Row<&C::mergerComplexControllerObject>(T::MergerComplex, "MergerComplex",
                                               "mergerComplexControllerObject"),
        Row<&C::mergerPolygonControllerObject>(T::MergerPolygon, "MergerPolygon",
                                               "mergerPolygonControllerObject"),
    };
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < sliceTypeTable.size(); ++i)
            if (static_cast<std::size_t>(sliceTypeTable[i].type) != i) return false;
        return true;
    }(),
    "row i of the slice type table must be kind i");

// The row of `type`; null outside the kinds.
constexpr const SliceTypeRow* FindSliceTypeRow(Dezera2RController::SliceType type) {
    // A negative value wraps past the end.
    const auto index = static_cast<std::size_t>(type);
    return index < sliceTypeTable.size() ? &sliceTypeTable[index] : nullptr;
}

// "Linear", "ComplexCut", ...; "Unknown" outside the kinds.
constexpr const char* SliceTypeName(Dezera2RController::SliceType type) {
    const SliceTypeRow* row = FindSliceTypeRow(type);
    return row ? row->name : "Unknown";
}

}  // namespace slicing
