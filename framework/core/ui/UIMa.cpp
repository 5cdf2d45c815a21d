#include "framework/core/ui/UIMa.h"

#include <array>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/reflection/TypeNameTool.h"
#include "framework/core/resources/ResourcesMa.h"

namespace Corvane {
namespace {

struct LayerRow {
    UILayer layer;
    std::int32_t sortingOrder;
    const char* name;
};
constexpr std::array<LayerRow, 4> kLayers = {{{UILayer::Background, 0, "Background"},
                                              {UILayer::Default, 1000, "Default"},
                                              {UILayer::Popup, 2000, "Popup"},
                                              {UILayer::Top, 3000, "Top"}}};

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

engine::Transform* DirectChild(engine::Transform* root, const std::string& name) {
    for (engine::Transform* c : root->children())
        if (c->gameObject()->name() == name && !c->IsDestroying()) return c;
    return nullptr;
}

}  // namespace

void UIMa::ResetStatics() {
    mUIRoot.reset();
    mUIInfoDicStr.clear();
    mUIInfoDic.clear();
    mUIDic.clear();
    mSubUIDic.clear();
    mUILayerDic.clear();
    isInit = false;
}

void UIMa::Init(engine::GameObject* uiRoot) {
    if (isInit) return;
    if (!uiRoot) {
        uiRoot = engine::GameObject::Create("UI");
        engine::GameObject::DontDestroyOnLoad(uiRoot);
    }
    mUIRoot = engine::Handle<engine::GameObject>(uiRoot);
    isInit = true;
    for (const LayerRow& row : kLayers) mUILayerDic[row.layer] = UILayerData{row.sortingOrder, {}, {}};
    for (const LayerRow& row : kLayers) {
        engine::Transform* child = DirectChild(uiRoot->transform(), row.name);
        if (!child) {
            auto* go = engine::GameObject::Create(row.name);
            child = go->transform();
            child->SetParent(uiRoot->transform());
            child->SetPosition(engine::Vector3(0.0f));
            child->SetRotation(engine::QuaternionIdentity());
            auto* rt = go->AddComponent<engine::RectTransform>();
            rt->SetAnchorMin({0.0f, 0.0f});
            rt->SetAnchorMax({1.0f, 1.0f});
            rt->SetOffsetMin({0.0f, 0.0f});
            rt->SetOffsetMax({0.0f, 0.0f});
        }
        mUILayerDic[row.layer].rt =
            engine::Handle<engine::RectTransform>(child->GetComponent<engine::RectTransform>());
    }
}

void UIMa::AddUIInfo(std::int32_t id, const std::string& givenPath) {
    std::string path = givenPath;
    if (!EndsWith(path, kTemplateExtension)) path += kTemplateExtension;
    const std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name.resize(name.size() - std::char_traits<char>::length(kTemplateExtension));
    if (mUIInfoDicStr.contains(name))
        throw DuplicateKeyError("screen name \"" + name + "\" is already registered");
    if (mUIInfoDic.contains(id))
        throw DuplicateKeyError("screen id " + std::to_string(id) + " is already registered");
    UIDefineData data{path, name, id};
    mUIInfoDicStr.emplace(name, data);
    mUIInfoDic.emplace(id, data);
}

BaseUI* UIMa::Live(std::int32_t id) {
    auto it = mUIDic.find(id);
    if (it == mUIDic.end()) return nullptr;
    if (BaseUI* ui = it->second.get(); ui && !ui->IsDestroying()) return ui;
    mUIDic.erase(it);  // destroyed with its root
    return nullptr;
}

BaseUI* UIMa::ShowBase(std::int32_t id, std::any arg) {
    auto def = mUIInfoDic.find(id);
    if (def == mUIInfoDic.end()) return nullptr;
    if (BaseUI* live = Live(id)) {
        live->OnRefreshUI(std::move(arg));
        if (!live->gameObject()->activeInHierarchy()) live->gameObject()->SetActive(true);
        return live;
    }
    const std::string path = def->second.path;
    std::shared_ptr<engine::Prefab> tmpl = ResourcesMa::Load<engine::Prefab>(path);
    if (!tmpl) {
        engine::Log::Error(path + " is not exit");
        return nullptr;
    }
    engine::GameObject* copy = tmpl->Instantiate();
    if (!copy) {
        engine::Log::Error(path + " is not exit");
        return nullptr;
    }
    copy->SetActive(true);
    auto* screen = copy->GetComponent<BaseUI>();
    if (!screen) {
        engine::Log::Error("没有UI_Base " + path);
        engine::GameObject::Destroy(copy);
        tmpl.reset();  // the template is dropped
        return nullptr;
    }
    screen->uiType = id;
    if (!screen->OnInit(arg)) {
        engine::Log::Error("UI init failed : " + std::to_string(id) + "  " +
                           TypeNameTool::ShortName(typeid(*screen)));
        engine::GameObject::Destroy(copy);
        return nullptr;
    }
    mUIDic[id] = engine::Handle<BaseUI>(screen);
    screen->OnRefreshUI(std::move(arg));

    if (!copy->GetComponent<engine::GraphicRaycaster>()) copy->AddComponent<engine::GraphicRaycaster>();
    auto* canvas = copy->GetComponent<engine::Canvas>();
    if (!canvas) canvas = copy->AddComponent<engine::Canvas>();
    const UILayerData& layer = mUILayerDic.at(screen->uiLayer);
    canvas->overrideSorting = true;
    canvas->sortingOrder = layer.sortingOrder;
    if (engine::RectTransform* rt = layer.rt.get()) {
        copy->transform()->SetParent(rt->transform(), false);
        copy->transform()->SetAsLastSibling();
    } else {
        engine::Log::Error("UI layer of screen " + std::to_string(id) +
                           " has no rectangle; the screen stays a root");
    }
    return screen;
}

BaseUI* UIMa::ShowUI(const std::string& uiName, std::any arg) {
    auto it = mUIInfoDicStr.find(uiName);
    if (it == mUIInfoDicStr.end()) return nullptr;
    return ShowBase(it->second.id, std::move(arg));
}

void UIMa::DestroyUI(std::int32_t id) {
    BaseUI* screen = Live(id);
    if (!screen) return;
    screen->OnDestroyUI();
    engine::GameObject::Destroy(screen->gameObject());
    mUIDic.erase(id);
}

void UIMa::DisplyUI(std::int32_t id, bool isDisplay) {
    BaseUI* screen = Live(id);
    if (screen && screen->gameObject()->activeInHierarchy() != isDisplay)
        screen->gameObject()->SetActive(isDisplay);
}

bool UIMa::IsShowUI(std::int32_t id) {
    BaseUI* screen = Live(id);
    return screen && screen->gameObject()->activeInHierarchy();
}

void UIMa::RefreshUI(std::int32_t id, std::any args) {
    if (BaseUI* screen = Live(id)) screen->OnRefreshUI(std::move(args));
}

void UIMa::AddSubUI(std::int32_t groupId, BaseUI* screen) {
    mSubUIDic[groupId].push_back(engine::Handle<BaseUI>(screen));
}

}  // namespace Corvane
