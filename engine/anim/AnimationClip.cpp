/*
 * Turns clips into poses in two passes: SampleBlend first gathers every sample's tracks into one
 * blended value per object and property, then writes those values to the transforms, sprite
 * renderers and active flags. SampleAnimation is the same path with a single sample of full
 * weight. The tracks supply values through KeyAt and ValueAt, which rely on rising key times.
 * Tracks whose target cannot be found are passed over without a word while posing; MissingTargets
 * reports them instead.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Gives the names used in the JSON form, for the messages of MissingTargets.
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

// The blended value of one property of one object.
struct Blend {
    Vector3 sum{0.0f};  // position, scale, rotation (x): weighted sum
    float weight = 0.0f;
    // Starts below any weight that SampleBlend accepts, so the first sample always sets the value.
    float heaviest = -1.0f;  // sprite and active flag: from the heaviest sample
    std::shared_ptr<Sprite> sprite;
    bool active = true;
};

// Null when no child has that path. The cast serves both callers: SampleBlend changes the object,
// MissingTargets only looks at it.
GameObject* Target(const GameObject& root, const std::string& path) {
    if (path.empty()) return const_cast<GameObject*>(&root);
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// With keys at 0, 0.1 and 0.2, time 0.15 gives key 1 and so does exactly 0.1; a time before the
// first key gives 0. A track without keys gives 0 too, so callers check for an empty list before
// indexing.
std::size_t AnimationTrack::KeyAt(float time) const {
    // The first key after `time`, then one back.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

Vector3 AnimationTrack::ValueAt(float time) const {
    if (values.empty()) return Vector3(0.0f);
    const std::size_t k = KeyAt(time);
    // Past this line there is a next key and the time lies after key k, so the index and the
    // division below are valid as long as key times rise strictly.
    if (property == AnimatedProperty::Active || k + 1 >= values.size() || time <= times[k]) return values[k];
    // Between a key of 0 at time 0 and one of 10 at 0.5, time 0.2 gives t = 0.4 and the value 4.
    const float t = (time - times[k]) / (times[k + 1] - times[k]);
    return values[k] + (values[k + 1] - values[k]) * t;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    const ClipSample sample{this, Mathf::Clamp(time, 0.0f, length), 1.0f};
    SampleBlend(root, std::span<const ClipSample>(&sample, 1));
}

void AnimationClip::SampleBlend(GameObject& root, std::span<const ClipSample> samples) {
    // Keyed by the object found, not by the path, so tracks of different clips meet in one entry.
    // The map sorts by address, which can differ from run to run; the separate order list keeps
    // the writing order fixed.
    std::map<std::pair<GameObject*, AnimatedProperty>, Blend> blends;
    std::vector<std::pair<GameObject*, AnimatedProperty>> order;  // the first sample's order of tracks
    for (const ClipSample& s : samples) {
        // Letting in only weights above 0 also keeps b.weight above 0, which the divisions in the
        // second pass need.
        if (!s.clip || s.weight <= 0.0f) continue;
        for (const AnimationTrack& track : s.clip->tracks) {
            GameObject* target = Target(root, track.path);
            if (!target) continue;
            const auto key = std::make_pair(target, track.property);
            auto [it, added] = blends.try_emplace(key);
            if (added) order.push_back(key);
            Blend& b = it->second;
            const bool heaviest = s.weight > b.heaviest;
            switch (track.property) {
                case AnimatedProperty::Sprite:
                    if (heaviest && !track.sprites.empty()) b.sprite = track.sprites[track.KeyAt(s.time)];
                    break;
                case AnimatedProperty::Active:
                    if (heaviest) b.active = track.ValueAt(s.time).x != 0.0f;
                    break;
                default:
                    // Position x of 2 at weight 1 and 5 at weight 0.5 sum to 4.5; divided by the
                    // weight 1.5 this gives 3.
                    b.sum += track.ValueAt(s.time) * s.weight;
                    b.weight += s.weight;
                    break;
            }
            // Set after the switch, because the cases above compare against the earlier value.
            if (heaviest) b.heaviest = s.weight;
        }
    }
    for (const auto& key : order) {
        const Blend& b = blends[key];
        GameObject* target = key.first;
        Transform* t = target->transform();
        switch (key.second) {
            case AnimatedProperty::Sprite:
                if (auto* renderer = target->GetComponent<SpriteRenderer>(); renderer && b.sprite)
                    renderer->sprite = b.sprite;
                break;
            case AnimatedProperty::Active:
                // SetActive is called only on a real change, not on every posed frame.
                if (target->activeSelf() != b.active) target->SetActive(b.active);
                break;
            case AnimatedProperty::Position:
                t->SetLocalPosition(b.sum / b.weight);
                break;
            case AnimatedProperty::Scale:
                t->SetLocalScale(b.sum / b.weight);
                break;
            case AnimatedProperty::RotationZ: {
                // The track knows only z, so x and y are read back and written unchanged.
                const Vector3 euler = t->localEulerAngles();
                t->SetLocalEulerAngles({euler.x, euler.y, b.sum.x / b.weight});
                break;
            }
        }
    }
}

// Gives at most one text per track: a missing child hides the question of its renderer.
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
