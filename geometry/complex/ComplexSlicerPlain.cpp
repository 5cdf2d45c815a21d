/*
 * Walks the outline once and deals its points out to two pieces, changing piece where the stretch
 * crosses an edge and giving both pieces the cut line. The holes are handed out last, when both
 * rings are complete.
 */
#include "geometry/complex/ComplexSlicerPlain.h"

#include "geometry/shapes/Math2D.h"
#include "geometry/slice/HoleAssignment.h"

namespace geometry {

Slice2DPtr ComplexSlicerPlain::Slice(const Polygon2D& polygon, const PointList& stretch,
                                     ComplexCollision& collision, PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    const PointList& outline = *polygon.points;
    if (outline.empty()) return result;
    auto first = std::make_shared<Polygon2D>();
    auto second = std::make_shared<Polygon2D>();
    Polygon2D* current = first.get();
    auto cutLine = std::make_shared<PointList>(collision.GetPointsInsidePlus());

    // Starting from the last point makes the closing edge the first one tested.
    Vector2DPtr prev = outline.back();
    for (const Vector2DPtr& p : outline) {
        const PointList crossings = Math2D::GetListLineIntersectSlice(Pair2D(prev, p), stretch);
        if (crossings.size() == 1) {
            // Square (0,0), (4,0), (4,4), (0,4) cut at x = 2: the first piece gets (0,0), (2,0),
            // (2,4), (0,4), the second (4,0), (4,4), (2,4), (2,0).
            collision.StartNear(*crossings[0]);
            current->AddPoints(collision.GetPointsInsidePlus());
            current = current == first.get() ? second.get() : first.get();
        } else if (crossings.size() == 2) {
            // In and out through this edge: the bay goes to the second piece.
            const bool secondNearer =
                Vector2D::Distance(*crossings[1], *prev) < Vector2D::Distance(*crossings[0], *prev);
            collision.StartNear(*crossings[secondNearer ? 1 : 0]);
            const PointList line = collision.GetPointsInsidePlus();
            current->AddPoints(line);
            // The line alone is the bay's ring, since no outline point lies between the two
            // crossings.
            second->AddPoints(line);
            current = first.get();
        }
        current->AddPoint(p);
        prev = p;
    }

    result->AddPolygon(first);
    result->AddPolygon(second);
    AssignHoles(facts, result->GetPolygons(), *polygon.holes);
    result->AddSlice(cutLine);
    return result;
}

}  // namespace geometry
