#pragma once

namespace Corvane {

class DynamicTool {
public:
    // The object itself.
    template <class T>
    static T& To(T& obj) {
        return obj;
    }
};

}  // namespace Corvane
