/*
 * Converts between JSON and the engine's value types. A Read overload checks the type and shape of
 * the JSON and answers false on a mismatch; the vector, rectangle, quaternion and colour readers
 * share Floats, which wants an exact count. Write produces arrays in the order that the matching
 * Read takes.
 */
#include "engine/core/JsonValues.h"

#include <cmath>
#include <limits>

namespace engine::json_values {
namespace {
// Fills out[0] to out[n - 1]. The finite test comes after the conversion to float, where a number
// too large for float, such as 1e300, shows up.
bool Floats(const nlohmann::json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Read(const nlohmann::json& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}
bool Read(const nlohmann::json& j, int& v) {
    // A number written as 1.0 is a float to the parser and is refused here.
    if (!j.is_number_integer()) return false;
    // Out of range is a wrong shape, not a wrapped value.
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())
                               : (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                  j.get<std::int64_t>() > std::numeric_limits<int>::max()))
        return false;
    v = j.get<int>();
    return true;
}
bool Read(const nlohmann::json& j, std::int64_t& v) {
    if (!j.is_number_integer()) return false;
    // The parser keeps non-negative integers as unsigned, so a value above the signed maximum has
    // to be caught before get would wrap it.
    if (j.is_number_unsigned() &&
        j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return false;
    v = j.get<std::int64_t>();
    return true;
}
bool Read(const nlohmann::json& j, float& v) {
    if (!j.is_number()) return false;
    v = j.get<float>();
    return true;
}
bool Read(const nlohmann::json& j, double& v) {
    if (!j.is_number()) return false;
    v = j.get<double>();
    return true;
}
bool Read(const nlohmann::json& j, std::string& v) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
bool Read(const nlohmann::json& j, Vector2& v) {
    // Relies on x and y lying next to each other, since Floats writes through the address of x.
    // The other vectors and Rect do the same.
    return Floats(j, 2, &v.x);
}
bool Read(const nlohmann::json& j, Vector3& v) {
    return Floats(j, 3, &v.x);
}
bool Read(const nlohmann::json& j, Vector4& v) {
    return Floats(j, 4, &v.x);
}
bool Read(const nlohmann::json& j, Quaternion& v) {
    float f[4];
    if (Floats(j, 4, f)) {
        // The constructor takes w first while the JSON has it last: [0, 0, 0, 1] becomes w = 1 and
        // x = y = z = 0.
        v = glm::normalize(Quaternion(f[3], f[0], f[1], f[2]));
        return true;
    }
    if (Floats(j, 3, f)) {
        v = QuaternionEuler(f[0], f[1], f[2]);
        return true;
    }
    return false;
}
bool Read(const nlohmann::json& j, Color& v) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Seven characters leave alpha at its initial 1. For #FF8000 the pairs FF, 80 and 00 give
        // 1.0, 128 / 255 = 0.502 and 0.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            const int hi = Hex(s[i]), lo = Hex(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        v = {c[0], c[1], c[2], c[3]};
        return true;
    }
    float f[4];
    if (Floats(j, 4, f)) {
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (Floats(j, 3, f)) {
        v = {f[0], f[1], f[2], 1.0f};
        return true;
    }
    return false;
}
bool Read(const nlohmann::json& j, Rect& v) {
    return Floats(j, 4, &v.x);
}

nlohmann::json Write(const Vector2& v) {
    return {v.x, v.y};
}
nlohmann::json Write(const Vector3& v) {
    return {v.x, v.y, v.z};
}
nlohmann::json Write(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
nlohmann::json Write(const Quaternion& v) {
    return {v.x, v.y, v.z, v.w};
}
nlohmann::json Write(const Color& v) {
    return {v.r, v.g, v.b, v.a};
}
nlohmann::json Write(const Rect& v) {
    return {v.x, v.y, v.width, v.height};
}

}  // namespace engine::json_values
