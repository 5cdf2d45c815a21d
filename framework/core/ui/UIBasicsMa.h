#pragma once
// The game's screen manager. A screen is a prefab under the application's
// resources at path + name (plain concatenation); the first show makes one
// copy under mUIRoot and holds it by name, later shows only activate and
// refresh it. Order on a first show: the copy's creation step, OnInit,
// OnUIRefresh.

#include <any>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/ui/BaseBasicsUI.h"

namespace Corvane {

// A screen that cannot be made (no template, no screen component, no root).
class UIError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UIBasicsMa {
public:
    // Throws UIError when the screen cannot be made; nothing is held then.
    static BaseBasicsUI* ShowUI(const std::string& uiName, std::any arg = {});
    // The held screen, or null; never makes anything.
    static BaseBasicsUI* GetUI(const std::string& uiName);
    // Hides the held screen and calls its OnUIClose; it stays held.
    static BaseBasicsUI* CloseUI(const std::string& uiName);
    // Hides the held screen, calls OnUIClose and forgets it (the hidden copy stays).
    static BaseBasicsUI* DestroyUI(const std::string& uiName);

    static inline std::string path;
    static inline engine::Handle<engine::GameObject> mUIRoot;
    static inline std::map<std::string, engine::Handle<BaseBasicsUI>> mUIDic;
};

}  // namespace Corvane
