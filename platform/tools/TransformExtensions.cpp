#include "platform/tools/TransformExtensions.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Torvik::Bramble::Platform::TransformExtensions {
namespace {

constexpr const char* kOnClickPrefix = "OnClick: no button at \"";
constexpr const char* kOnClickSuffix = "\"";
constexpr const char* kLogSeparator = " ";
constexpr const char* kAbsent = "null";
constexpr const char* kEntryPrefix = ";";
constexpr const char* kJoiner = "=";

template <class Change>
void ChangePosition(engine::Transform& t, Change change) {
    engine::Vector3 p = t.position();
    change(p);
    t.SetPosition(p);
}

template <class Change>
void ChangeLocalPosition(engine::Transform& t, Change change) {
    engine::Vector3 p = t.localPosition();
    change(p);
    t.SetLocalPosition(p);
}

template <class Change>
void ChangeLocalScale(engine::Transform& t, Change change) {
    engine::Vector3 s = t.localScale();
    change(s);
    t.SetLocalScale(s);
}

std::string Pattern(const std::string& key) {
    return kEntryPrefix + key + kJoiner;
}

}  // namespace

void SetX(engine::Transform& t, float x) {
    ChangePosition(t, [x](engine::Vector3& p) { p.x = x; });
}
void SetY(engine::Transform& t, float y) {
    ChangePosition(t, [y](engine::Vector3& p) { p.y = y; });
}
void SetZ(engine::Transform& t, float z) {
    ChangePosition(t, [z](engine::Vector3& p) { p.z = z; });
}
void SetLocalX(engine::Transform& t, float x) {
    ChangeLocalPosition(t, [x](engine::Vector3& p) { p.x = x; });
}
void SetLocalY(engine::Transform& t, float y) {
    ChangeLocalPosition(t, [y](engine::Vector3& p) { p.y = y; });
}
void SetLocalZ(engine::Transform& t, float z) {
    ChangeLocalPosition(t, [z](engine::Vector3& p) { p.z = z; });
}
void SetLocalScaleX(engine::Transform& t, float x) {
    ChangeLocalScale(t, [x](engine::Vector3& s) { s.x = x; });
}
void SetLocalScaleY(engine::Transform& t, float y) {
    ChangeLocalScale(t, [y](engine::Vector3& s) { s.y = y; });
}
void SetLocalScaleZ(engine::Transform& t, float z) {
    ChangeLocalScale(t, [z](engine::Vector3& s) { s.z = z; });
}
void MoveLocalX(engine::Transform& t, float delta) {
    MoveLocalXYZ(t, delta, 0, 0);
}
void MoveLocalY(engine::Transform& t, float delta) {
    MoveLocalXYZ(t, 0, delta, 0);
}
void MoveLocalZ(engine::Transform& t, float delta) {
    MoveLocalXYZ(t, 0, 0, delta);
}
void MoveLocalXYZ(engine::Transform& t, float deltaX, float deltaY, float deltaZ) {
    ChangeLocalPosition(t, [&](engine::Vector3& p) {
        p.x += deltaX;
        p.y += deltaY;
        p.z += deltaZ;
    });
}

void SetPosition2D(engine::Transform& t, engine::Vector2 target) {
    ChangePosition(t, [target](engine::Vector3& p) {
        p.x = target.x;
        p.y = target.y;
    });
}

void LookAt2D(engine::Transform& t, engine::Vector2 target, float angle) {
    const engine::Vector3 own = t.position();
    const float degrees = std::atan2(target.y - own.y, target.x - own.x) * 57.29578f + angle - 90.0f;
    t.SetEulerAngles({0, 0, degrees});
}

void LookAt2D(engine::Transform& t, const engine::Transform& target, float angle) {
    const engine::Vector3 p = target.position();
    LookAt2D(t, engine::Vector2{p.x, p.y}, angle);
}

void SetColorAlpha(engine::Graphic& graphic, float a) {
    graphic.color.a = a;
}

void OnClick(engine::Transform* trans, const std::string& name, std::function<void()> act) {
    if (!trans) return;
    engine::Transform* child = trans->Find(name);
    engine::Button* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning(kOnClickPrefix + name + kOnClickSuffix);
        return;
    }
    button->onClick.AddListener(std::move(act));
}

void OnClick(engine::GameObject* obj, const std::string& name, std::function<void()> act) {
    if (obj) OnClick(obj->transform(), name, std::move(act));
}

float Delta(float number, float delta) {
    return number + engine::Random::Range(-delta, delta);
}

float DeltaPercent(float number, float percent) {
    const float spread = number * percent;
    return number + engine::Random::Range(-spread, spread);
}

void Times(int count, const std::function<void()>& action) {
    for (int i = 0; i < count; ++i) action();
}

void Log2(const std::vector<std::optional<std::string>>& v) {
    std::string line;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) line += kLogSeparator;
        line += v[i] ? *v[i] : kAbsent;
    }
    engine::Log::Info(line);
}

std::string AddVal(const std::string& str, const std::string& key, const std::string& val) {
    const std::string pattern = Pattern(key);
    const auto at = str.find(pattern);
    if (at == std::string::npos) return str + pattern + val;
    const auto end = str.find(';', at + 1);
    return str.substr(0, at) + pattern + val + (end == std::string::npos ? "" : str.substr(end));
}

std::optional<std::string> GetVal(const std::string& str, const std::string& key) {
    const std::string pattern = Pattern(key);
    const auto at = str.find(pattern);
    if (at == std::string::npos) return std::nullopt;
    const auto from = at + pattern.size();
    const auto end = str.find(';', from);
    return str.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace Torvik::Bramble::Platform::TransformExtensions
