// Real and degenerate polygons from the shared fixtures folder: each one
// triangulates validly or fails with a TriangulationError.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TriangulationCheck.h"
#include "geometry/triangulation/TriangulationError.h"

namespace {

using namespace triangulation_check;
using geometry::cdt::TriangulationError;

// Beside the checkout, or beside the folder of worktrees.
std::filesystem::path FixturesFolder() {
    const std::filesystem::path source(SLICE_SOURCE_DIR);
    for (const auto& base : {source / "..", source / ".." / ".."}) {
        const auto folder = base / "shared" / "fixtures" / "polygons";
        if (std::filesystem::is_directory(folder)) return folder;
    }
    return source / ".." / "shared" / "fixtures" / "polygons";
}

// An array of rings, each an array of [x, y] pairs.
Shape ParseRings(const std::string& text) {
    Shape rings;
    int depth = 0;
    std::vector<double> pair;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '[') {
            ++depth;
            if (depth == 2) rings.emplace_back();
            if (depth == 3) pair.clear();
            ++i;
        } else if (c == ']') {
            if (depth == 3 && pair.size() == 2) rings.back().push_back({pair[0], pair[1]});
            --depth;
            ++i;
        } else if (c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
            char* end = nullptr;
            pair.push_back(std::strtod(text.c_str() + i, &end));
            i = static_cast<std::size_t>(end - text.c_str());
        } else {
            ++i;
        }
    }
    return rings;
}

TEST(PolygonFixtures, EachTriangulatesOrFailsClearly) {
    const std::filesystem::path folder = FixturesFolder();
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no fixtures at " << folder;
    int triangulated = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name == "expected") continue;
        SCOPED_TRACE(name);
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Shape rings = ParseRings(text.str());
        ASSERT_FALSE(rings.empty());
        Polygon polygon = MakePolygon(rings);
        try {
            TriangulatePolygon(polygon);
        } catch (const TriangulationError& error) {
            EXPECT_TRUE(polygon.Triangles().empty());
            EXPECT_FALSE(std::string(error.what()).empty());
            std::printf("  %s: %s\n", name.c_str(), error.what());
            continue;
        }
        ++triangulated;
        std::printf("  %s: %zu triangles\n", name.c_str(), polygon.Triangles().size());
        ExpectValidTriangulation(rings, polygon, MaterialArea(rings), 200);
    }
    EXPECT_GT(triangulated, 0);
}

}  // namespace
