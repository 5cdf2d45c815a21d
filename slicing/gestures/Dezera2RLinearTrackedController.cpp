#include "slicing/gestures/Dezera2RLinearTrackedController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RLinearTrackedController);

namespace {
struct ResetRegistration {
    ResetRegistration() {
        engine::Runtime::AddResetHook([] { Dezera2RLinearTrackedController::ResetClass(); });
    }
} resetRegistration;
}  // namespace

}  // namespace slicing
