/*
 * Gates a light haptic impact behind a switch and publishes the controller through one shared
 * handle. Awake stores the controller there and sets up haptics support, which OnDestroy releases.
 */
#include "framework/tools/interaction/VibrationController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/haptics/Haptics.h"

namespace Marrow::Tidewell::Vibration {
namespace {

// Function-local, so the handle is constructed on first use, whatever the order of static
// initialisation.
engine::Handle<VibrationController>& Instance() {
    static engine::Handle<VibrationController> live;
    return live;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(VibrationController);

VibrationController* VibrationController::instance() {
    return Instance().get();
}

void VibrationController::Fields(engine::FieldVisitor& v) {
    v.Field("vibrate", vibrate);
}

void VibrationController::Awake() {
    Instance() = engine::Handle<VibrationController>(this);
    engine::Haptics::InitAppleSupport();
}

void VibrationController::OnDestroy() {
    engine::Haptics::ReleaseAppleSupport();
}

void VibrationController::Impact() {
    if (vibrate) engine::Haptics::Haptic(engine::HapticTypes::LightImpact);
}

}  // namespace Marrow::Tidewell::Vibration
