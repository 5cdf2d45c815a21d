#pragma once
// An animation clip: keyed tracks over a length in seconds, each on the
// animated object itself or on a child named by a path ("Lid", "Body/Lid").
// Kinds: sprite frames (the object's SpriteRenderer sprite, held from key
// to key), local position and scale (linear between keys), local rotation
// about z in degrees (linear) and the active flag (held). Before the first
// key a track holds its first value, after the last its last.
//
// Clip files are assets/<path>.anim.json, loaded through Resources:
//   { "length": 0.3,                          // optional: the last key's time
//     "tracks": [
//       { "path": "Lid", "property": "sprite",
//         "keys": [ {"time": 0, "value": "textures/trashBox/lid0"}, ... ] },
//       { "property": "position",  "keys": [ {"time": 0, "value": [0, 0, 0]} ] },
//       { "property": "rotationZ", "keys": [ {"time": 0, "value": 15} ] },
//       { "property": "scale",     "keys": [ {"time": 0, "value": [1, 1, 1]} ] },
//       { "property": "active",    "keys": [ {"time": 0, "value": true} ] } ] }
// Key times rise strictly from zero or more. A file that breaks any rule
// loads nothing and says why in the log.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Sprite;

enum class AnimatedProperty { Sprite, Position, RotationZ, Scale, Active };

struct AnimationTrack {
    std::string path;  // child path from the animated object; empty: the object itself
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<float> times;                      // rising
    std::vector<Vector3> values;                   // Position, Scale; RotationZ and Active in x
    std::vector<std::shared_ptr<Sprite>> sprites;  // Sprite

    // The key in force at `time`: the last one at or before it (0 before the first).
    std::size_t KeyAt(float time) const;
    // The value at `time`: linear between keys for position, scale and
    // rotation, held for the active flag.
    Vector3 ValueAt(float time) const;
};

class AnimationClip;

// One clip's share of a pose: the clip at a time on it, with a weight.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0.0f;
    float weight = 1.0f;
};

class AnimationClip : public Asset {
public:
    static constexpr const char* kAssetType = "AnimationClip";

    float length = 0;  // seconds
    std::vector<AnimationTrack> tracks;

    // A clip from its JSON form; null and an error line naming `source` when
    // the form is broken.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& source);
    // Loads assets/<path>.anim.json (Resources::Load<AnimationClip> caches it).
    static std::shared_ptr<AnimationClip> Load(const std::string& path);

    // Poses `root` and the children the tracks name as the clip stands at
    // `time` (clamped to the clip). Tracks whose object or sprite renderer
    // is missing are skipped: see MissingTargets.
    void SampleAnimation(GameObject& root, float time) const;
    // Poses `root` as the weighted blend of the samples: positions, scales
    // and z rotations are weighted means over the samples that animate
    // them; sprites and active flags come from the heaviest such sample
    // (the first of equal weights). Samples of no weight are passed over.
    static void SampleBlend(GameObject& root, std::span<const ClipSample> samples);
    // What the tracks need and `root` lacks, one text each (empty when all is there).
    std::vector<std::string> MissingTargets(const GameObject& root) const;
};

}  // namespace engine
