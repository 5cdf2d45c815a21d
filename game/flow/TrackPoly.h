#pragma once
// The grinder's track: a piece that lands on it leaves play (not scored)
// and rides to the track's end. A piece only grazing it, its centre of
// mass beyond the track's ends (tipping into the grinder's funnel), stays
// in play until it rests over the track.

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
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    float speed = 10.0f;
    std::vector<engine::Handle<engine::Rigidbody2D>> rigList;

private:
    void Take(const engine::Collision2D& collision);
    // Whether the body's centre of mass lies between the track's ends.
    bool Over(const engine::Rigidbody2D& body) const;

    static inline engine::Handle<TrackPoly> instance_;
};

}  // namespace game
