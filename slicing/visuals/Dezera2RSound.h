#pragma once
// Plays a clip whenever the sliceable object beside it has been sliced; all
// slice sounds of the scene start at most once per 15 ms of real time.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "geometry/TimerHelper.h"
#include "geometry/slice/Slice2D.h"

namespace engine {
class AudioClip;
}

namespace slicing {

class Dezera2RSound : public engine::Component {
    ENGINE_COMPONENT(Dezera2RSound)
public:
    static constexpr float kMinIntervalMs = 15.0f;
    static inline std::string soundNamePrefix = "Slice Sound (";
    static inline std::string soundNameSuffix = ")";
    // Shared by every slice sound; made by the first one that starts.
    static inline std::optional<geometry::TimerHelper> timer;

    std::shared_ptr<engine::AudioClip> clip;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnSliceResult(geometry::Slice2D& result);
};

}  // namespace slicing
