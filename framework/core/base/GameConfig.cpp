/*
 * Hands the configured load type to the resource manager on Awake and, on request, preloads
 * bundles in a coroutine. Bundles are loaded one after another, their assets are requested and
 * stored in the manager's cache, the bundles are unloaded, and one event announces the end.
 */
#include "framework/core/base/GameConfig.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/resources/AssetBundle.h"
#include "framework/core/resources/ResourcesMa.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GameConfig);

void GameConfig::Fields(engine::FieldVisitor& v) {
    v.Field("loadType", loadType);
}

void GameConfig::Awake() {
    MaMono<GameConfig>::Awake();
    // Copied once here: a later change of the field does not reach the manager.
    ResourcesMa::loadType = loadType;
    isInit = true;
}

void GameConfig::LoadAB(std::vector<std::string> names) {
    StartCoroutine(PreloadBundles(std::move(names)));
}

// The names are taken by value because the routine outlives the call that starts it.
engine::Routine GameConfig::PreloadBundles(std::vector<std::string> names) {
    // Plain index loops and state kept outside the loops: locals of loop
    // bodies that live across a suspension are not safe with every compiler.
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    std::shared_ptr<AssetBundleCreateRequest> bundleRequest;
    for (std::size_t i = 0; i < names.size(); ++i) {
        bundleRequest = ResourcesMa::LoadABAsync(names[i]);
        while (!bundleRequest->isDone()) co_await engine::NextFrame{};
        bundles.push_back(bundleRequest->assetBundle);
    }
    std::vector<std::string> assetNames;
    std::vector<std::shared_ptr<AssetBundleRequest>> assetRequests;
    for (std::size_t b = 0; b < bundles.size(); ++b) {
        if (!bundles[b]) continue;
        assetNames = bundles[b]->GetAllAssetNames();
        assetRequests.clear();
        // All requests of a bundle start before the first is awaited, and request `a` belongs to
        // name `a`; the storing loop below relies on that pairing.
        for (const std::string& assetName : assetNames)
            assetRequests.push_back(bundles[b]->LoadAssetAsync("Any", assetName));
        for (std::size_t a = 0; a < assetRequests.size(); ++a) {
            while (!assetRequests[a]->isDone()) co_await engine::WaitForFixedUpdate{};
            ResourcesMa::AddObject(bundles[b]->name(), assetNames[a], assetRequests[a]->asset);
        }
    }
    // Unloading waits until the assets of every bundle are stored. The event follows even when a
    // bundle came back null.
    for (const auto& bundle : bundles)
        if (bundle) bundle->Unload();
    EventMa::Notify(ABLoadCompleteArgs::EventId);
}

}  // namespace Corvane
