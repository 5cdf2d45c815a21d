#include "reward/core/views/SDKUIManager.h"

#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/SDKResConfig.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/RvCommonView.h"
#include "reward/core/views/RvView.h"
#include "reward/core/views/RvViewBase.h"

namespace Torvik::Bramble::RvSDK {
namespace {

std::unique_ptr<SDKUIManager>& Held() {
    static std::unique_ptr<SDKUIManager> held;
    return held;
}

const bool registered = engine::Runtime::AddResetHook(&SDKUIManager::ResetForTests);

}  // namespace

// What differs between the three families: map, settings, view component,
// value name and whether the manager itself covers the banner.
template <class Scene>
struct FamilyOf;

template <>
struct FamilyOf<SceneType> {
    using View = RvView;
    static View* AddView(engine::GameObject* view) { return view->AddComponent<View>(); }
    static constexpr bool kCoversBanner = true;
    static auto& Map(SDKUIManager& m) { return m.viewDic; }
    static auto Settings() { return SDKResConfig::Instance(); }
    static std::string Name(SceneType t) { return std::string(SceneTypeName(t)); }
};

template <>
struct FamilyOf<SceneCommonType> {
    using View = RvCommonView;
    static View* AddView(engine::GameObject* view) { return view->AddComponent<View>(); }
    static constexpr bool kCoversBanner = false;
    static auto& Map(SDKUIManager& m) { return m.commonViewDic; }
    static auto Settings() { return SDKCommonResConfig::Instance(); }
    static std::string Name(SceneCommonType t) { return std::string(SceneCommonTypeName(t)); }
};

template <>
struct FamilyOf<ExtendsSceneType> {
    // The extension pages' components live above the core: a page is found
    // by their base, and a template without one gets the extensions' base
    // view by its registered name (none when the extensions are not linked).
    using View = RvViewBase<ExtendsSceneType>;
    static View* AddView(engine::GameObject* view) {
        return dynamic_cast<View*>(view->AddComponentByName(SDKUIManager::kExtendsViewName));
    }
    static constexpr bool kCoversBanner = false;
    static auto& Map(SDKUIManager& m) { return m.extendsViewDic; }
    static auto Settings() { return SDKExtendsResConfig::Instance(); }
    static std::string Name(ExtendsSceneType t) { return std::string(ExtendsSceneTypeName(t)); }
};

template <class Scene>
struct FamilySteps {
    using F = FamilyOf<Scene>;

    static engine::GameObject* Registered(SDKUIManager& m, Scene type) {
        auto& map = F::Map(m);
        auto it = map.find(type);
        return it == map.end() ? nullptr : it->second.get();
    }

    static engine::GameObject* Show(SDKUIManager& m, Scene type, const ListenerPtr& listener) {
        const std::string name = F::Name(type);
        const auto settings = F::Settings();
        const auto config = settings ? settings->GetConfig(type) : std::nullopt;
        if (!config) {
            if (listener) listener->OnFail(SDKUIManager::kNoConfigError);
            engine::Log::Infof("SDKUIManager: no view settings for {}", name);
            return nullptr;
        }
        if (engine::GameObject* view = Registered(m, type)) {
            view->SetActive(true);
            if (auto* c = view->GetComponent<typename F::View>()) c->listener = listener;
            if (listener) {
                listener->OnOpen();
                engine::Log::Infof("SDKUIManager: {} opened again", name);
            }
            return view;
        }
        // A registration whose object went with its scene is replaced.
        F::Map(m).erase(type);

        const auto prefab = engine::Resources::Load<engine::Prefab>(config->view);
        if (!prefab) {
            engine::Log::Errorf("SDKUIManager: no view template '{}' for {}", config->view, name);
            if (listener) listener->OnFail(SDKUIManager::kNoConfigError);
            return nullptr;
        }
        if constexpr (F::kCoversBanner) AdModel::HideBanner(name);
        engine::GameObject* view = prefab->Instantiate(m.UIRoot());
        if (!view) {
            if (listener) listener->OnFail(SDKUIManager::kNoConfigError);
            if constexpr (F::kCoversBanner) AdModel::ShowBanner(name);
            return nullptr;
        }
        auto* component = view->GetComponent<typename F::View>();
        if (!component) component = F::AddView(view);
        if (!component) {
            engine::Log::Errorf("SDKUIManager: view template '{}' of {} has no view component", config->view,
                                name);
            engine::GameObject::Destroy(view);
            if (listener) listener->OnFail(SDKUIManager::kNoConfigError);
            if constexpr (F::kCoversBanner) AdModel::ShowBanner(name);
            return nullptr;
        }
        component->listener = listener;
        component->sceneType = type;
        if (listener) {
            listener->OnShow();
            engine::Log::Infof("SDKUIManager: {} shown", name);
        }
        std::string objectName = view->name();
        if (auto at = objectName.find(SDKUIManager::kCloneMarker); at != std::string::npos)
            objectName.erase(at, std::char_traits<char>::length(SDKUIManager::kCloneMarker));
        view->SetName(objectName);
        if (auto* canvas = view->GetComponent<engine::Canvas>()) {
            canvas->worldCamera = m.uiCamera;
            canvas->sortingLayerID = engine::SortingLayer::NameToID(config->sortingLayer);
            canvas->sortingOrder = config->sortingOrder;
        } else {
            engine::Log::Warningf("SDKUIManager: view template '{}' has no canvas at its root", config->view);
        }
        engine::Transform* t = view->transform();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
        t->SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
        view->SetActive(true);
        if (component->listener) {
            component->listener->OnOpen();
            engine::Log::Infof("SDKUIManager: {} opened", name);
        }
        F::Map(m)[type] = view;
        // The view's particles draw in its canvas's layer, keeping their orders.
        if (auto* canvas = view->GetComponent<engine::Canvas>())
            Platform::SdkWebUtil::SetParticleLayer(
                view, engine::SortingLayer::IDToName(canvas->sortingLayerID), -1);
        return view;
    }

