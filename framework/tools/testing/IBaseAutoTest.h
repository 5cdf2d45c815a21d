#pragma once
// The common base of the automated UI tester's test classes.

namespace Corvane {

class IBaseAutoTest {
public:
    virtual ~IBaseAutoTest() = default;
};

}  // namespace Corvane
