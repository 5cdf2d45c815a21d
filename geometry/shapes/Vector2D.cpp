/*
 * Moves points along an angle and converts between angles and directions, with angles in radians.
 * Push and RotToVecItself change the point they are called on, which every list sharing it will
 * see, while RotToVec makes a new one.
 */
#include "geometry/shapes/Vector2D.h"

#include <cmath>

#include "geometry/shapes/Distance2D.h"

namespace geometry {

void Vector2D::Push(double rot, double distance) {
    x += std::cos(rot) * distance;
    y += std::sin(rot) * distance;
}

void Vector2D::Push(double rot, double distance, const engine::Vector2& scale) {
    // The scale applies after the direction is split into axes, so unequal factors also turn a
    // diagonal move.
    x += std::cos(rot) * distance * static_cast<double>(scale.x);
    y += std::sin(rot) * distance * static_cast<double>(scale.y);
}

Vector2DPtr Vector2D::RotToVec(double rotation) {
    return MakePoint(std::cos(rotation), std::sin(rotation));
}

void Vector2D::RotToVecItself(double rotation) {
    x = std::cos(rotation);
    y = std::sin(rotation);
}

double Vector2D::VecToRot(const engine::Vector2& vec) {
    return std::atan2(static_cast<double>(vec.y), static_cast<double>(vec.x));
}

double Vector2D::Atan2(double ax, double ay, double bx, double by) {
    // For a = (1, 3) and b = (1, 1) this is atan2(2, 0), or pi / 2.
    return std::atan2(ay - by, ax - bx);
}

double Vector2D::Atan2(const Vector2D& a, const Vector2D& b) {
    return Atan2(a.x, a.y, b.x, b.y);
}

double Vector2D::Atan2(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 d = a - b;
    return Atan2(static_cast<double>(d.x), static_cast<double>(d.y), 0.0, 0.0);
}

double Vector2D::Distance(const Vector2D& a, const Vector2D& b) {
    return Distance2D::Distance(a.x, a.y, b.x, b.y);
}

}  // namespace geometry
