#pragma once
// A fixture for the slices that read the process-wide slice variant and the
// warning switch: both are back at their start values after each test.

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/SliceType.h"
#include "tests/support/EngineFixture.h"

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
