// Drops the desktop device side when the engine resets; the program's
// start-up (or a test) installs it again.

#include "engine/core/Runtime.h"
#include "platform/desktop/DesktopDevice.h"

namespace Torvik::Bramble::Platform {
namespace {

const bool registered = engine::Runtime::AddResetHook(&DesktopDevice::ResetForTests);

}  // namespace
}  // namespace Torvik::Bramble::Platform
