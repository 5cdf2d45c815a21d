#include "framework/tools/testing/AutoTestUI.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/reflection/TypeNameTool.h"

namespace Corvane {

namespace detail {

std::vector<engine::GameObject*> AllSceneObjectsInHierarchyOrder() {
    std::vector<engine::GameObject*> out;
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        out.push_back(t->gameObject());
        for (engine::Transform* child : t->children()) walk(child);
    };
    for (engine::Scene* scene : engine::Runtime::Get().scenes().loadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) walk(root->transform());
    return out;
}

}  // namespace detail

void AutoTestUI::FindUI() {
    currentUI.reset();
    if (!uiType.find) {
        engine::Log::Error("AutoTestUI: no screen type is set");
        return;
    }
    int best = 0;
    for (engine::Object* found : uiType.find()) {
        if (!found) {
            engine::Log::Error("退出测试");
            return;
        }
        engine::GameObject* screen = nullptr;
        if (auto* component = dynamic_cast<engine::Component*>(found)) {
            screen = component->gameObject();
        } else if (auto* object = dynamic_cast<engine::GameObject*>(found)) {
            screen = object;
        } else {
            engine::Log::Error("不支持的类型: " + TypeNameTool::ShortName(typeid(*found)));
            continue;
        }
        if (!screen || !screen->activeInHierarchy()) continue;
        auto* canvas = screen->GetComponent<engine::Canvas>();
        if (canvas && canvas->sortingOrder > best) {
            currentUI = engine::Handle<engine::GameObject>(screen);
            best = canvas->sortingOrder;
        }
    }
}

std::optional<AutoTestUIEntity> AutoTestUI::GetUIControl() {
    engine::GameObject* screen = currentUI.get();
    if (!screen || screen->IsDestroying()) {
        currentUI.reset();
        return std::nullopt;
    }
    return AutoTestUIEntity::Collect(*screen);
}

void AutoTestUI::TestCurrentUI() {
    std::optional<AutoTestUIEntity> entity = GetUIControl();
    if (!entity || entity->controlList.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(entity->controlList.size()));
    engine::Component* control = entity->controlList[static_cast<std::size_t>(index)].get();
    if (!control) return;
    // Names first: a click may close the screen.
    const std::string line = "界面: " + currentUI->name() + " 执行: " + control->gameObject()->name();
    if (auto* button = dynamic_cast<engine::Button*>(control)) {
        button->onClick.Invoke();
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(control)) {
        toggle->onValueChanged.Invoke(engine::Random::Range(0, 2) == 1);
    } else if (auto* field = dynamic_cast<engine::InputField*>(control)) {
        field->SetText(kInputText);
    } else if (auto* text = dynamic_cast<engine::Text*>(control)) {
        text->text = kTextText;
    }  // an event trigger is not operated
    engine::Log::Info(line);
    operationTimer += engine::Time::realtimeSinceStartup();
}

void AutoTestUI::RunTemplateTest() {
    std::optional<AutoTestUIEntity> entity = GetUIControl();
    if (!entity) return;
    const engine::Camera* camera = engine::Camera::main();
    for (AutoTestInputJson& input : uiTestTemplate.inputList) {
        const engine::Vector2 point{input.position.x, input.position.y};
        for (const auto& handle : entity->controlList) {
            engine::Component* control = handle.get();
            if (!control) continue;
            auto* rect = control->GetComponent<engine::RectTransform>();
            if (!rect || !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera))
                continue;
            engine::Log::Info("存在这个控件内: " + control->gameObject()->name());
            input.control = handle;
            break;
        }
    }
}

AutoTestGroup* AutoTestUI::ConvertJson(const AutoTestGroupJson& /*uiGroup*/) {
    return nullptr;
}

}  // namespace Corvane
