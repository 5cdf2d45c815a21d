#pragma once
// The grinder's track: a piece touching it leaves play (not scored) and
// rides to the track's end.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace game {

class TrackPoly : public engine::Component {
    ENGINE_COMPONENT(TrackPoly)
public:
    static TrackPoly* I() { return instance_.get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    float speed = 10.0f;
    std::vector<engine::Handle<engine::Rigidbody2D>> rigList;

private:
    static inline engine::Handle<TrackPoly> instance_;
};

}  // namespace game
