#pragma once
// A developer's test of the object pool, called by hand.

#include <string>

namespace Corvane {

class FrameworkTestCode {
public:
    static constexpr const char* kPoolKey = "FrameworkTestCode";

    // Prepares the key's template, takes three objects, returns them and
    // asks for the key's count.
    void TestDDD();
};

}  // namespace Corvane
