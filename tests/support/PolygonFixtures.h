#pragma once
// Polygons for the geometry tests and benchmarks: the shared real-world
// fixtures (JSON rings), hand-drawn outlines and seeded random shapes.

#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/shapes/Polygon2D.h"

namespace test_support {

using Ring = std::vector<std::pair<double, double>>;

// The repository's polygon fixtures: tests/fixtures/polygons.
std::filesystem::path PolygonFixturesDir();
// Every polygon file of the folder (expected.json left out), sorted by name.
std::vector<std::filesystem::path> ListPolygonFixtures(const std::filesystem::path& dir);
// Reads one fixture: the first ring is the outline, the others holes.
// Null with `error` set when the file cannot be read.
geometry::Polygon2DPtr LoadPolygonFixture(const std::filesystem::path& file, std::string& error);

// A polygon from coordinate rings: the outline, then the holes.
geometry::Polygon2DPtr MakePolygon(const Ring& outline, const std::vector<Ring>& holes = {});
geometry::PointListPtr MakePoints(const Ring& ring);

// A counter-clockwise star-shaped ring of n points around (cx, cy): radius
// varies uniformly in [radius * (1 - noise), radius]. Always simple.
Ring NoisyCircle(int n, double radius, double noise, double cx, double cy, std::mt19937& rng);

// A random simple polygon around the origin (outline radius in [0.6, 1] x
// `radius`) with up to `maxHoles` disjoint holes clear of the outline.
geometry::Polygon2DPtr RandomPolygonWithHoles(std::mt19937& rng, double radius, int maxHoles);

}  // namespace test_support
