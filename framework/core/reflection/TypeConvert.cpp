#include "framework/core/reflection/TypeConvert.h"

#include <stdexcept>

#include "engine/core/TextTools.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

float PartOr0(const std::vector<std::string>& parts, std::size_t i) {
    return i < parts.size() ? NumberText::ParseFloat(parts[i]).value_or(0.0f) : 0.0f;
}

void Need(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t n) {
    if (offset > bytes.size() || bytes.size() - offset < n)
        throw std::out_of_range("reading " + std::to_string(n) + " bytes at " + std::to_string(offset) +
                                " of " + std::to_string(bytes.size()));
}

}  // namespace

std::vector<std::int32_t> TypeConvert::StringConvertInt(std::string_view text) {
    std::vector<std::int32_t> out;
    for (const auto& part : engine::Split(text, ',')) out.push_back(NumberText::ParseInt32(part).value_or(0));
    return out;
}

engine::Vector3 TypeConvert::StringConvertVector3(std::string_view text) {
    const auto parts = engine::Split(text, ',');
    return {PartOr0(parts, 0), PartOr0(parts, 1), PartOr0(parts, 2)};
}

std::string TypeConvert::Vector3ConvertString(const engine::Vector3& v) {
    return NumberText::Format(v.x) + "," + NumberText::Format(v.y) + "," + NumberText::Format(v.z);
}

engine::Quaternion TypeConvert::StringConvertQuaternion(std::string_view text) {
    const auto parts = engine::Split(text, ',');
    engine::Quaternion q;
    q.x = PartOr0(parts, 0);
    q.y = PartOr0(parts, 1);
    q.z = PartOr0(parts, 2);
    q.w = PartOr0(parts, 3);
    return q;
}

std::string TypeConvert::QuaternionConvertString(const engine::Quaternion& q) {
    return NumberText::Format(q.x) + "," + NumberText::Format(q.y) + "," + NumberText::Format(q.z) + "," +
           NumberText::Format(q.w);
}

Bytes TypeConvert::IntToBytes(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

Bytes TypeConvert::ShortToBytes(std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

std::int16_t TypeConvert::BytesToShort(std::span<const std::uint8_t> b, std::size_t offset) {
    Need(b, offset, 2);
    return static_cast<std::int16_t>((b[offset] << 8) | b[offset + 1]);
}

std::int32_t TypeConvert::BytesToInt(std::span<const std::uint8_t> b, std::size_t offset) {
    Need(b, offset, 4);
    return static_cast<std::int32_t>((std::uint32_t{b[offset]} << 24) | (std::uint32_t{b[offset + 1]} << 16) |
                                     (std::uint32_t{b[offset + 2]} << 8) | b[offset + 3]);
}

std::int32_t TypeConvert::BytesToInt(std::span<const std::uint8_t> b) {
    Need(b, 0, 4);
    return static_cast<std::int32_t>(b[0] | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
                                     (std::uint32_t{b[3]} << 24));
}

}  // namespace Corvane
