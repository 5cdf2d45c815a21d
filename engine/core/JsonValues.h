#pragma once
// JSON forms of the engine's value types: vectors and rectangles as arrays,
// colours as [r, g, b, a] or "#RRGGBB[AA]", rotations as [x, y, z, w] or
// Euler degrees [x, y, z]. Read functions answer false on a wrong shape.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace engine::json_values {

bool Read(const nlohmann::json& j, bool& v);
bool Read(const nlohmann::json& j, int& v);
bool Read(const nlohmann::json& j, std::int64_t& v);
bool Read(const nlohmann::json& j, float& v);
bool Read(const nlohmann::json& j, double& v);
bool Read(const nlohmann::json& j, std::string& v);
bool Read(const nlohmann::json& j, Vector2& v);
bool Read(const nlohmann::json& j, Vector3& v);
bool Read(const nlohmann::json& j, Vector4& v);
bool Read(const nlohmann::json& j, Quaternion& v);
bool Read(const nlohmann::json& j, Color& v);
bool Read(const nlohmann::json& j, Rect& v);

template <class T>
bool Read(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> tmp(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!Read(j[i], tmp[i])) return false;
    out = std::move(tmp);
    return true;
}

nlohmann::json Write(const Vector2& v);
nlohmann::json Write(const Vector3& v);
nlohmann::json Write(const Vector4& v);
nlohmann::json Write(const Quaternion& v);
nlohmann::json Write(const Color& v);
nlohmann::json Write(const Rect& v);
template <class T>
nlohmann::json Write(const T& v) requires(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return nlohmann::json(v);
}
template <class T>
nlohmann::json Write(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& x : v) a.push_back(Write(x));
    return a;
}

}  // namespace engine::json_values
