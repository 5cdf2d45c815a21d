#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshFilter);

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!ownsMesh_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownsMesh_ = true;
    }
    return sharedMesh;
}

void MeshFilter::Fields(FieldVisitor& v) {
    v.Field("mesh", sharedMesh);
}

void MeshFilter::OnCloned(const Component& source) {
    // A clone shares the mesh until it asks for its own.
    sharedMesh = static_cast<const MeshFilter&>(source).sharedMesh;
    ownsMesh_ = false;
}

}  // namespace engine
