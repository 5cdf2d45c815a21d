/*
 * Computes the signs of the orientation and in-circle determinants exactly, for inputs whose
 * rounded determinant is too close to zero to decide. Coordinate differences become two-term
 * expansions, products and sums of these build up the determinant, and its sign is read off the
 * last component. Storage is on the stack, with capacities fixed at compile time from the operand
 * sizes.
 */
#include "geometry/triangulation/Predicates.h"

#include <array>

namespace geometry::cdt::detail {
namespace {

// A floating-point expansion: a sum of non-overlapping doubles stored in
// order of increasing magnitude, zeros left out. Its sign is the sign of
// its largest component.
template <int N>
struct Expansion {
    // Left uninitialised; only the first n entries hold values.
    std::array<double, N> c;
    int n = 0;

    void Push(double v) {
        if (v != 0.0) c[n++] = v;
    }
    int Sign() const { return n == 0 ? 0 : (c[n - 1] > 0.0 ? 1 : -1); }
};

// s + err == a + b exactly.
inline void TwoSum(double a, double b, double& s, double& err) {
    // With a = 1 and b = 2^-60, s rounds to 1, bVirtual is 0 and err recovers 2^-60. This needs
    // strict IEEE evaluation: a compiler free to reassociate would reduce err to zero.
    s = a + b;
    const double bVirtual = s - a;
    const double aVirtual = s - bVirtual;
    err = (a - aVirtual) + (b - bVirtual);
}

// p + err == a * b exactly.
inline void TwoProduct(double a, double b, double& p, double& err) {
    p = a * b;
    // fma rounds once, after the subtraction, so it yields the rounding error of p, barring
    // overflow and underflow.
    err = std::fma(a, b, -p);
}

inline Expansion<2> Difference(double a, double b) {
    Expansion<2> e;
    double s, err;
    TwoSum(a, -b, s, err);
    // The error goes in first because components are stored smallest first.
    e.Push(err);
    e.Push(s);
    return e;
}

// e += b, in place.
template <int N>
void Grow(Expansion<N>& e, double b) {
    // q carries the running sum upwards while the rounding errors stay behind. Writing in place
    // works because k never passes i, so a slot is overwritten only after it was read. The result
    // can be one component longer than before.
    double q = b;
    int k = 0;
    for (int i = 0; i < e.n; ++i) {
        double s, h;
        TwoSum(q, e.c[i], s, h);
        if (h != 0.0) e.c[k++] = h;
        q = s;
    }
    if (q != 0.0) e.c[k++] = q;
    e.n = k;
}

template <int N, int M>
void Add(Expansion<N>& sum, const Expansion<M>& f, double sign = 1.0) {
    for (int j = 0; j < f.n; ++j) Grow(sum, sign * f.c[j]);
}

template <int M>
Expansion<2 * M> Scale(const Expansion<M>& e, double b) {
    Expansion<2 * M> h;
    // Each component of e yields at most two of h, hence the capacity 2 * M; a zero factor gives
    // the empty expansion, whose sign is 0.
    if (e.n == 0 || b == 0.0) return h;
    double q, low;
    TwoProduct(e.c[0], b, q, low);
    h.Push(low);
    for (int i = 1; i < e.n; ++i) {
        double high, productLow, s, part;
        TwoProduct(e.c[i], b, high, productLow);
        TwoSum(q, productLow, s, part);
        h.Push(part);
        TwoSum(high, s, q, part);
        h.Push(part);
    }
    h.Push(q);
    return h;
}

template <int M, int K>
Expansion<2 * M * K> Product(const Expansion<M>& e, const Expansion<K>& f) {
    Expansion<2 * M * K> result;
    for (int j = 0; j < f.n; ++j) Add(result, Scale(e, f.c[j]));
    return result;
}

// a * d - b * c
template <int M>
Expansion<4 * M * M> CrossDifference(const Expansion<M>& a, const Expansion<M>& b, const Expansion<M>& c,
                                     const Expansion<M>& d) {
    Expansion<4 * M * M> result;
    Add(result, Product(a, d));
    Add(result, Product(b, c), -1.0);
    return result;
}

}  // namespace

int Orient2DExact(double ax, double ay, double bx, double by, double cx, double cy) {
    const auto acx = Difference(ax, cx), acy = Difference(ay, cy);
    const auto bcx = Difference(bx, cx), bcy = Difference(by, cy);
    return CrossDifference(acx, acy, bcx, bcy).Sign();
}

int InCircleExact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const auto adx = Difference(ax, dx), ady = Difference(ay, dy);
    const auto bdx = Difference(bx, dx), bdy = Difference(by, dy);
    const auto cdx = Difference(cx, dx), cdy = Difference(cy, dy);

    auto lift = [](const Expansion<2>& x, const Expansion<2>& y) {
        Expansion<16> l;
        Add(l, Product(x, x));
        Add(l, Product(y, y));
        return l;
    };
    // A lift and a cross difference have up to 16 components each, so one product needs 2 * 16 *
    // 16 = 512, and there are three.
    Expansion<3 * 512> det;
    Add(det, Product(lift(adx, ady), CrossDifference(bdx, bdy, cdx, cdy)));
    Add(det, Product(lift(bdx, bdy), CrossDifference(cdx, cdy, adx, ady)));
    Add(det, Product(lift(cdx, cdy), CrossDifference(adx, ady, bdx, bdy)));
    return det.Sign();
}

}  // namespace geometry::cdt::detail
