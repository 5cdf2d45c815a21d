/*
 * Builds flat line geometry as plain triangles. CreateLine makes one piece of eighteen vertices
 * per segment, CreatePolygon gathers such pieces for an outline and its holes, and Export joins a
 * list of pieces into one mesh for Draw. The points used on the way live in a scratch block in the
 * slicing state, so calls that share that state must not overlap.
 */
#include "slicing/visuals/LineMeshBuilder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/SlicingState.h"

namespace slicing {

using geometry::Vector2D;

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666666f;

LineMeshScratch& scratch() {
    return State().lineMesh;
}

// Moves `p` by `d` at angle `phi`, each axis divided by the display scale.
void PushScaled(Vector2D& p, float phi, double d, double sx, double sy) {
    // The division cancels a scale applied later at drawing: with d 1 and a scale of 2 the point
    // moves 0.5 here and appears 1 away.
    p.Inc(std::cos(phi) * d / sx, std::sin(phi) * d / sy);
}

// A scale axis of 0 would give infinite offsets: that axis is not divided.
double SafeAxis(float s, bool& warned) {
    if (s != 0.0f && std::isfinite(s)) return s;
    // The flag is shared by both axes of a line, so two bad axes log one error.
    if (!warned)
        engine::Log::Error("Line mesh: transform scale has a zero or invalid axis; its width is not scaled");
    warned = true;
    return 1.0;
}

void Put(MeshArrays& m, int i, const Vector2D& p, float z, float u, float v) {
    m.vertices[i] = p.ToVector3(z);
    m.uv[i] = engine::Vector2(u, v);
}

// Lines over consecutive points: closed starts with (last, first).
void AddLines(MeshPieceList& list, const geometry::PointList& points, const engine::Vector3& scale,
              float width, float z, bool connected) {
    const std::size_t n = points.size();
    if (n == 0) return;
    // Borrowed from the scratch block to avoid a new pair per segment. CreateLine works on other
    // scratch members, so it does not overwrite this pair.
    geometry::Pair2D& pair = scratch().pair;
    // Closing two points gives two pieces over the same segment, and a single point gives a piece
    // from the point to itself.
    if (connected) {
        pair.A = points[n - 1];
        pair.B = points[0];
        list.Add(LineMeshBuilder::CreateLine(pair, scale, width, z));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        pair.A = points[i];
        pair.B = points[i + 1];
        list.Add(LineMeshBuilder::CreateLine(pair, scale, width, z));
    }
    // Drops the shared pointers, or the scratch block would keep the last points alive.
    pair.A.reset();
    pair.B.reset();
}

void AddPolygon(MeshPieceList& list, const geometry::Polygon2D& polygon, const engine::Vector3& scale,
                float width, float z, bool connected) {
    // Without outer points the holes are still drawn. Only the holes' own points are used, not
    // holes nested in them.
    if (polygon.points) AddLines(list, *polygon.points, scale, width, z, connected);
    if (!polygon.holes) return;
    for (const auto& hole : *polygon.holes)
        if (hole && hole->points) AddLines(list, *hole->points, scale, width, z, connected);
}

}  // namespace

