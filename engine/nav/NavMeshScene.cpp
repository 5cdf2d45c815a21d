// The scene's walkable geometry: the meshes of active objects that carry an
// enabled NavMeshSource, in world space.

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/MeshFilter.h"

extern "C" {
int engine_nav_module = 1;
}

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSource);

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
            for (const Vector3& v : filter->sharedMesh->vertices)
                source.vertices.push_back(t->TransformPoint(v));
            source.triangles.assign(filter->sharedMesh->triangles.begin(),
                                    filter->sharedMesh->triangles.end());
            sources.push_back(std::move(source));
        }
    return sources;
}

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
    return Build(CollectSources(), settings);
}

}  // namespace engine
