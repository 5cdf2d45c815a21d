#pragma once
// What a record type declares beyond its instance fields: markers on the
// type, static fields, properties and instance methods. Only what a type
// declares here can be reached by name, so data cannot call arbitrary code.
// A type declares them in one optional static function of its own (a base
// type's declaration does not count for a derived type):
//
//   static void Members(Corvane::RecordMembers<Hero>& m) {
//       m.Marker<Serializable>()
//           .FieldMarkers<Tagged>("hp")           // markers on an instance field
//           .StaticField("count", count)          // non-public by default
//           .Property("Name", &Hero::GetName, &Hero::SetName)
//           .Method("Heal", &Hero::Heal);
//   }

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/reflection/Attribute.h"
#include "framework/core/reflection/FieldValue.h"

namespace Corvane {

enum class Access { Public, NonPublic };

struct StaticFieldInfo {
    std::string name;
    FieldRef field;  // points at the static storage
    Access access = Access::NonPublic;
};

// A public property: read through its getter, written through its setter.
struct PropertyInfo {
    std::string name;
    std::function<LooseValue(void* obj)> get;
    std::function<std::string(void* obj)> text;             // the value in its default form
    std::function<void(void* obj, const LooseValue&)> set;  // empty for a read-only property
};

struct MethodInfo {
    std::string name;
    // Calls the method on obj; none for a method without result.
    // std::invalid_argument for a wrong number or kind of arguments.
    std::function<LooseValue(void* obj, const std::vector<LooseValue>& args)> invoke;
};

struct TypeMembers {
    AttributeList markers;
    // Markers on the type's own instance fields, by field name.
    std::vector<std::pair<std::string, const AttributeList*>> fieldMarkers;
    std::vector<StaticFieldInfo> staticFields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
};

// Values that properties, arguments and results carry.
template <class V>
concept LooseScalar = std::is_arithmetic_v<V> || std::is_same_v<V, std::string>;

template <class T>
class RecordMembers {
public:
    explicit RecordMembers(TypeMembers& out) : out_(out) {}

    template <class M>
    RecordMembers& Marker() {
        out_.markers.push_back(AttributesOf<M>()->front());
        return *this;
    }

    template <class... M>
    RecordMembers& FieldMarkers(const char* field) {
        out_.fieldMarkers.emplace_back(field, AttributesOf<M...>());
        return *this;
    }

    template <class V>
    RecordMembers& StaticField(const char* name, V& value, Access access = Access::NonPublic) {
        out_.staticFields.push_back(StaticFieldInfo{name, FieldTraits<V>::Make(&value), access});
        return *this;
    }

    template <class G>
    RecordMembers& Property(const char* name, G (T::*getter)() const) {
        AddProperty<G>(name, getter, {});
        return *this;
    }
    template <class G, class S>
    RecordMembers& Property(const char* name, G (T::*getter)() const, void (T::*setter)(S)) {
        AddProperty<G>(name, getter, [setter](void* obj, const LooseValue& v) {
            (static_cast<T*>(obj)->*setter)(Converted<std::decay_t<S>>(v));
        });
        return *this;
    }

    template <class R, class... A>
    RecordMembers& Method(const char* name, R (T::*method)(A...)) {
        return AddMethod<R, A...>(name, [method](T& t, auto&&... a) { return (t.*method)(a...); });
    }
    template <class R, class... A>
    RecordMembers& Method(const char* name, R (T::*method)(A...) const) {
        return AddMethod<R, A...>(name, [method](T& t, auto&&... a) { return (t.*method)(a...); });
    }

private:
    template <LooseScalar V>
    static LooseValue Loose(V value) {
        return *FieldValue::Read(FieldTraits<V>::Make(&value));
    }
    template <LooseScalar V>
    static V Converted(const LooseValue& v) {
        V out{};
        FieldValue::Store(FieldTraits<V>::Make(&out), v);
        return out;
    }

    template <class G>
    void AddProperty(const char* name, G (T::*getter)() const,
                     std::function<void(void*, const LooseValue&)> set) {
        using V = std::decay_t<G>;
        out_.properties.push_back(PropertyInfo{
            name,
            [getter](void* obj) { return Loose<V>((static_cast<T*>(obj)->*getter)()); },
            [getter](void* obj) {
                V value = (static_cast<T*>(obj)->*getter)();
                return FieldValue::Text(FieldTraits<V>::Make(&value));
            },
            std::move(set),
        });
    }

    template <class R, class... A, class Call>
    RecordMembers& AddMethod(const char* name, Call call) {
        std::string methodName = name;
        out_.methods.push_back(MethodInfo{
            name, [call, methodName](void* obj, const std::vector<LooseValue>& args) -> LooseValue {
                if (args.size() != sizeof...(A))
                    throw std::invalid_argument(methodName + " takes " + std::to_string(sizeof...(A)) +
                                                " arguments, not " + std::to_string(args.size()));
                auto converted = ConvertArgs<std::decay_t<A>...>(args, std::index_sequence_for<A...>{});
                T& t = *static_cast<T*>(obj);
                if constexpr (std::is_void_v<R>) {
                    std::apply([&](auto&... a) { call(t, a...); }, converted);
                    return {};
                } else {
                    return Loose<std::decay_t<R>>(
                        std::apply([&](auto&... a) { return call(t, a...); }, converted));
                }
            }});
        return *this;
    }

    template <class... V, std::size_t... I>
    static std::tuple<V...> ConvertArgs(const std::vector<LooseValue>& args, std::index_sequence<I...>) {
        return std::tuple<V...>{Converted<V>(args[I])...};
    }

    TypeMembers& out_;
};

}  // namespace Corvane
