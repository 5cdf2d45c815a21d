// The JSON form of animation clips (see AnimationClip.h).

#include <optional>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A missing property arrives here as null and ends as nullopt, like an unknown name. Names must
// match exactly, including case.
std::optional<AnimatedProperty> PropertyOf(const nlohmann::json& j) {
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"sprite", AnimatedProperty::Sprite},       {"position", AnimatedProperty::Position},
        {"rotationZ", AnimatedProperty::RotationZ}, {"scale", AnimatedProperty::Scale},
        {"active", AnimatedProperty::Active},
    };
    if (j.is_string())
        for (const auto& [name, property] : names)
            if (j.get<std::string>() == name) return property;
    return std::nullopt;
}

// Reads one key's value into the track; the reason when it does not fit.
std::optional<std::string> ReadValue(const nlohmann::json& j, AnimationTrack& track) {
    // The track's property must be set before the first key is read, since it decides both the
    // form expected and the list filled.
    switch (track.property) {
        case AnimatedProperty::Sprite: {
            std::string path;
            if (!json_values::Read(j, path)) return "a sprite key's value must be a sprite path";
            // Sprites are loaded while parsing, so a missing one refuses the whole clip here
            // instead of leaving a gap during play.
            auto sprite = Resources::Load<Sprite>(path);
            if (!sprite) return fmt::format("no sprite at \"{}\"", path);
            track.sprites.push_back(std::move(sprite));
            return std::nullopt;
        }
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale: {
            Vector3 v;
            if (!json_values::Read(j, v)) return "a position or scale key's value must be [x, y, z]";
            track.values.push_back(v);
            return std::nullopt;
        }
        case AnimatedProperty::RotationZ: {
            float degrees = 0;
            if (!json_values::Read(j, degrees) || !std::isfinite(degrees))
                return "a rotationZ key's value must be a number of degrees";
            // Single numbers are kept in x, so rotation shares ValueAt and the weighted sum with
            // position and scale.
            track.values.emplace_back(degrees, 0.0f, 0.0f);
            return std::nullopt;
        }
        case AnimatedProperty::Active: {
            bool on = false;
            if (!json_values::Read(j, on)) return "an active key's value must be true or false";
            // The flag is stored as 1 or 0 in x; SampleBlend reads anything other than 0 as
            // active.
            track.values.emplace_back(on ? 1.0f : 0.0f, 0.0f, 0.0f);
            return std::nullopt;
        }
    }
    // Reached only by a property value outside the enum, as each case above returns.
    return "unknown property";
}

// Returns nullopt on success, else the reason. After a failure the track may be partly filled and
// must be thrown away, as FromJson does.
std::optional<std::string> ReadTrack(const nlohmann::json& j, AnimationTrack& track) {
    if (!j.is_object()) return "a track must be an object";
    // The path may be left out; it then stays empty and the track works on the animated object
    // itself.
    if (j.contains("path") && !json_values::Read(j["path"], track.path)) return "\"path\" must be a text";
    const std::optional<AnimatedProperty> property = PropertyOf(j.value("property", nlohmann::json()));
    if (!property) return "\"property\" must be sprite, position, rotationZ, scale or active";
    track.property = *property;
    const nlohmann::json keys = j.value("keys", nlohmann::json());
    // At least one key is required because FromJson takes times.back() of each track it accepts.
    if (!keys.is_array() || keys.empty()) return "\"keys\" must be a list of at least one key";
    for (const nlohmann::json& key : keys) {
        float time = 0;
        if (!key.is_object() || !json_values::Read(key.value("time", nlohmann::json()), time) ||
            !std::isfinite(time) || time < 0.0f)
            return "every key needs a \"time\" of zero or more";
        // Equal times are refused as well: 0, 0.1, 0.1 fails at the third key. ValueAt divides by
        // the gap between neighbouring keys, which must not be 0.
        if (!track.times.empty() && time <= track.times.back()) return "key times must rise";
        if (!key.contains("value")) return "every key needs a \"value\"";
        if (auto bad = ReadValue(key["value"], track)) return bad;
        // Added only after the value was read, so times and the value or sprite list keep the same
        // length and one index fits both.
        track.times.push_back(time);
    }
    return std::nullopt;
}

}  // namespace

// The first broken rule ends the reading, and no partly read clip is returned. An empty track list
// is accepted and gives a clip of length 0 unless the file sets one.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& source) {
    // Every refusal goes through here, so each one logs a single line with the source and returns
    // null.
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationClip> {
        Log::Errorf("animation clip {}: {}", source, why);
        return nullptr;
    };
    if (!j.is_object() || !j.contains("tracks") || !j["tracks"].is_array())
        return fail("must be an object with a list of \"tracks\"");
    auto clip = std::make_shared<AnimationClip>();
    for (std::size_t i = 0; i < j["tracks"].size(); ++i) {
        AnimationTrack track;
        if (auto bad = ReadTrack(j["tracks"][i], track)) return fail(fmt::format("track {}: {}", i, *bad));
        // The length grows to the latest last key: tracks ending at 0.3 and 0.5 give 0.5.
        clip->length = std::max(clip->length, track.times.back());
        clip->tracks.push_back(std::move(track));
    }
    if (j.contains("length")) {
        float length = 0;
        if (!json_values::Read(j["length"], length) || !std::isfinite(length) || length < 0.0f)
            return fail("\"length\" must be a number of seconds, zero or more");
        // A length in the file replaces the one found from the keys and may differ from it. A
        // longer one holds the last values until the end; with a shorter one SampleAnimation's
        // clamp never gets to the later keys.
        clip->length = length;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    const std::string file = Resources::ResolveFile(path, {".anim.json"});
    if (file.empty()) {
        Log::Errorf("animation clip: no file for \"{}\"", path);
        return nullptr;
    }
    nlohmann::json j;
    if (!ReadJsonFile(file, j)) {
        Log::Errorf("animation clip {}: not valid JSON", file);
        return nullptr;
    }
    // The resolved file name is passed as the source, so messages about the content name the file
    // that was read and not the path asked for.
    return FromJson(j, file);
}

}  // namespace engine
