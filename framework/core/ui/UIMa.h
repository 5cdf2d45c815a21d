#pragma once
// The layered screen manager: screens by id, drawn in four layers
// (Background 0, Default 1000, Popup 2000, Top 3000) under one UI root.
// A first show makes one copy of the screen's template (through the
// resource manager), checks its OnInit, gives it its own canvas with its
// layer's sorting order and files it as the last child of the layer.

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/ui/BaseUI.h"
#include "framework/core/ui/UIDefineData.h"
#include "framework/core/ui/UILayer.h"
#include "framework/core/ui/UILayerData.h"

namespace Corvane {

class UIMa {
public:
    // The engine's template-file extension.
    static constexpr const char* kTemplateExtension = ".prefab";

    static engine::GameObject* UIRoot() { return mUIRoot.get(); }
    static void UIRoot(engine::GameObject* root) { mUIRoot = engine::Handle<engine::GameObject>(root); }

    // Builds the root ("UI", kept across scene loads, when none is given) and the layers, once.
    static void Init(engine::GameObject* uiRoot = nullptr);
    // Registers a screen; a name or id already registered throws DuplicateKeyError.
    static void AddUIInfo(std::int32_t id, const std::string& path);

    template <class T>
    static T* ShowUI(std::int32_t id, std::any arg = {}) {
        return dynamic_cast<T*>(ShowBase(id, std::move(arg)));
    }
    static BaseUI* ShowUI(std::int32_t id, std::any arg = {}) { return ShowBase(id, std::move(arg)); }
    // None for an unregistered name.
    static BaseUI* ShowUI(const std::string& uiName, std::any arg = {});

    static void DestroyUI(std::int32_t id);
    static void DisplyUI(std::int32_t id, bool isDisplay);
    static bool IsShowUI(std::int32_t id);
    static void RefreshUI(std::int32_t id, std::any args);
    template <class T>
    static T* GetUIBase(std::int32_t id) {
        return dynamic_cast<T*>(Live(id));
    }
    static void AddSubUI(std::int32_t groupId, BaseUI* screen);

    static inline engine::Handle<engine::GameObject> mUIRoot;
    static inline std::map<std::string, UIDefineData> mUIInfoDicStr;
    static inline std::map<std::int32_t, UIDefineData> mUIInfoDic;
    static inline std::map<std::int32_t, engine::Handle<BaseUI>> mUIDic;
    static inline std::map<std::int32_t, std::vector<engine::Handle<BaseUI>>> mSubUIDic;
    static inline std::map<UILayer, UILayerData> mUILayerDic;
    static inline bool isInit = false;

    static void ResetStatics();

private:
    static BaseUI* ShowBase(std::int32_t id, std::any arg);
    static BaseUI* Live(std::int32_t id);
};

}  // namespace Corvane
