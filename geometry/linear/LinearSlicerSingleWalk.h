#pragma once
// The straight slice of the common cut, one segment through one polygon
// from outside to outside, in a single walk of each ring: the walk takes
// the ring's orientation and bounds and the side of the segment's line each
// vertex lies on. Where the line crosses the ring is then known edge by
// edge, and where a point of the line lies (in the material, in a hole) is
// told by the crossings beyond it, without a point-in-polygon walk. It
// makes the plain cut and the cut through a polygon's only hole itself;
// other cuts (several parts, parts ending in holes among several) it hands
// to the general path as located parts; when it cannot be sure of giving
// exactly what the general path gives, it declines and the general path
// runs from the start.

#include <span>
#include <vector>

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class LinearSlicerSingleWalk {
public:
    // A list that keeps its first N items in place and only then allocates.
    template <class T, size_t N>
    class SmallList {
    public:
        void push_back(const T& item) {
            if (size_ < N) {
                inline_[size_++] = item;
                return;
            }
            if (heap_.empty()) heap_.assign(inline_, inline_ + N);
            heap_.push_back(item);
            ++size_;
        }
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        T* begin() { return heap_.empty() ? inline_ : heap_.data(); }
        T* end() { return begin() + size_; }
        const T* begin() const { return heap_.empty() ? inline_ : heap_.data(); }
        const T* end() const { return begin() + size_; }
        T& operator[](size_t i) { return begin()[i]; }
        const T& operator[](size_t i) const { return begin()[i]; }
        T& back() { return begin()[size_ - 1]; }

    private:
        T inline_[N];
        size_t size_ = 0;
        std::vector<T> heap_;
    };

    // An edge whose ends lie on opposite sides of the line.
    struct Straddle {
        size_t edge;    // edge i runs from p[i - 1] to p[i], edge 0 from the last point
        double before;  // the ring's signed sum over the edges before it, in walk order
        double term;    // its own term of the signed sum
    };
    // One walk of a ring against the line through the slice.
    struct RingScan {
        double sum = 0.0;     // the signed sum Normalize tests
        double absSum = 0.0;  // at least the sum of its terms' magnitudes
        double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
        double nearest = 0.0;  // the least |side| of a vertex (the line's cross product)
        bool reversed = false;
        SmallList<Straddle, 8> straddles;  // in walk order
    };

    // A kept part of the slice: its two crossings, the part lengthened, and
    // where the lengthened ends lie (in the material; the first hole
    // holding them, or -1).
    struct Part {
        Vector2DPtr a, b;
        Vector2D longA{0, 0}, longB{0, 0};
        bool endInMaterial[2] = {false, false};
        int endHole[2] = {-1, -1};
    };

    static RingScan Scan(const PointList& ring, const Vector2D& a, const Vector2D& b);
    // Puts the ring into clockwise order as Normalize does, from the sum the
    // scan took, and renumbers the scan's edges to match.
    static void Normalize(PointList& ring, RingScan& scan);

    // The cut of the normalised `polygon`, whose outline and holes (no
    // islands) were scanned; `bound` is at least |x| + |y| of every point.
    // Null when only the general path can give the result; `parts` then
    // holds the kept parts in order from A, located, when the walk can be
    // sure of them, else nothing.
    static Slice2DPtr Slice(const Polygon2DPtr& polygon, const Pair2D& slice, const RingScan& outline,
                            std::span<const RingScan> holes, double bound, std::vector<Part>& parts);

    // A part lengthened by `LinearSlicer::precision` past both ends.
    static void Lengthen(const Vector2D& a, const Vector2D& b, Vector2D& longA, Vector2D& longB);
};

}  // namespace geometry
