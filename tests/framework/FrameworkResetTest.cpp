/*
 * Changes process-wide framework state one registry at a time and checks that the engine's reset
 * puts each back to its start value. The work is a table handed to a shared check, so covering
 * another registry means adding a row.
 */
#include <gtest/gtest.h>

#include "framework/core/base/Singleton.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/tools/layers/DefineSortLayer.h"
#include "framework/core/tools/scene/EngineTool.h"
#include "framework/core/ui/QvGUITools.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/ResetChecks.h"

namespace Corvane {
namespace {

// Gives the singleton row a slot that nothing else uses. The constructor is private, so the base
// needs friendship to create the instance.
class ResetProbe : public Singleton<ResetProbe> {
    friend class Singleton<ResetProbe>;
    ResetProbe() = default;
};

class FrameworkResetTest : public test::FrameworkTest {};

TEST_F(FrameworkResetTest, EngineResetPutsEveryRegistryBack) {
    // Each row holds a label, an action that moves the state and a test for the start state. The
    // action must leave a value that differs from the start, such as 3 against a cache size of 15,
    // or the row would pass without any reset.
    test_support::ExpectResetRestores({
        {"singleton slot", [] { ResetProbe::I(); }, [] { return !ResetProbe::HasInstance(); }},
        {"shake cancel", [] { EngineTool::mCancelShake = true; }, [] { return !EngineTool::mCancelShake; }},
        {"GUI ids", [] { QvGUITools::GetId(); }, [] { return QvGUITools::Count == 0; }},
        {"sorting ids", [] { DefineSortLayer::EntitySortingId(); },
         [] { return DefineSortLayer::entitySortingId == 0; }},
        {"screen path", [] { UIBasicsMa::path = "ui/"; }, [] { return UIBasicsMa::path.empty(); }},
        {"audio cache size", [] { AudioMa::mCacheCount = 3; }, [] { return AudioMa::mCacheCount == 15; }},
        {"resource mode", [] { ResourcesMa::isResourcesAsync = true; },
         [] { return !ResourcesMa::isResourcesAsync; }},
    });
}

}  // namespace
}  // namespace Corvane
