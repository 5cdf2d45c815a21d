#pragma once
// Checks for the framework's start-up text "CorvaneAsset" (key=value lines;
// nothing reads its entries).

namespace Corvane {

class InitCorvane {
public:
    // Logs "InitCorvaneAsset" when the application has the text; does
    // nothing otherwise.
    void InitCorvaneAsset();
};

}  // namespace Corvane
