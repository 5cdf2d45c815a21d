#pragma once
// The random tester of screens: finds the top-most active screen of a type,
// collects its controls and on each call operates one of them at random,
// logging what it did. A driver (a test scene, the game's --ui-test switch)
// sets the type and the template and calls the operations.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/base/Singleton.h"
#include "framework/tools/testing/AutoTestUIEntity.h"
#include "framework/tools/testing/UITestGroupJson.h"

namespace engine {
class Object;
}

namespace Corvane {

class AutoTestGroup;

// The type of the screens to test: its name and how the engine finds its
// objects in the loaded scenes. A null entry in what `find` returns stands
// for an object that went missing.
struct AutoTestUIType {
    std::string name;
    std::function<std::vector<engine::Object*>()> find;

    // Every component of type T (or every scene object, for GameObject) in
    // the loaded scenes, active or not, in hierarchy order.
    template <class T>
    static AutoTestUIType Of(std::string name);
};

class AutoTestUI : public Singleton<AutoTestUI> {
    friend class Singleton<AutoTestUI>;

public:
    // Makes the active screen with the highest canvas sorting order above
    // 0 the current one (the first found at equal order).
    void FindUI();
    // The controls of the current screen; none when there is none or it
    // has been destroyed (the current screen is then cleared).
    std::optional<AutoTestUIEntity> GetUIControl();
    // Operates one control of the current screen chosen at random.
    void TestCurrentUI();
    // Binds each input of the template to the first control under its
    // position (the main camera's screen point).
    void RunTemplateTest();
    // Builds no group yet: answers null.
    AutoTestGroup* ConvertJson(const AutoTestGroupJson& uiGroup);

    std::map<std::int32_t, engine::Handle<engine::GameObject>> uiRootDic;
    engine::Handle<engine::GameObject> currentUI;
    float operationTime = 0.0f;
    float operationTimer = 0.0f;
    AutoTestUIType uiType;
    UITestGroupJson uiTestTemplate;

    static constexpr const char* kInputText = "aasdadas";
    static constexpr const char* kTextText = "测试测试测试测试测试测试测试测试测试测试";

private:
    AutoTestUI() = default;
};

namespace detail {
std::vector<engine::GameObject*> AllSceneObjectsInHierarchyOrder();
}

template <class T>
AutoTestUIType AutoTestUIType::Of(std::string name) {
    return {std::move(name), [] {
                std::vector<engine::Object*> out;
                for (engine::GameObject* g : detail::AllSceneObjectsInHierarchyOrder()) {
                    if constexpr (std::is_same_v<T, engine::GameObject>) {
                        out.push_back(g);
                    } else {
                        for (T* c : g->GetComponents<T>()) out.push_back(c);
                    }
                }
                return out;
            }};
}

}  // namespace Corvane
