#include "framework/core/ui/UIBasicsMa.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"

namespace Corvane {
namespace {

// The held screen; a copy destroyed with its root counts as not held.
BaseBasicsUI* Held(const std::string& uiName) {
    auto it = UIBasicsMa::mUIDic.find(uiName);
    if (it == UIBasicsMa::mUIDic.end()) return nullptr;
    if (BaseBasicsUI* ui = it->second.get(); ui && !ui->IsDestroying()) return ui;
    UIBasicsMa::mUIDic.erase(it);
    return nullptr;
}

BaseBasicsUI* MakeScreen(const std::string& uiName, const std::string& resPath) {
    engine::GameObject* root = UIBasicsMa::mUIRoot.get();
    if (!root) throw UIError("UIBasicsMa: mUIRoot is not set; cannot show " + uiName);
    // Always from the application's resources, whatever the resource manager's mode.
    auto prefab = engine::Resources::Load<engine::Prefab>(resPath);
    if (!prefab) throw UIError("UIBasicsMa: no screen template at " + resPath);
    engine::GameObject* copy = prefab->Instantiate(root->transform());
    if (!copy) throw UIError("UIBasicsMa: the screen template at " + resPath + " made no object");
    auto* screen = copy->GetComponent<BaseBasicsUI>();
    if (!screen) {
        engine::GameObject::Destroy(copy);
        throw UIError("UIBasicsMa: the template at " + resPath + " has no screen component");
    }
    UIBasicsMa::mUIDic[uiName] = engine::Handle<BaseBasicsUI>(screen);
    copy->SetActive(true);
    screen->uiName = uiName;
    return screen;
}

}  // namespace

BaseBasicsUI* UIBasicsMa::ShowUI(const std::string& uiName, std::any arg) {
    const std::string resPath = path + uiName;
    BaseBasicsUI* screen = Held(uiName);
    if (screen) {
        screen->gameObject()->SetActive(true);
    } else {
        screen = MakeScreen(uiName, resPath);
        screen->OnInit(arg);
    }
    screen->OnUIRefresh(std::move(arg));
    return screen;
}

BaseBasicsUI* UIBasicsMa::GetUI(const std::string& uiName) {
    return Held(uiName);
}

BaseBasicsUI* UIBasicsMa::CloseUI(const std::string& uiName) {
    BaseBasicsUI* screen = Held(uiName);
    if (!screen) return nullptr;
    screen->gameObject()->SetActive(false);
    screen->OnUIClose();
    return screen;
}

BaseBasicsUI* UIBasicsMa::DestroyUI(const std::string& uiName) {
    BaseBasicsUI* screen = CloseUI(uiName);
    if (screen) mUIDic.erase(uiName);
    return screen;
}

}  // namespace Corvane