// The piece is three quads of two triangles: the body and a cap past each end. For a (10,0), b
// (0,0), lineWidth 6 and scale 1, d is 1, the body runs from x 0 to 10 with y from -1 to 1, and
// the caps reach x 11 and -1. A pair lacking an end logs an error and returns the piece unfilled,
// still with its eighteen entries.
MeshArrays LineMeshBuilder::CreateLine(const geometry::Pair2D& pair, const engine::Vector3& transformScale,
                                       float lineWidth, float z) {
    MeshArrays m(18);
    if (!pair.HasEnds()) {
        engine::Log::Error("Line mesh: segment without both ends");
        return m;
    }
    const Vector2D& a = *pair.A;
    const Vector2D& b = *pair.B;
    bool warned = false;
    const double sx = SafeAxis(transformScale.x, warned);
    const double sy = SafeAxis(transformScale.y, warned);
    // The angle points from b to a, so the cap beyond A is pushed along theta and the one beyond B
    // along theta minus pi.
    const float theta = static_cast<float>(std::atan2(a.y - b.y, a.x - b.x));
    // Half the drawn width and also the length of each cap, so the visible line is a third of
    // lineWidth across.
    const double d = lineWidth / 6.0f;
    const float left = theta + kHalfPi;
    const float right = theta - kHalfPi;

    LineMeshScratch& s = scratch();
    s.aLeft.Set(a);
    PushScaled(s.aLeft, left, d, sx, sy);
    s.aRight.Set(a);
    PushScaled(s.aRight, right, d, sx, sy);
    s.bLeft.Set(b);
    PushScaled(s.bLeft, left, d, sx, sy);
    s.bRight.Set(b);
    PushScaled(s.bRight, right, d, sx, sy);

    // Body.
    Put(m, 0, s.bLeft, z, kThird, 1.0f);
    // The body takes the middle third of the texture, from u 1/3 to 2/3, stretched over the whole
    // segment.
    Put(m, 1, s.aLeft, z, kTwoThirds, 1.0f);
    Put(m, 2, s.aRight, z, kTwoThirds, 0.0f);
    Put(m, 3, s.aRight, z, kTwoThirds, 0.0f);
    Put(m, 4, s.bRight, z, kThird, 0.0f);
    Put(m, 5, s.bLeft, z, kThird, 1.0f);

    // Cap beyond A.
    s.capLeft.Set(s.aLeft);
    // The two cap points serve both ends: Put has copied their values into the piece before the
    // cap beyond B overwrites them.
    PushScaled(s.capLeft, theta, d, sx, sy);
    s.capRight.Set(s.aRight);
    PushScaled(s.capRight, theta, d, sx, sy);
    // Both caps use the first third of the texture, with u 0 at the outer edge and 1/3 where they
    // meet the body.
    Put(m, 6, s.aLeft, z, kThird, 1.0f);
    Put(m, 7, s.capLeft, z, 0.0f, 1.0f);
    Put(m, 8, s.capRight, z, 0.0f, 0.0f);
    Put(m, 9, s.capRight, z, 0.0f, 0.0f);
    Put(m, 10, s.aRight, z, kThird, 0.0f);
    Put(m, 11, s.aLeft, z, kThird, 1.0f);

    // Cap beyond B.
    s.capLeft.Set(s.bLeft);
    PushScaled(s.capLeft, theta - kPi, d, sx, sy);
    s.capRight.Set(s.bRight);
    PushScaled(s.capRight, theta - kPi, d, sx, sy);
    Put(m, 12, s.capLeft, z, 0.0f, 1.0f);
    Put(m, 13, s.bLeft, z, kThird, 1.0f);
    Put(m, 14, s.bRight, z, kThird, 0.0f);
    Put(m, 15, s.bRight, z, kThird, 0.0f);
    Put(m, 16, s.capRight, z, 0.0f, 0.0f);
    Put(m, 17, s.capLeft, z, 0.0f, 1.0f);
    return m;
}

// The polygon's points are used unchanged; the local scale only corrects the line width.
// lineOffset becomes the z of the vertices.
std::shared_ptr<engine::Mesh> LineMeshBuilder::CreatePolygon(const engine::Transform& transform,
                                                             const geometry::Polygon2D& polygon,
                                                             float lineOffset, float lineWidth,
                                                             bool connectedLine) {
    MeshPieceList list;
    AddPolygon(list, polygon, transform.localScale(), lineWidth, lineOffset, connectedLine);
    return Export(list);
}

// Vertices are not shared between triangles, so each index equals its position: two lines give 36
// vertices and indices 0 to 35. An empty list gives an empty mesh, not null. verticesCount only
// sizes the reservation.
std::shared_ptr<engine::Mesh> LineMeshBuilder::Export(const MeshPieceList& trianglesList) {
    auto mesh = std::make_shared<engine::Mesh>();
    const auto count = static_cast<std::size_t>(trianglesList.verticesCount);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    vertices.reserve(count);
    uv.reserve(count);
    for (const MeshArrays& piece : trianglesList.pieces) {
        vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
        uv.insert(uv.end(), piece.uv.begin(), piece.uv.end());
    }
    std::vector<std::int32_t> triangles(vertices.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<std::int32_t>(i);
    // Moved only now, because the index list above takes its length from the vertices.
    mesh->vertices = std::move(vertices);
    mesh->uv = std::move(uv);
    mesh->triangles = std::move(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

void LineMeshBuilder::Draw(const engine::Mesh& mesh, const engine::Material* material) {
    // The identity matrix leaves the vertices where they are, so they must already be in world
    // space.
    engine::Graphics::DrawMesh(mesh, engine::Matrix4x4(1.0f), material, 0);
}

void LineMeshBuilder::Draw(const engine::Mesh& mesh, const engine::Transform& transform,
                           const engine::Material* material) {
    // Applied from right to left: scale, then rotation, then translation. Another order would skew
    // or displace the mesh.
    const engine::Matrix4x4 placement = glm::translate(engine::Matrix4x4(1.0f), transform.position()) *
                                        glm::mat4_cast(transform.rotation()) *
                                        glm::scale(engine::Matrix4x4(1.0f), transform.lossyScale());
    engine::Graphics::DrawMesh(mesh, placement, material, 0);
}

}  // namespace slicing
