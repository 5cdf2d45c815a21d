#pragma once
// One pending asynchronous resource load, completed by the routine host.

#include <functional>
#include <memory>

#include "engine/assets/Resources.h"

namespace Corvane {

enum class EResourceType {};

struct QvResourceRequest {
    EResourceType type{};
    // Called with the loaded asset (null when nothing was loaded).
    std::function<void(const std::shared_ptr<engine::Asset>&)> onComplete;
    std::shared_ptr<engine::ResourceRequest> request;
};

}  // namespace Corvane
