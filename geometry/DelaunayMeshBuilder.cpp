/*
 * Turns an outline with holes into a flat mesh at z = 0. CreateMesh sends a plain triangle
 * straight to CreateTriangle; anything else goes through the cdt triangulation, whose points are
 * matched back to scene positions by their identifiers. Both ways look up a texture coordinate for
 * each vertex with the input's ClosestUV and end in the CreateMesh overload that fills the engine
 * mesh.
 */
#include "geometry/DelaunayMeshBuilder.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "geometry/triangulation/Point.h"
#include "geometry/triangulation/Polygon.h"
#include "geometry/triangulation/Triangle.h"
#include "geometry/triangulation/TriangulationContext.h"

namespace geometry {

namespace {

using Positions = std::unordered_map<std::uint32_t, engine::Vector2>;

// The engine's vector equality: closer than 1e-5.
bool SamePlace(const engine::Vector2& a, const engine::Vector2& b) {
    // Compares squared lengths, so 1e-10 stands for 1e-5 squared: a gap of 0.000005 gives 2.5e-11
    // and counts as the same place.
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

// Library points of `list` at (x, -y); each scene position is recorded
// under its point's identifier.
std::vector<cdt::Point> CreatePoints(const std::vector<engine::Vector2>& list, Positions& positions) {
    std::vector<cdt::Point> points;
    points.reserve(list.size());
    for (const engine::Vector2& p : list) {
        // The y flip made here has to be undone for every point that goes back to the scene; see
        // the vertex output in CreateMesh.
        points.emplace_back(p.x, -p.y);
        positions[points.back().Id()] = p;
    }
    return points;
}

}  // namespace

std::shared_ptr<engine::Mesh> DelaunayMeshBuilder::CreateMesh(const TriangulationInput& input) {
    const auto& outline = input.vertices;
    // A fourth vertex that repeats the first only closes the outline, so it is still one triangle.
    // With a hole the shortcut would lose the hole.
    if (input.holes.empty() &&
        (outline.size() == 3 || (outline.size() == 4 && SamePlace(outline[3], outline[0]))))
        return CreateTriangle(input);

    // Filled by CreatePoints for the outline and each hole, so one lookup serves them all.
    Positions positions;
    cdt::Polygon polygon(CreatePoints(outline, positions));
    for (const auto& hole : input.holes) polygon.AddHole(cdt::Polygon(CreatePoints(hole, positions)));

    cdt::TriangulationContext context;
    context.Prepare(polygon);
    context.Triangulate();

    // Output vertices in the order the triangles first meet them.
    std::unordered_map<std::uint32_t, std::int32_t> outputIndex;
    std::vector<engine::Vector2> vertices;
    std::vector<std::int32_t> indices;
    indices.reserve(polygon.Triangles().size() * 3);
    for (const cdt::Triangle& triangle : polygon.Triangles()) {
        for (int i = 0; i < 3; ++i) {
            const cdt::Point& point = triangle.PointAt(i);
            // The size is read before the push below, so a fresh point gets the index it is about
            // to occupy. Triangles p q r and p r s give 0 1 2 and 0 2 3, with p and r stored once.
            auto [it, fresh] =
                outputIndex.try_emplace(point.Id(), static_cast<std::int32_t>(vertices.size()));
            if (fresh) {
                const auto known = positions.find(point.Id());
                // A recorded point gets its exact scene position back; one without a record is
                // converted from library coordinates, with y flipped again.
                vertices.push_back(known != positions.end() ? known->second
                                                            : engine::Vector2(point.Xf(), -point.Yf()));
            }
            indices.push_back(it->second);
        }
    }

    std::vector<engine::Vector2> uv;
    uv.reserve(vertices.size());
    for (const engine::Vector2& v : vertices) uv.push_back(input.ClosestUV(v));
    return CreateMesh(vertices, indices, &uv);
}

std::shared_ptr<engine::Mesh> DelaunayMeshBuilder::CreateTriangle(const TriangulationInput& input) {
    // CreateMesh comes here with 3 or 4 vertices only; the check covers shorter input, which
    // yields null.
    if (input.vertices.size() < 3) {
        engine::Log::Errorf("DelaunayMeshBuilder: a triangle needs 3 vertices, got {}",
                            input.vertices.size());
        return nullptr;
    }
    // Takes the first three, which leaves out a repeated closing vertex; the indices 0, 1, 2 keep
    // the input's winding.
    const std::vector<engine::Vector2> vertices(input.vertices.begin(), input.vertices.begin() + 3);
    std::vector<engine::Vector2> uv;
    for (const engine::Vector2& v : vertices) uv.push_back(input.ClosestUV(v));
    return CreateMesh(vertices, {0, 1, 2}, &uv);
}

std::shared_ptr<engine::Mesh> DelaunayMeshBuilder::CreateMesh(const std::vector<engine::Vector2>& vertices,
                                                              const std::vector<std::int32_t>& indices,
                                                              const std::vector<engine::Vector2>* uv) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.reserve(vertices.size());
    for (const engine::Vector2& v : vertices) mesh->vertices.emplace_back(v.x, v.y, 0.0f);
    mesh->triangles = indices;
    // A null uv leaves the mesh without texture coordinates from here.
    if (uv) mesh->uv = *uv;
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace geometry
