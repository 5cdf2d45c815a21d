#pragma once
// The table loader's view of a row class's fields, taken from the row's one
// declaration, Fields(engine::FieldVisitor&), own fields first:
//
//   void Fields(engine::FieldVisitor& v) {
//       v.Field("id", id);
//       v.Field("name", name);
//       v.Field("uniqueId", uniqueId);  // a base's field, where the row wants it
//   }
//
// Each field is a name, whether it is an array (filled from every column of
// its name) and whether its type converts from a cell. A row is filled by
// visiting it again: OrmCellFiller from the cells of a text table,
// OrmBinaryFiller from a binary record, field by field in declaration order.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/ValueFieldVisitor.h"
#include "framework/core/reflection/FieldRef.h"
#include "framework/tools/tables/TableBinaryReader.h"

namespace Corvane {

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

// How one field of one row is filled; an empty function where its type has
// no converter (then a binary record leaves it empty and reads nothing).
struct OrmSlot {
    bool isArray = false;
    std::function<void(const std::vector<std::string_view>&)> fromCells;  // one cell for a scalar
    std::function<void(TableBinaryReader&)> fromBinary;
};

namespace orm_detail {

template <class M>
OrmSlot SlotOf(M& value) {
    OrmSlot slot;
    if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        slot.isArray = true;
        if constexpr (FromText<E>)
            slot.fromCells = [&value](const std::vector<std::string_view>& cells) {
                M values;
                values.reserve(cells.size());
                for (std::string_view cell : cells) values.push_back(FromCell<E>(cell));
                value = std::move(values);
            };
    } else if constexpr (FromText<M>) {
        slot.fromCells = [&value](const std::vector<std::string_view>& cells) {
            value = FromCell<M>(cells.empty() ? std::string_view() : cells.front());
        };
    }
    slot.fromBinary = [&value](TableBinaryReader& br) { value = FromBinary<M>(br); };
    return slot;
}

// Types only the tables carry (the engine's visitor and the reflection name
// neither).
template <class M>
concept TableOnly =
    !ReflectedField<M> && (FromText<M> || (IsVector<M>::value && FromText<typename IsVector<M>::Element>));

}  // namespace orm_detail

// A table-only field as the engine's visitor hands it over.
struct OrmValueField : engine::OtherField {
    explicit OrmValueField(OrmSlot s) : slot(std::move(s)) {}
    OrmSlot slot;
};

// Turns every field of a visit into its OrmSlot.
class OrmSlotVisitor : public engine::ValueFieldVisitor<OrmSlotVisitor> {
public:
    template <class T>
    void Value(const char* name, T& v) {
        Slot(name, orm_detail::SlotOf(v));
    }
    void Reference(const char* name, std::weak_ptr<engine::Object>& target,
                   const engine::ReferenceType&) override {
        Slot(name, orm_detail::SlotOf(target));
    }
    void AssetField(const char* name, std::shared_ptr<engine::Asset>& asset,
                    const engine::AssetType&) override {
        Slot(name, orm_detail::SlotOf(asset));
    }
    void ReferenceList(const char* name, std::vector<std::weak_ptr<engine::Object>>& targets,
                       const engine::ReferenceType&) override {
        Slot(name, orm_detail::SlotOf(targets));
    }
    void AssetList(const char* name, std::vector<std::shared_ptr<engine::Asset>>& assets,
                   const engine::AssetType&) override {
        Slot(name, orm_detail::SlotOf(assets));
    }
    void RecordList(const char* name, const engine::RecordListAccess& list) override;
    void Other(const char* name, const engine::OtherField& field) override;

    using engine::FieldVisitor::Field;

protected:
    virtual void Slot(const char* name, OrmSlot slot) = 0;
};

struct OrmField {
    std::string name;
    bool isArray = false;
    bool fromText = false;  // whether its type converts from a cell
};

// The fields of a row, in declaration order.
class OrmFieldLister final : public OrmSlotVisitor {
public:
    std::vector<OrmField> fields;

protected:
    void Slot(const char* name, OrmSlot slot) override {
        fields.push_back(OrmField{name, slot.isArray, static_cast<bool>(slot.fromCells)});
    }
};

// Fills the fields that have cells (by declaration index) from them.
class OrmCellFiller final : public OrmSlotVisitor {
public:
    explicit OrmCellFiller(const std::vector<std::optional<std::vector<std::string_view>>>& cells)
        : cells_(cells) {}

protected:
    void Slot(const char*, OrmSlot slot) override {
        const std::size_t i = next_++;
        if (i < cells_.size() && cells_[i] && slot.fromCells) slot.fromCells(*cells_[i]);
    }

private:
    const std::vector<std::optional<std::vector<std::string_view>>>& cells_;
    std::size_t next_ = 0;
};

// Reads every field's binary form in turn.
class OrmBinaryFiller final : public OrmSlotVisitor {
public:
    explicit OrmBinaryFiller(TableBinaryReader& br) : br_(br) {}

protected:
    void Slot(const char*, OrmSlot slot) override {
        if (slot.fromBinary) slot.fromBinary(br_);
    }

private:
    TableBinaryReader& br_;
};

}  // namespace Corvane

// char and decimal fields (and lists of them) reach the table visitors only.
template <Corvane::orm_detail::TableOnly M>
struct engine::FieldType<M> {
    static Corvane::OrmValueField Describe(M& value) {
        return Corvane::OrmValueField(Corvane::orm_detail::SlotOf(value));
    }
};
