#pragma once
// A fixture for the slices that read the process-wide slice variant and the
// warning switch: both are back at their start values after each test.

#include <ostream>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/slice/SliceType.h"
#include "tests/support/EngineFixture.h"

namespace geometry {

// Test output names the slice variant.
inline void PrintTo(SliceType type, std::ostream* os) {
    switch (type) {
        case SliceType::Regular:
            *os << "Regular";
            return;
        case SliceType::CutInside:
            *os << "CutInside";
            return;
        case SliceType::KeepHolePieces:
            *os << "KeepHolePieces";
            return;
    }
    *os << static_cast<int>(type);
}

}  // namespace geometry

namespace geometry_tests {

class SliceTypeTest : public test_support::EngineTest {
protected:
    void TearDown() override {
        geometry::complexSliceType = geometry::SliceType::Regular;
        geometry::Dezera2RStaticFlag::debugWarnings = true;
        EngineTest::TearDown();
    }
};

}  // namespace geometry_tests
