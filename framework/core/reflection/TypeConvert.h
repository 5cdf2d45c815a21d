#pragma once
// Conversions between texts, numbers, vectors and byte arrays.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "framework/core/text/EncodingTool.h"

namespace Corvane {

class TypeConvert {
public:
    // Split at ','; 0 for a part that is not an integer.
    static std::vector<std::int32_t> StringConvertInt(std::string_view text);
    static engine::Vector3 StringConvertVector3(std::string_view text);
    static std::string Vector3ConvertString(const engine::Vector3& v);
    static engine::Quaternion StringConvertQuaternion(std::string_view text);
    static std::string QuaternionConvertString(const engine::Quaternion& q);

    // Most significant byte first.
    static Bytes IntToBytes(std::int32_t value);
    static Bytes ShortToBytes(std::int16_t value);
    static std::int16_t BytesToShort(std::span<const std::uint8_t> bytes, std::size_t offset = 0);
    static std::int32_t BytesToInt(std::span<const std::uint8_t> bytes, std::size_t offset);
    // Bytes 0 to 3, least significant first (the one little-endian reader).
    static std::int32_t BytesToInt(std::span<const std::uint8_t> bytes);

    template <class... S>
    static std::vector<std::string> StringAry(const S&... s) {
        return {std::string(s)...};
    }
    template <class... S>
    static std::vector<std::string> StringList(const S&... s) {
        return {std::string(s)...};
    }
};

}  // namespace Corvane
