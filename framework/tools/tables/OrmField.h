#pragma once
// How a row class describes one field to the table loader: its name and how
// it is filled from a cell text, from the cells of an array's columns, and
// from a binary record. Made from a member pointer:
//
//   OrmField::Of("name", &MyRow::name)

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "framework/tools/tables/TableBinaryReader.h"

namespace Corvane {

class BaseOrm;

// The value type of a decimal field.
using OrmDecimal = long double;

namespace orm_detail {

template <class M>
concept Integer = std::integral<M> && !std::same_as<M, bool> && !std::same_as<M, char>;
template <class M>
concept Floating = std::floating_point<M>;

// Invariant parse of the whole text (surrounding white space and a leading
// '+' allowed); the locale plays no part.
template <class M>
bool ParseNumber(std::string_view text, M& out) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return false;
    M value{};
    std::from_chars_result r;
    if constexpr (Floating<M>)
        r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    else
        r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

template <class M>
concept Convertible = Integer<M> || Floating<M> || std::same_as<M, bool> || std::same_as<M, char>;
template <class M>
concept FromText = Convertible<M> || std::same_as<M, std::string>;

// The cell converters: never fail, a bad text gives the default.
template <Convertible M>
M Convert(std::string_view text) {
    if constexpr (std::same_as<M, bool>) {
        uint16_t v = 0;
        return ParseNumber(text, v) && v != 0;
    } else if constexpr (std::same_as<M, char>) {
        return text.size() == 1 ? text.front() : '0';
    } else {
        M v{};
        return ParseNumber(text, v) ? v : M{};
    }
}

template <FromText M>
M FromCell(std::string_view text) {
    if constexpr (std::same_as<M, std::string>)
        return std::string(text);
    else
        return Convert<M>(text);
}

template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

// The binary form of a field; other types read nothing and give the empty value.
template <class M>
M FromBinary(TableBinaryReader& br) {
    if constexpr (std::same_as<M, int32_t>)
        return br.ReadInt32();
    else if constexpr (std::same_as<M, int16_t>)
        return br.ReadInt16();
    else if constexpr (std::same_as<M, int64_t>)
        return br.ReadInt64();
    else if constexpr (std::same_as<M, bool>)
        return br.ReadBoolean();
    else if constexpr (std::same_as<M, std::string>)
        return br.ReadString();
    else if constexpr (std::same_as<M, OrmDecimal>)
        return br.ReadDecimal();
    else if constexpr (std::same_as<M, float>)
        return br.ReadSingle();
    else if constexpr (std::same_as<M, double>)
        return br.ReadDouble();
    else
        return M{};
}

}  // namespace orm_detail

struct OrmField {
    std::string name;
    bool isArray = false;
    // Scalar fields: set from one cell; empty when the type has no converter.
    std::function<void(BaseOrm&, std::string_view)> fromText;
    // Array fields: set from the cells of its columns, in order; empty when
    // the element type has no converter.
    std::function<void(BaseOrm&, const std::vector<std::string_view>&)> fromCells;
    std::function<void(BaseOrm&, TableBinaryReader&)> fromBinary;

    // C is the class that declares the member (the row class or a base).
    template <class C, class M>
    static OrmField Of(std::string name, M C::*member) {
        OrmField f;
        f.name = std::move(name);
        if constexpr (orm_detail::IsVector<M>::value) {
            using E = typename orm_detail::IsVector<M>::Element;
            f.isArray = true;
            if constexpr (orm_detail::FromText<E>)
                f.fromCells = [member](BaseOrm& row, const std::vector<std::string_view>& cells) {
                    M values;
                    values.reserve(cells.size());
                    for (std::string_view cell : cells) values.push_back(orm_detail::FromCell<E>(cell));
                    static_cast<C&>(row).*member = std::move(values);
                };
        } else if constexpr (orm_detail::FromText<M>) {
            f.fromText = [member](BaseOrm& row, std::string_view cell) {
                static_cast<C&>(row).*member = orm_detail::FromCell<M>(cell);
            };
        }
        f.fromBinary = [member](BaseOrm& row, TableBinaryReader& br) {
            static_cast<C&>(row).*member = orm_detail::FromBinary<M>(br);
        };
        return f;
    }
};

}  // namespace Corvane
