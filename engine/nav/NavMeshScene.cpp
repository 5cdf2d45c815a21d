// The scene's walkable geometry: the meshes of active objects that carry an
// enabled NavMeshSource, in world space, and the boxes of its obstacles.

#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/MeshFilter.h"

extern "C" {
// C linkage keeps this name unmangled. A reference to it makes a linker take this object file,
// with the registrations below, out of a static library.
int engine_nav_module = 1;
}

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSource);
ENGINE_REGISTER_COMPONENT(NavMeshObstacle);

// A field reaches the visitor only when it is listed here, under the name given.
void NavMeshObstacle::Fields(FieldVisitor& v) {
    v.Field("center", center);
    v.Field("size", size);
    v.Field("carving", carving);
}

// Makes one source for each object that qualifies. Inactive or disabled tags are passed over
// silently, while a tag without a mesh is logged, since that object was meant to be walkable.
std::vector<NavMeshBuildSource> NavMesh::CollectSources() {
    std::vector<NavMeshBuildSource> sources;
    for (Scene* scene : Runtime::Get().scenes().loadedScenes())
        for (const auto& object : scene->objects()) {
            if (object->IsDestroying()) continue;
            auto* tag = object->GetComponent<NavMeshSource>();
            if (!tag || !tag->isActiveAndEnabled()) continue;
            auto* filter = object->GetComponent<MeshFilter>();
            if (!filter || !filter->sharedMesh) {
                Log::Warningf("navigation: {} is marked walkable but has no mesh", object->name());
                continue;
            }
            NavMeshBuildSource source;
            source.area = tag->area;
            const Transform* t = object->transform();
            // Vertices keep their order and each source has its own list, so the mesh's triangle
            // indices stay valid unchanged.
            for (const Vector3& v : filter->sharedMesh->vertices)
                source.vertices.push_back(t->TransformPoint(v));
            source.triangles.assign(filter->sharedMesh->triangles.begin(),
                                    filter->sharedMesh->triangles.end());
            sources.push_back(std::move(source));
        }
    return sources;
}

// Walks the loaded scenes as CollectSources does, but skips obstacles that do not carve without a
// message.
std::vector<NavMeshBuildObstacle> NavMesh::CollectObstacles() {
    std::vector<NavMeshBuildObstacle> obstacles;
    for (Scene* scene : Runtime::Get().scenes().loadedScenes())
        for (const auto& object : scene->objects()) {
            if (object->IsDestroying()) continue;
            auto* obstacle = object->GetComponent<NavMeshObstacle>();
            if (!obstacle || !obstacle->carving || !obstacle->isActiveAndEnabled()) continue;
            const Transform* t = object->transform();
            const Vector3 scale = t->lossyScale();
            // A mirrored object has a negative scale, and a box needs positive sides: size 1.5 at
            // scale -2 gives 3. The object's rotation is not applied to the size.
            const Vector3 size{std::abs(obstacle->size.x * scale.x), std::abs(obstacle->size.y * scale.y),
                               std::abs(obstacle->size.z * scale.z)};
            obstacles.push_back({t->TransformPoint(obstacle->center), size});
        }
    return obstacles;
}

// Both lists hold world-space copies taken at this moment, so objects that move later change the
// mesh only through another build.
bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
    return Build(CollectSources(), settings, CollectObstacles());
}

}  // namespace engine
