#include "framework/tools/testing/AutoTestUIDriver.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(AutoTestUIDriver);

AutoTestUIDriver* AutoTestUIDriver::Install(AutoTestUIType uiType, float interval) {
    AutoTestUI::I().uiType = std::move(uiType);
    engine::GameObject* host = engine::GameObject::Create("AutoTestUIDriver");
    engine::GameObject::DontDestroyOnLoad(host);
    auto* driver = host->AddComponent<AutoTestUIDriver>();
    driver->interval = interval;
    engine::Log::Infof("AutoTestUI: testing screens of type {} every {} s", AutoTestUI::I().uiType.name,
                       interval);
    return driver;
}

void AutoTestUIDriver::Fields(engine::FieldVisitor& v) {
    v.Field("interval", interval);
}

void AutoTestUIDriver::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ < interval) return;
    elapsed_ = 0.0f;
    AutoTestUI& tester = AutoTestUI::I();
    tester.FindUI();
    tester.TestCurrentUI();
}

}  // namespace Corvane
