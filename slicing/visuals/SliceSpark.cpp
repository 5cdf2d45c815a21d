/*
 * Animates one spark of a slice: Create sets it up, Advance moves it once per frame until it
 * returns false, and Draw submits it for the current frame. Sparks hold only their own motion and
 * placement; the box mesh, the material and the scratch direction are static and shared.
 */
#include "slicing/visuals/SliceSpark.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "slicing/visuals/BoxMeshBuilder.h"
#include "slicing/visuals/LineMeshBuilder.h"
#include "slicing/visuals/MaterialManager.h"

namespace slicing {

std::shared_ptr<SliceSpark> SliceSpark::Create(float rotation, const engine::Vector3& position) {
    auto spark = std::make_shared<SliceSpark>();
    spark->speed = 0.025f;
    spark->rotation = rotation;
    TransformState& t = spark->transformState;
    t.scale = engine::Vector3(static_cast<float>(engine::Random::Range(1, 5)),
                              static_cast<float>(engine::Random::Range(1, 5)), 1.0f);
    t.rotation = engine::QuaternionEuler(0.0f, 0.0f, rotation);
    t.position = position;
    return spark;
}

bool SliceSpark::Advance() {
    const float dt = engine::Time::deltaTime();
    speed *= 1.0f - 2.0f * dt;
    // The direction is shared by all sparks, so it is set from this spark's rotation, in radians,
    // just before it is read.
    direction.RotToVecItself(rotation * 0.017453292f);
    TransformState& t = transformState;
    t.position.x += speed * static_cast<float>(direction.x);
    t.position.y += speed * static_cast<float>(direction.y);
    // With a frame of 0.02 s the scale is multiplied by 0.9, so a spark starting at y scale 1 ends
    // after 29 steps and one at 4 after 42. A frame longer than 0.2 s turns the factor negative,
    // which also ends the spark.
    t.scale.x *= 1.0f - 5.0f * dt;
    t.scale.y *= 1.0f - 5.0f * dt;
    return !(t.scale.y < 0.05f);
}

void SliceSpark::Draw() const {
    const TransformState& t = transformState;
    // Applied right to left: scale, then rotate, then move, so the box turns about its own centre.
    const engine::Matrix4x4 placement = glm::translate(engine::Matrix4x4(1.0f), t.position) *
                                        glm::mat4_cast(t.rotation) *
                                        glm::scale(engine::Matrix4x4(1.0f), t.scale);
    engine::Graphics::DrawMesh(*GetMesh(), placement, GetMaterial(), 0);
}

const std::shared_ptr<engine::Mesh>& SliceSpark::GetMesh() {
    // Built once; changing size afterwards has no effect while this mesh exists.
    if (!mesh) {
        MeshPieceList pieces;
        pieces.Add(BoxMeshBuilder::CreateBox(size));
        mesh = LineMeshBuilder::Export(pieces);
    }
    return mesh;
}

engine::Material* SliceSpark::GetMaterial() {
    if (!material || !material->material) {
        material = MaterialManager::GetAdditiveCopy();
        if (material->material) material->SetTexture(engine::Resources::Load<engine::Texture>(texturePath));
    }
    return material->material.get();
}

}  // namespace slicing
