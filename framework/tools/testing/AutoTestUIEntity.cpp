#include "framework/tools/testing/AutoTestUIEntity.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Corvane {
namespace {

template <class T>
std::vector<engine::Handle<T>> Gather(const engine::GameObject& screen,
                                      std::vector<engine::Handle<engine::Component>>& all) {
    std::vector<engine::Handle<T>> out;
    for (T* control : screen.GetComponentsInChildren<T>()) {
        out.emplace_back(control);
        all.emplace_back(control);
    }
    return out;
}

}  // namespace

AutoTestUIEntity AutoTestUIEntity::Collect(const engine::GameObject& screen) {
    AutoTestUIEntity entity;
    entity.buttonAry = Gather<engine::Button>(screen, entity.controlList);
    entity.toggleAry = Gather<engine::Toggle>(screen, entity.controlList);
    entity.inputFieldAry = Gather<engine::InputField>(screen, entity.controlList);
    entity.textAry = Gather<engine::Text>(screen, entity.controlList);
    entity.eventTriggerAry = Gather<engine::EventTrigger>(screen, entity.controlList);
    return entity;
}

}  // namespace Corvane
