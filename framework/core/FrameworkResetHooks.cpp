// Puts every process-wide registry of the framework back at its start when
// the engine resets (between tests), through the engine's reset hooks.

#include "engine/core/Runtime.h"
#include "framework/core/AndroidSDKHelper.h"
#include "framework/core/Connection_AS.h"
#include "framework/core/Connection_GS.h"
#include "framework/core/EncryptionUtil.h"
#include "framework/core/EventMa.h"
#include "framework/core/Language.h"
#include "framework/core/OpenFunctionMa.h"
#include "framework/core/QvDebug.h"
#include "framework/core/RefPrint.h"

namespace Corvane {
namespace {

void ResetFramework() {
    EventMa::ResetForTests();
    QvDebug::ResetForTests();
    EncryptionUtil::ResetForTests();
    Language::ResetForTests();
    RefPrint::ResetForTests();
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
