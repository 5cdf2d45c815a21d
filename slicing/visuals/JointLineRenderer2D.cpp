/*
 * Start collects the object's joints once; Update then works out two world points for each live
 * joint and passes them to Draw. Draw builds a mesh per line, keeps it in the frame list and draws
 * it with the material chosen by LineLook.
 */
#include "slicing/visuals/JointLineRenderer2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "slicing/visuals/LineLook.h"
#include "slicing/visuals/LineMeshBuilder.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(JointLineRenderer2D);

namespace {

// Takes the local point at z 0 and drops the resulting z; Draw sets the depth of the line instead.
engine::Vector2 World(const engine::Transform& t, const engine::Vector2& local) {
    const engine::Vector3 p = t.TransformPoint(engine::Vector3(local, 0.0f));
    return {p.x, p.y};
}

}  // namespace

void JointLineRenderer2D::Fields(engine::FieldVisitor& v) {
    v.Field("customColor", customColor);
    v.Field("color", color);
    v.Field("lineWidth", lineWidth);
}

void JointLineRenderer2D::Start() {
    // Joints added to the object after this call are not in the list and get no line.
    joints = Joint2DRef::GetJoints(*gameObject());
}

void JointLineRenderer2D::Update() {
    for (const Joint2DRef& ref : joints) {
        engine::GameObject* object = ref.jointObject.get();
        engine::AnchoredJoint2D* joint = ref.anchoredJoint.get();
        // The handles come up empty once the object or joint is destroyed, and a disabled joint is
        // passed over too.
        if (!object || !joint || !joint->isActiveAndEnabled()) continue;
        const engine::Vector2 start = World(*object->transform(), joint->anchor());
        engine::Vector2 end(0.0f);
        if (engine::Rigidbody2D* body = joint->connectedBody()) {
            const engine::Transform& t = *body->transform();
            // A hinge line ends at the connected body's own origin, other types at the connected
            // anchor.
            end = World(
                t, ref.type == Joint2DRef::Type::Hinge ? engine::Vector2(0.0f) : joint->connectedAnchor());
        }
        Draw(geometry::Pair2D(start, end));
    }
}

void JointLineRenderer2D::Draw(const geometry::Pair2D& pair) {
    MeshPieceList pieces;
    // The points are already in world space, hence a scale of 1. An object at z 0 gets its line at
    // z -0.001.
    pieces.Add(LineMeshBuilder::CreateLine(pair, engine::Vector3(1.0f), lineWidth,
                                           transform()->position().z + lineOffset));
    auto line = LineMeshBuilder::Export(pieces);
    mesh.Add(line);
    const MaterialWrapper& look = LineLook::Pick(customColor, color, material, staticMaterial);
    LineMeshBuilder::Draw(*line, look.material.get());
}

MaterialWrapper& JointLineRenderer2D::GetMaterial() {
    return LineLook::Own(material);
}

MaterialWrapper& JointLineRenderer2D::GetStaticMaterial() {
    return LineLook::Shared(staticMaterial);
}

}  // namespace slicing
