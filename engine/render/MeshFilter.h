#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own copy, made on first use (the engine's `mesh`).
    const std::shared_ptr<Mesh>& mesh();
    void SetMesh(std::shared_ptr<Mesh> m) {
        sharedMesh = std::move(m);
        ownsMesh_ = true;
    }
    void Fields(FieldVisitor& v) override;
    void OnCloned(const Component& source) override;

private:
    bool ownsMesh_ = false;
};

}  // namespace engine
