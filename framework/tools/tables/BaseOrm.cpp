/*
 * Turns the text of a table cell into vectors and colours for row classes. Each converter cuts the
 * cell with SplitChar, picks its components by position through Part, and converts each one with
 * orm_detail::Convert. The converters are virtual, as is SplitChar, so a row class that overrides
 * SplitChar changes how all of them cut their text.
 */
#include "framework/tools/tables/BaseOrm.h"

#include "engine/core/TextTools.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/tools/tables/OrmField.h"

namespace Corvane {
namespace {

// The part at i of a split, empty when there are fewer parts.
std::string_view Part(const std::vector<std::string>& parts, std::size_t i) {
    // The view points into parts, so the vector must outlive its use.
    return i < parts.size() ? std::string_view(parts[i]) : std::string_view();
}

}  // namespace

// Reached from CfgMa::ParseBinary when isReadByteRef is false and the row class has no override.
void BaseOrm::LoadBinary(TableBinaryReader&) {
    throw NotImplementedError("LoadBinary");
}

std::vector<std::string> BaseOrm::SplitChar(std::string_view value, char splitChar, bool trimStartEnd) {
    // Only the ends are trimmed: ",5,6," becomes "5,6", so 5 is the first component instead of an
    // empty part. Separators inside the value are untouched.
    if (trimStartEnd) {
        while (!value.empty() && value.front() == splitChar) value.remove_prefix(1);
        while (!value.empty() && value.back() == splitChar) value.remove_suffix(1);
    }
    return engine::Split(value, splitChar);
}

engine::Vector2 BaseOrm::ConvertVector2(std::string_view value, char splitChar) {
    const auto parts = SplitChar(value, splitChar, true);
    return {orm_detail::Convert<float>(Part(parts, 0)), orm_detail::Convert<float>(Part(parts, 1))};
}

engine::Vector3 BaseOrm::ConvertVector3(std::string_view value, char splitChar) {
    if (value.empty()) return {0, 0, 0};
    const auto parts = SplitChar(value, splitChar, true);
    return {orm_detail::Convert<float>(Part(parts, 0)), orm_detail::Convert<float>(Part(parts, 1)),
            orm_detail::Convert<float>(Part(parts, 2))};
}

engine::Color BaseOrm::ConvertColor(std::string_view value, char splitChar) {
    // An empty cell means white here, whereas ConvertColor32 has no such case and converts empty
    // parts.
    if (value.empty()) return engine::Color::White();
    const auto parts = SplitChar(value, splitChar, true);
    // Cells hold channels from 0 to 255, so "255,0,51,255" becomes 1, 0, 0.2, 1.
    const auto channel = [&](std::size_t i) { return orm_detail::Convert<float>(Part(parts, i)) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Color32 BaseOrm::ConvertColor32(std::string_view value, char splitChar) {
    const auto parts = SplitChar(value, splitChar, true);
    // Bytes are kept as they are, without the division that ConvertColor does.
    const auto channel = [&](std::size_t i) { return orm_detail::Convert<uint8_t>(Part(parts, i)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace Corvane