    static void Hide(SDKUIManager& m, Scene type) {
        engine::GameObject* view = Registered(m, type);
        if (!view) return;
        view->SetActive(false);
        auto* c = view->GetComponent<typename F::View>();
        if (c && c->listener) {
            c->listener->OnHide();
            engine::Log::Infof("SDKUIManager: {} hidden", F::Name(type));
        }
        if constexpr (F::kCoversBanner) AdModel::ShowBanner(F::Name(type));
    }

    static void Destroy(SDKUIManager& m, Scene type) {
        engine::GameObject* view = Registered(m, type);
        if (!view) return;
        auto* c = view->GetComponent<typename F::View>();
        if (c && c->listener) {
            c->listener->OnDestroy();
            engine::Log::Infof("SDKUIManager: {} destroyed", F::Name(type));
        }
        engine::GameObject::Destroy(view);
        F::Map(m).erase(type);
        if constexpr (F::kCoversBanner) AdModel::ShowBanner(F::Name(type));
    }

    static bool IsShow(const SDKUIManager& m, Scene type) {
        engine::GameObject* view = Registered(const_cast<SDKUIManager&>(m), type);
        return view && view->activeSelf();
    }
};

SDKUIManager& SDKUIManager::Instance() {
    auto& held = Held();
    if (!held) held = std::make_unique<SDKUIManager>();
    return *held;
}

void SDKUIManager::ResetForTests() {
    Held().reset();
}

void SDKUIManager::ShowView(SceneType type, ListenerPtr listener) {
    FamilySteps<SceneType>::Show(*this, type, listener);
}
engine::GameObject* SDKUIManager::ShowView(SceneCommonType type, ListenerPtr listener) {
    return FamilySteps<SceneCommonType>::Show(*this, type, listener);
}
void SDKUIManager::ShowView(ExtendsSceneType type, ListenerPtr listener) {
    FamilySteps<ExtendsSceneType>::Show(*this, type, listener);
}

void SDKUIManager::HideView(SceneType type) {
    FamilySteps<SceneType>::Hide(*this, type);
}
void SDKUIManager::HideView(SceneCommonType type) {
    FamilySteps<SceneCommonType>::Hide(*this, type);
}
void SDKUIManager::HideView(ExtendsSceneType type) {
    FamilySteps<ExtendsSceneType>::Hide(*this, type);
}

void SDKUIManager::DestroyView(SceneType type) {
    FamilySteps<SceneType>::Destroy(*this, type);
}
void SDKUIManager::DestroyView(SceneCommonType type) {
    FamilySteps<SceneCommonType>::Destroy(*this, type);
}
void SDKUIManager::DestroyView(ExtendsSceneType type) {
    FamilySteps<ExtendsSceneType>::Destroy(*this, type);
}

bool SDKUIManager::IsShow(SceneType type) const {
    return FamilySteps<SceneType>::IsShow(*this, type);
}
bool SDKUIManager::IsShow(ExtendsSceneType type) const {
    return FamilySteps<ExtendsSceneType>::IsShow(*this, type);
}

std::int32_t SDKUIManager::GetViewShowTimes(SceneType type) {
    return ++viewShowTimes[type];
}

engine::Transform* SDKUIManager::UIRoot() {
    if (!uiRoot) {
        if (engine::GameObject* root = engine::GameObject::Find(kUIRootName))
            uiRoot = root->transform();
        else
            engine::Log::Warningf("SDKUIManager: no '{}' object in the scene", kUIRootName);
    }
    return uiRoot.get();
}

engine::Camera* SDKUIManager::UICamera() {
    if (!uiCamera) {
        if (engine::GameObject* cam = engine::GameObject::Find(kUICameraName))
            uiCamera = cam->GetComponent<engine::Camera>();
    }
    return uiCamera.get();
}

void SDKUIManager::UICamera(engine::Camera* camera) {
    uiCamera = camera;
}

engine::GameObject* SDKUIManager::GetView(SceneType type) const {
    return FamilySteps<SceneType>::Registered(const_cast<SDKUIManager&>(*this), type);
}
engine::GameObject* SDKUIManager::GetCommonView(SceneCommonType type) const {
    return FamilySteps<SceneCommonType>::Registered(const_cast<SDKUIManager&>(*this), type);
}
engine::GameObject* SDKUIManager::GetExtendsView(ExtendsSceneType type) const {
    return FamilySteps<ExtendsSceneType>::Registered(const_cast<SDKUIManager&>(*this), type);
}

}  // namespace Torvik::Bramble::RvSDK
