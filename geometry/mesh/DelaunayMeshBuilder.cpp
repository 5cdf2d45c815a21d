#include "geometry/mesh/DelaunayMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "geometry/triangulation/Point.h"
#include "geometry/triangulation/Polygon.h"
#include "geometry/triangulation/Triangle.h"
#include "geometry/triangulation/TriangulationContext.h"

namespace geometry {

namespace {

constexpr std::int32_t kUnmet = -1;

// The input's points in one run (outline, then each hole) with their library
// identifiers; kept between meshes so that small ones allocate nothing.
struct InputPoints {
    std::vector<engine::Vector2> positions;
    std::vector<std::uint32_t> ids;
    // Input point -> the input point whose texture coordinate ClosestUV
    // answers for its position, or -1 when only a scan can tell.
    std::vector<std::int32_t> uvSource;
    std::vector<std::int32_t> outputOf;                        // input point -> output vertex, or -1
    std::vector<std::pair<std::uint32_t, std::int32_t>> made;  // library-made point -> output vertex
    std::vector<std::uint32_t> order;

    // The input point of a library identifier, or -1 for a point the
    // library made.
    std::int32_t Find(std::uint32_t id) const {
        if (ids.empty()) return kUnmet;
        const std::uint32_t k = id - ids.front();
        if (k < ids.size() && ids[k] == id) return static_cast<std::int32_t>(k);
        const auto at = std::lower_bound(ids.begin(), ids.end(), id);
        return at != ids.end() && *at == id ? static_cast<std::int32_t>(at - ids.begin()) : kUnmet;
    }
};

InputPoints& Scratch() {
    static InputPoints points;
    return points;
}

// The engine's vector equality: closer than 1e-5.
bool SamePlace(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

// Library points of `list` at (x, -y); each scene position and identifier
// is recorded in `record`.
std::vector<cdt::Point> CreatePoints(const std::vector<engine::Vector2>& list, InputPoints& record) {
    std::vector<cdt::Point> points;
    points.reserve(list.size());
    for (const engine::Vector2& p : list) {
        points.emplace_back(p.x, -p.y);
        record.positions.push_back(p);
        record.ids.push_back(points.back().Id());
    }
    return points;
}

// Whether the squared float distance of two such coordinates is zero only
// when they are equal: finite, and zero or far above the range where the
// square of a difference underflows.
bool ClearOfUnderflow(float c) {
    return std::isfinite(c) && (c == 0.0f || std::fabs(c) >= 0x1p-40f);
}

// Fills `record.uvSource`: ClosestUV of an input position answers the
// coordinate of the earliest input point at exactly that position, unless
// some point takes part without a coordinate or lies where squared
// distances underflow.
void FindUVSources(const TriangulationInput& input, InputPoints& record) {
    const std::size_t n = record.positions.size();
    record.uvSource.assign(n, kUnmet);
    bool exact = input.uv.size() == input.vertices.size() && input.holesUV.size() >= input.holes.size();
    for (std::size_t h = 0; exact && h < input.holes.size(); ++h)
        exact = input.holesUV[h].size() == input.holes[h].size();
    for (const engine::Vector2& p : record.positions)
        exact = exact && ClearOfUnderflow(p.x) && ClearOfUnderflow(p.y);
    if (!exact) return;
    record.order.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) record.order[i] = i;
    const auto& at = record.positions;
    std::sort(record.order.begin(), record.order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (at[a].x != at[b].x) return at[a].x < at[b].x;
        if (at[a].y != at[b].y) return at[a].y < at[b].y;
        return a < b;
    });
    std::int32_t first = kUnmet;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t k = record.order[i];
        if (i == 0 || at[k] != at[record.order[i - 1]]) first = static_cast<std::int32_t>(k);
        record.uvSource[k] = first;
    }
}

// The texture coordinate of input point `k`, as ClosestUV answers it.
engine::Vector2 InputUV(const TriangulationInput& input, const InputPoints& record, std::int32_t k) {
    const std::int32_t source = record.uvSource[static_cast<std::size_t>(k)];
    if (source == kUnmet) return input.ClosestUV(record.positions[static_cast<std::size_t>(k)]);
    const auto s = static_cast<std::size_t>(source);
    if (s < input.uv.size()) return input.uv[s];
    std::size_t rest = s - input.vertices.size();
    for (std::size_t h = 0;; ++h) {
        if (rest < input.holesUV[h].size()) return input.holesUV[h][rest];
        rest -= input.holesUV[h].size();
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> DelaunayMeshBuilder::CreateMesh(const TriangulationInput& input) {
    const auto& outline = input.vertices;
    if (input.holes.empty() &&
        (outline.size() == 3 || (outline.size() == 4 && SamePlace(outline[3], outline[0]))))
        return CreateTriangle(input);

    InputPoints& record = Scratch();
    record.positions.clear();
    record.ids.clear();
    record.made.clear();
    cdt::Polygon polygon(CreatePoints(outline, record));
    for (const auto& hole : input.holes) polygon.AddHole(cdt::Polygon(CreatePoints(hole, record)));

    // Kept between meshes, so small pieces reuse its buffers.
    static cdt::TriangulationContext context;
    context.Prepare(polygon);
    context.Triangulate();

    // Output vertices in the order the triangles first meet them.
    FindUVSources(input, record);
    record.outputOf.assign(record.positions.size(), kUnmet);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->triangles.reserve(polygon.Triangles().size() * 3);
    mesh->vertices.reserve(record.positions.size());
    mesh->uv.reserve(record.positions.size());
    for (const cdt::Triangle& triangle : polygon.Triangles()) {
        for (const cdt::Point& point : triangle.Points()) {
            const std::int32_t k = record.Find(point.Id());
            std::int32_t* index = nullptr;
            if (k != kUnmet) {
                index = &record.outputOf[static_cast<std::size_t>(k)];
            } else {
                auto made = std::find_if(record.made.begin(), record.made.end(),
                                         [&](const auto& m) { return m.first == point.Id(); });
                if (made == record.made.end()) made = record.made.insert(made, {point.Id(), kUnmet});
                index = &made->second;
            }
            if (*index == kUnmet) {
                *index = static_cast<std::int32_t>(mesh->vertices.size());
                const engine::Vector2 v = k != kUnmet ? record.positions[static_cast<std::size_t>(k)]
                                                      : engine::Vector2(point.Xf(), -point.Yf());
                mesh->vertices.emplace_back(v.x, v.y, 0.0f);
                mesh->uv.push_back(k != kUnmet ? InputUV(input, record, k) : input.ClosestUV(v));
            }
            mesh->triangles.push_back(*index);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> DelaunayMeshBuilder::CreateTriangle(const TriangulationInput& input) {
    if (input.vertices.size() < 3) {
        engine::Log::Errorf("DelaunayMeshBuilder: a triangle needs 3 vertices, got {}",
                            input.vertices.size());
        return nullptr;
    }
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
    if (uv) mesh->uv = *uv;
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace geometry
