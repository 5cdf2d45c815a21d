#pragma once

namespace Corvane {

class QvMethod {
public:
    // A callback that ignores its one to three arguments.
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3) static void OnNull(const A&...) {}
};

}  // namespace Corvane
