#include "slicing/gestures/Dezera2RComplexTrackedController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RComplexTrackedController);

namespace {
struct ResetRegistration {
    ResetRegistration() {
        engine::Runtime::AddResetHook([] { Dezera2RComplexTrackedController::ResetClass(); });
    }
} resetRegistration;
}  // namespace

}  // namespace slicing
