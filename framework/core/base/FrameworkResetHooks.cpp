/*
 * Puts the framework's process-wide state back to its start in one pass. A static initialiser
 * hands ResetFramework to the engine as a reset hook; singletons join separately by adding a
 * function that empties their slot. The pass first resets the named registries in a fixed order
 * and then runs the added slot functions.
 */
#include "framework/core/base/FrameworkResetHooks.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/OpenFunctionMa.h"
#include "framework/core/base/PoolMa.h"
#include "framework/core/net/Connection_AS.h"
#include "framework/core/net/Connection_GS.h"
#include "framework/core/reflection/AssemblyTool.h"
#include "framework/core/reflection/RefPrint.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/text/EncryptionUtil.h"
#include "framework/core/text/Language.h"
#include "framework/core/tools/bridge/AndroidSDKHelper.h"
#include "framework/core/tools/debug/QvDebug.h"
#include "framework/core/tools/layers/DefineLayerMask.h"
#include "framework/core/tools/layers/DefineSortLayer.h"
#include "framework/core/tools/render/DynamicRenderTexture.h"
#include "framework/core/tools/scene/EngineTool.h"
#include "framework/core/ui/IPopUpBoxMa.h"
#include "framework/core/ui/QvGUITools.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "framework/core/ui/UIMa.h"

namespace Corvane {
namespace {

// A function-local static is built on first use, so a static initialiser in another source file
// can add its slot before this file's own statics are set up.
std::vector<void (*)()>& SingletonSlots() {
    static std::vector<void (*)()> slots;
    return slots;
}

// Initialising this constant is what installs the hook; nothing needs to read the value
// afterwards.
const bool registered = engine::Runtime::AddResetHook(&ResetFramework);

}  // namespace

void AddSingletonSlot(void (*emptySlot)()) {
    auto& slots = SingletonSlots();
    if (std::find(slots.begin(), slots.end(), emptySlot) == slots.end()) slots.push_back(emptySlot);
}

void ResetFramework() {
    // With the bus emptied first, an event raised by a later step finds none of the old handlers.
    EventMa::ResetForTests();
    QvDebug::ResetForTests();
    EncryptionUtil::ResetForTests();
    Language::ResetForTests();
    RefPrint::ResetForTests();
    AssemblyTool::ResetForTests();
    OpenFunctionMa::Clear();
    Connection_AS::ResetForTests();
    Connection_GS::ResetForTests();
    AndroidSDKHelper::ResetForTests();
    // The engine's reset destroys the pools' roots; the registry goes with them.
    PoolMa::dic.clear();
    AudioMa::ResetStatics();
    ResourcesMa::ResetStatics();
    DefineLayerMask::ResetForTests();
    DefineSortLayer::ResetForTests();
    EngineTool::mCancelShake = false;
    QvGUITools::dic.clear();
    QvGUITools::Count = 0;
    UIBasicsMa::path.clear();
    UIBasicsMa::mUIRoot.reset();
    UIBasicsMa::mUIDic.clear();
    UIMa::ResetStatics();
    DynamicRenderTexture::ResetForTests();
    IPopUpBoxMa::SetIPopUpBox(nullptr);
    // By index: emptying a slot may destroy a singleton that reads another.
    const auto& slots = SingletonSlots();
    // The size is read again on each turn, so a slot added by a running function is emptied in
    // this same pass, and growth of the vector does not disturb the index.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]();
}

}  // namespace Corvane
