// Puts every process-wide registry of the framework back at its start when
// the engine resets (between tests), through the engine's reset hooks.

#include "engine/core/Runtime.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/OpenFunctionMa.h"
#include "framework/core/net/Connection_AS.h"
#include "framework/core/net/Connection_GS.h"
#include "framework/core/reflection/AssemblyTool.h"
#include "framework/core/reflection/RefPrint.h"
#include "framework/core/text/EncryptionUtil.h"
#include "framework/core/text/Language.h"
#include "framework/core/tools/AndroidSDKHelper.h"
#include "framework/core/tools/QvDebug.h"

namespace Corvane {
namespace {

void ResetFramework() {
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
}

const bool registered = [] {
    engine::Runtime::AddResetHook(&ResetFramework);
    return true;
}();

}  // namespace
}  // namespace Corvane
