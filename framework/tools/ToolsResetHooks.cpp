/*
 * Puts the static state of the tool classes back to its starting values through one function,
 * which the runtime calls as a reset hook.
 */
#include "framework/tools/ToolsResetHooks.h"

#include "engine/core/Runtime.h"
#include "framework/tools/downloads/ABVersion.h"
#include "framework/tools/downloads/DownMaMono.h"
#include "framework/tools/popups/UIPop.h"
#include "framework/tools/popups/UIPopText.h"
#include "framework/tools/tables/CfgMa.h"
#include "framework/tools/tables/ExcelHelper.h"

namespace Corvane {
namespace {

// The constant exists for its initializer, which registers the hook during static initialization,
// so no other code has to do it.
const bool registered = engine::Runtime::AddResetHook(&ResetFrameworkTools);

}  // namespace

void ResetFrameworkTools() {
    CfgMa::ResetStatics();
    ExcelHelper::ResetStatics();
    DownMaMono::ResetState();
    ABVersion::versionLines.clear();
    ABVersion::abNameList.reset();
    // The engine's reset destroys the nodes; their list goes with them.
    UIPop::mNodeList.clear();
    UIPopText::popTime = UIPopText::kDefaultPopTime;
    UIPopText::bulletTime = UIPopText::kDefaultBulletTime;
}

}  // namespace Corvane
