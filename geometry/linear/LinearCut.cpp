/*
 * Turns a centre line into the four corners of a band around it, each set off diagonally from one
 * end of the line.
 */
#include "geometry/linear/LinearCut.h"

#include "geometry/Dezera2RStaticFlag.h"

namespace geometry {

namespace {
constexpr double kQuarterPi = static_cast<double>(0.7853981852531433f);
constexpr double kPi = static_cast<double>(3.1415927410125732f);
}  // namespace

LinearCut LinearCut::Create(const Pair2D& pair, float size) {
    LinearCut cut;
    cut.pair = pair;
    cut.size = size;
    return cut;
}

PointList LinearCut::GetPointsList(float multiplier) const {
    if (!pair || !pair->HasEnds()) {
        Dezera2RStaticFlag::Warning("LinearCut: no cut line to build the band from");
        return {};
    }
    const float s = size * multiplier;
    const Vector2D& a = *pair->A;
    const Vector2D& b = *pair->B;
    const double r = Vector2D::Atan2(a, b);
    auto corner = [s](const Vector2D& end, double angle) {
        Vector2DPtr p = end.Copy();
        p->Push(angle, s);
        return p;
    };
    // The corners lie 45 degrees off the line, so the band's half width is about 0.71 of s: s = 2
    // gives 1.41. The half turn mirrors b's pair.
    return {corner(a, r + kQuarterPi), corner(a, r - kQuarterPi), corner(b, (r + kQuarterPi) + kPi),
            corner(b, (r - kQuarterPi) + kPi)};
}

}  // namespace geometry
