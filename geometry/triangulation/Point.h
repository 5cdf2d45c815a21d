#pragma once

#include <cstdint>

namespace geometry::cdt {

// A point of the triangulation library. Every point made gets its own
// 32-bit identifier; copies keep it.
class Point {
public:
    Point(double x, double y);

    std::uint32_t Id() const { return id_; }
    double X() const { return x_; }
    double Y() const { return y_; }
    float Xf() const { return static_cast<float>(x_); }
    float Yf() const { return static_cast<float>(y_); }

private:
    double x_;
    double y_;
    std::uint32_t id_;
};

}  // namespace geometry::cdt
