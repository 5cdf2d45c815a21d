/*
 * Changes several pieces of engine-wide state and checks that a reset brings each one back, by
 * handing ExpectResetRestores rows of a name, a change and a test for the restored state.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/physics2d/LayerMask.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ResetChecks.h"

namespace {

class EngineRegistriesTest : public test_support::EngineTest {};

TEST_F(EngineRegistriesTest, EngineResetPutsEveryRegistryBack) {
    // Both lambdas share this weak pointer. Being weak, it doesn't keep the asset alive, so it
    // expires once the cache lets go.
    auto cached = std::make_shared<std::weak_ptr<engine::TextAsset>>();
    test_support::ExpectResetRestores({
        {"layer names", [] { engine::LayerMask::SetLayerName(8, "Blade"); },
         [] {
             return engine::LayerMask::NameToLayer("Blade") == -1 &&
                    engine::LayerMask::LayerToName(5) == "UI";
         }},
        {"asset cache", [cached] { *cached = engine::Resources::Load<engine::TextAsset>("scenes/Main"); },
         [cached] { return cached->expired(); }},
        {"network reachability",
         [] { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); },
         [] {
             return engine::Application::internetReachability() ==
                    engine::NetworkReachability::ReachableViaLocalAreaNetwork;
         }},
    });
}

}  // namespace
