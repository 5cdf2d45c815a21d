// Puts the toast channels, the pools and the delayed tasks back at their
// start when the engine resets.

#include "engine/core/Runtime.h"
#include "platform/tools/DelayScheduler.h"
#include "platform/tools/TemplatePool.h"
#include "platform/tools/ToastManager.h"

namespace Torvik::Bramble::Platform {
namespace {

void ResetTools() {
    ToastManager::ResetForTests();
    TemplatePool::ResetForTests();
    DelayScheduler::ResetForTests();
}

const bool registered = engine::Runtime::AddResetHook(&ResetTools);

}  // namespace
}  // namespace Torvik::Bramble::Platform
