#pragma once
// Reads the framework's start-up text "CorvaneAsset" (key=value lines;
// nothing further depends on its entries).

#include <string>

namespace Corvane {

class InitCorvane {
public:
    // Loads the text, splits it into lines and looks up "UIDefineClass";
    // logs "InitCorvaneAsset" and returns that entry's value (empty when
    // absent). Without the text nothing happens and the result is empty.
    std::string InitCorvaneAsset();
};

}  // namespace Corvane
