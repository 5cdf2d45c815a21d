#pragma once
// Opens, hides and destroys the reward layer's views: at most one live view
// per scene value, placed under the UI root with the sorting of its settings,
// each step told to the view's listener. Reward-scene views cover the banner
// from their creation to their hide or destruction.

#include <cstdint>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/services/SceneCommonType.h"
#include "reward/core/services/SceneType.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDK {

class SDKUIManager {
public:
    // Names of the scene objects the root and the camera are found by.
    static constexpr const char* kUIRootName = "RvSDKUIRoot";
    static constexpr const char* kUICameraName = "RvSDKUICamera";
    // A view's object name loses this marker.
    static constexpr const char* kCloneMarker = "(Clone)";
    static constexpr const char* kNoConfigError = "no view settings for the scene";
    // The component given to an extension page whose template has none.
    static constexpr const char* kExtendsViewName = "RvExtendsView";

    static SDKUIManager& Instance();

    void ShowView(SceneType type, ListenerPtr listener = nullptr);
    // The view object, or null when the page has no settings.
    engine::GameObject* ShowView(SceneCommonType type, ListenerPtr listener = nullptr);
    void ShowView(ExtendsSceneType type, ListenerPtr listener = nullptr);

    void HideView(SceneType type);
    void HideView(SceneCommonType type);
    void HideView(ExtendsSceneType type);

    void DestroyView(SceneType type);
    void DestroyView(SceneCommonType type);
    void DestroyView(ExtendsSceneType type);

    bool IsShow(SceneType type) const;
    bool IsShow(ExtendsSceneType type) const;

    // Counts one more show request of the scene; the new count.
    std::int32_t GetViewShowTimes(SceneType type);

    // Null when the scene holds no root object.
    engine::Transform* UIRoot();
    engine::Camera* UICamera();
    void UICamera(engine::Camera* camera);

    engine::GameObject* GetView(SceneType type) const;
    engine::GameObject* GetCommonView(SceneCommonType type) const;
    engine::GameObject* GetExtendsView(ExtendsSceneType type) const;

    static void ResetForTests();

private:
    template <class Scene>
    friend struct FamilySteps;
    template <class Scene>
    friend struct FamilyOf;

    std::map<SceneType, engine::Handle<engine::GameObject>> viewDic;
    std::map<SceneCommonType, engine::Handle<engine::GameObject>> commonViewDic;
    std::map<ExtendsSceneType, engine::Handle<engine::GameObject>> extendsViewDic;
    std::map<SceneType, std::int32_t> viewShowTimes;
    engine::Handle<engine::Transform> uiRoot;
    engine::Handle<engine::Camera> uiCamera;
};

}  // namespace Torvik::Bramble::RvSDK
