#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

const char* PropertyName(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::Sprite:
            return "sprite";
        case AnimatedProperty::Position:
            return "position";
        case AnimatedProperty::RotationZ:
            return "rotationZ";
        case AnimatedProperty::Scale:
            return "scale";
        case AnimatedProperty::Active:
            return "active";
    }
    return "?";
}

GameObject* Target(const GameObject& root, const std::string& path) {
    if (path.empty()) return const_cast<GameObject*>(&root);
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

std::size_t AnimationTrack::KeyAt(float time) const {
    // The first key after `time`, then one back.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

Vector3 AnimationTrack::ValueAt(float time) const {
    if (values.empty()) return Vector3(0.0f);
    const std::size_t k = KeyAt(time);
    if (property == AnimatedProperty::Active || k + 1 >= values.size() || time <= times[k]) return values[k];
    const float t = (time - times[k]) / (times[k + 1] - times[k]);
    return values[k] + (values[k + 1] - values[k]) * t;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    time = Mathf::Clamp(time, 0.0f, length);
    for (const AnimationTrack& track : tracks) {
        GameObject* target = Target(root, track.path);
        if (!target) continue;
        Transform* t = target->transform();
        switch (track.property) {
            case AnimatedProperty::Sprite:
                if (auto* renderer = target->GetComponent<SpriteRenderer>();
                    renderer && !track.sprites.empty())
                    renderer->sprite = track.sprites[track.KeyAt(time)];
                break;
            case AnimatedProperty::Position:
                t->SetLocalPosition(track.ValueAt(time));
                break;
            case AnimatedProperty::RotationZ: {
                const Vector3 euler = t->localEulerAngles();
                t->SetLocalEulerAngles({euler.x, euler.y, track.ValueAt(time).x});
                break;
            }
            case AnimatedProperty::Scale:
                t->SetLocalScale(track.ValueAt(time));
                break;
            case AnimatedProperty::Active: {
                const bool on = track.ValueAt(time).x != 0.0f;
                if (target->activeSelf() != on) target->SetActive(on);
                break;
            }
        }
    }
}

std::vector<std::string> AnimationClip::MissingTargets(const GameObject& root) const {
    std::vector<std::string> missing;
    for (const AnimationTrack& track : tracks) {
        const GameObject* target = Target(root, track.path);
        if (!target)
            missing.push_back(
                fmt::format("{} track: no child \"{}\"", PropertyName(track.property), track.path));
        else if (track.property == AnimatedProperty::Sprite && !target->GetComponent<SpriteRenderer>())
            missing.push_back(fmt::format("sprite track: \"{}\" has no SpriteRenderer", target->name()));
    }
    return missing;
}

}  // namespace engine
