#pragma once
// A walkable platform for the platform path finder: the object's world
// position and its 2D box collider's size (offset and scale not applied)
// give the platform's end points and the area above it; the authored jumps
// leave from it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "framework/tools/paths/JumpPoint.h"

namespace Corvane {

class NavRect : public engine::Component {
    ENGINE_COMPONENT(NavRect)
public:
    int id = -1;                                // the platform's index once the graph is loaded
    engine::Handle<engine::BoxCollider2D> box;  // the object's own box when empty
    // The object's navigation-mesh obstacle when empty; nothing else reads it.
    engine::Handle<engine::NavMeshObstacle> meshObstacle;
    // Editor drawing settings; the path finder does not read them.
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};
    engine::Vector3 drawJumpIcon{0.3f, 0.3f, 0.3f};
    engine::Vector3 drawPositionIcon{0.1f, 0.1f, 0.1f};
    std::vector<JumpPoint> borderUponPoint;  // the jumps that start here, as authored

    // Left end point: (x - w/2, y + h).
    engine::Vector3 StartPosition() const;
    // Right end point: (x + w/2, y + h).
    engine::Vector3 EndPosition() const;
    // Bottom of the platform's area: (x, y - h/2).
    engine::Vector3 StartHeightPosition() const;
    // Top of the platform's area, one box height above the box: (x, y + 1.5 h).
    engine::Vector3 EndHeightPosition() const;
    // Copies of the authored jumps that have a target, in world positions.
    std::vector<JumpPoint> BorderUponPoint() const;
    NavRect* GetNavRect() { return this; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    // World (x, y) of the object and the box's size; zero size without a box.
    engine::Vector2 Origin() const;
    engine::Vector2 Size() const;
};

}  // namespace Corvane
