/*
 * Numbers objects from 1 with an atomic counter shared by threads.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}
Object::Object() : instanceId_(nextInstanceId++) {}
}  // namespace engine
