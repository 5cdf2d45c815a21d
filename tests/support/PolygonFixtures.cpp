/*
 * Reads polygons from JSON files and makes random ones. Both paths produce coordinate rings and
 * end in MakePolygon, which turns the outline and holes into shared geometry objects. Random
 * shapes draw only from the caller's generator, so its state decides the shape.
 */
#include "tests/support/PolygonFixtures.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace test_support {

std::filesystem::path PolygonFixturesDir() {
    return std::filesystem::path(SLICE_SOURCE_DIR) / "tests" / "fixtures" / "polygons";
}

std::vector<std::filesystem::path> ListPolygonFixtures(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list here, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto& p = entry.path();
        if (p.extension() == ".json" && p.filename() != "expected.json") files.push_back(p);
    }
    // Directory iteration has no specified order, so sorting keeps runs comparable.
    std::sort(files.begin(), files.end());
    return files;
}

geometry::Polygon2DPtr LoadPolygonFixture(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return nullptr;
    }
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
    // tested next.
    nlohmann::json rings = nlohmann::json::parse(in, nullptr, false);
    if (rings.is_discarded() || !rings.is_array() || rings.empty()) {
        error = "not an array of rings: " + file.string();
        return nullptr;
    }
    std::vector<Ring> parsed;
    for (const auto& ring : rings) {
        if (!ring.is_array()) {
            error = "ring is not an array: " + file.string();
            return nullptr;
        }
        Ring points;
        for (const auto& p : ring) {
            // Numbers after the first two are accepted and ignored.
            if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) {
                error = "point is not [x, y]: " + file.string();
                return nullptr;
            }
            points.emplace_back(p[0].get<double>(), p[1].get<double>());
        }
        parsed.push_back(std::move(points));
    }
    // Copied out before the erase, which leaves only the holes in `parsed`.
    const Ring outline = parsed.front();
    parsed.erase(parsed.begin());
    return MakePolygon(outline, parsed);
}

geometry::PointListPtr MakePoints(const Ring& ring) {
    auto points = std::make_shared<geometry::PointList>();
    points->reserve(ring.size());
    for (const auto& [x, y] : ring) points->push_back(std::make_shared<geometry::Vector2D>(x, y));
    return points;
}

geometry::Polygon2DPtr MakePolygon(const Ring& outline, const std::vector<Ring>& holes) {
    auto polygon = std::make_shared<geometry::Polygon2D>(MakePoints(outline));
    for (const Ring& hole : holes) polygon->AddHole(std::make_shared<geometry::Polygon2D>(MakePoints(hole)));
    return polygon;
}

Ring NoisyCircle(int n, double radius, double noise, double cx, double cy, std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Ring ring;
    ring.reserve(static_cast<size_t>(n));
    const double step = 2.0 * M_PI / n;
    for (int i = 0; i < n; ++i) {
        // The jitter lies within 0.4 of a step either way, so neighbours stay between 0.2 and 1.8
        // steps apart and the angles keep rising. With n = 4 a step is 90 degrees and the widest
        // gap 162.
        const double angle = step * (i + 0.8 * unit(rng) - 0.4);
        const double r = radius * (1.0 - noise * unit(rng));
        ring.emplace_back(cx + std::cos(angle) * r, cy + std::sin(angle) * r);
    }
    return ring;
}

namespace {

// Distance from the origin to the nearest edge of the ring.
double DistanceToNearestEdge(const Ring& ring) {
    double nearest = 1e300;
    for (size_t i = 0; i < ring.size(); ++i) {
        // For i = 0 this is the last point, which gives the closing edge.
        const auto [ax, ay] = ring[(i + ring.size() - 1) % ring.size()];
        const auto [bx, by] = ring[i];
        const double dx = bx - ax, dy = by - ay;
        // Projects the origin onto the edge and clamps to its ends. From (3, -1) to (3, 3), t = 4
        // / 16 = 0.25, the nearest point is (3, 0) and the distance 3. Neighbouring points must
        // differ, or this divides by zero.
        const double t = std::clamp(-(ax * dx + ay * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(ax + t * dx, ay + t * dy));
    }
    return nearest;
}

}  // namespace

geometry::Polygon2DPtr RandomPolygonWithHoles(std::mt19937& rng, double radius, int maxHoles) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Four points or more keep every angular gap below a half turn, so the
    // outline holds the origin and is star-shaped around it.
    const Ring outline =
        NoisyCircle(std::uniform_int_distribution<int>(4, 40)(rng), radius, 0.4, 0.0, 0.0, rng);
    // A disc of this radius around the origin stays inside the outline, with a tenth of the
    // distance to spare.
    const double room = 0.9 * DistanceToNearestEdge(outline);

    struct Disc {
        double x, y, r;
    };
    std::vector<Disc> discs;
    std::vector<Ring> holes;
    const int holeCount = std::uniform_int_distribution<int>(0, maxHoles)(rng);
    // The attempts are bounded, so a crowded outline may end with fewer holes than were drawn.
    for (int attempt = 0; attempt < 50 && static_cast<int>(holes.size()) < holeCount; ++attempt) {
        // The radius is 0.1 to 0.35 of the room, and the centre at most room - r out, so the whole
        // disc stays inside. With room 10 and a draw of 0.6, r is 2.5 and the centre lies within
        // 7.5. The square root spreads centres evenly over the area.
        const double r = room * (0.1 + 0.25 * unit(rng));
        const double along = (room - r) * std::sqrt(unit(rng));
        const double angle = 2.0 * M_PI * unit(rng);
        const Disc disc{std::cos(angle) * along, std::sin(angle) * along, r};
        const bool clear = std::all_of(discs.begin(), discs.end(), [&](const Disc& o) {
            // Each hole stays within its disc, so discs kept 5% further apart than their radii add
            // up to give disjoint holes.
            return std::hypot(o.x - disc.x, o.y - disc.y) > (o.r + disc.r) * 1.05;
        });
        if (!clear) continue;
        discs.push_back(disc);
        Ring hole = NoisyCircle(std::uniform_int_distribution<int>(3, 30)(rng), r, 0.5, disc.x, disc.y, rng);
        if (unit(rng) < 0.5) std::reverse(hole.begin(), hole.end());  // either winding
        holes.push_back(std::move(hole));
    }
    return MakePolygon(outline, holes);
}

}  // namespace test_support
