/*
 * Plays ads through the platform bridge and keeps two pieces of static state: whether the latest
 * play has earned its reward, and how far the banner is covered. A play opens the ad loading view,
 * and each answer hides it, is parsed into a kind and is matched against the caller's callback
 * map. RewardedVideo builds such a map, in which finish answers only set a flag and the close
 * answer picks the outcome. HideBanner and ShowBanner must be called in pairs with the same
 * entrance, because both pass the same filter before they touch the count.
 */
#include "reward/core/views/AdModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/web/ExtendsUserData.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/views/SDKUIManager.h"

namespace Torvik::Bramble::RvSDK {
namespace {

// Exists for its initialiser, which registers the reset during static initialisation; its value is
// not read here.
const bool registered = engine::Runtime::AddResetHook(&AdModel::ResetForTests);

// Tells whether a view with this entrance takes part in the banner count. Without login data, or
// with `daily_task` other than 1, no view does, so neither hiding nor showing changes anything.
bool BannerApplies(const std::string& entrance) {
    const auto& login = FrameConst::loginInfo();
    if (!login || login->configDto.gameScenesMap.daily_task != 1) return false;
    return std::none_of(AdModel::BannerFilter.begin(), AdModel::BannerFilter.end(),
                        [&](const char* f) { return entrance == f; });
}

}  // namespace

void AdModel::Play(const std::string& adPlacement, Platform::AdType adType, Platform::BannerType bannerType,
                   std::shared_ptr<AdCallbacks> callbacks) {
    engine::Log::Infof("AdModel: play {} ({})", adPlacement,
                       adType == Platform::AdType::reward ? "reward" : "Interstitial");
    // Cleared for each new play, so the flag speaks of the latest one and that play can be counted
    // once.
    isReward_ = false;
    SDKUIManager::Instance().ShowView(SceneType::AdLoad);
    Platform::PlatformUtil::GetInstance().PlayAd(
        adPlacement, Platform::ToText(adType), std::string(Platform::Name(bannerType)),
        [callbacks](const std::string& answer) {
            SDKUIManager::Instance().HideView(SceneType::AdLoad);
            const auto kind = Platform::ParseAdCallbackType(answer);
            if (!kind) {
                engine::Log::Warningf("AdModel: unknown ad answer '{}'", answer);
                return;
            }
            // Both finish kinds may arrive for one ad; the flag lets only the first add to the
            // task. playFinish followed by rewardFinish therefore adds 1, not 2. This happens
            // before the map is looked at, so plays without callbacks count too.
            if ((*kind == Platform::adCallbackType::playFinish ||
                 *kind == Platform::adCallbackType::rewardFinish) &&
                !isReward_) {
                isReward_ = true;
                Platform::ExtendsUserData::AddNewcomerWelfareData(Platform::NewcomerWelfareTaskType::Ad_num,
                                                                  1);
            }
            if (!callbacks) return;
            auto it = callbacks->find(*kind);
            if (it == callbacks->end()) return;
            // Removed before the call, so a callback that plays again starts clean.
            auto callback = std::move(it->second);
            callbacks->erase(it);
            if (callback) callback();
        });
}

std::shared_ptr<AdCallbacks> AdModel::RewardedVideo(std::function<void()> rewarded,
                                                    std::function<void()> notRewarded,
                                                    std::function<void()> failed) {
    // Shared by the finish and close callbacks of this one map, and separate from the static
    // `isReward_`, so a later play cannot change this video's outcome.
    auto isReward = std::make_shared<bool>(false);
    auto callbacks = std::make_shared<AdCallbacks>();
    (*callbacks)[Platform::adCallbackType::loadShow] = [] {};
    (*callbacks)[Platform::adCallbackType::loadFail] = failed;
    (*callbacks)[Platform::adCallbackType::willShowFail] = failed;
    (*callbacks)[Platform::adCallbackType::playFinish] = [isReward] { *isReward = true; };
    (*callbacks)[Platform::adCallbackType::rewardFinish] = [isReward] { *isReward = true; };
    (*callbacks)[Platform::adCallbackType::close] = [isReward, rewarded = std::move(rewarded),
                                                     notRewarded = std::move(notRewarded)] {
        // Decided when the close arrives, so a finish answer has to come before it to count.
        const auto& next = *isReward ? rewarded : notRewarded;
        if (next) next();
    };
    return callbacks;
}

void AdModel::HideBanner(const std::string& entrance) {
    if (!BannerApplies(entrance)) return;
    // Lowered on each call, even when the banner is already hidden, so that nested views are
    // counted: two of them take it from 1 to 0 to -1.
    --showBannerCount_;
    Platform::PlatformUtil::GetInstance().HideBanner();
}

void AdModel::ShowBanner(const std::string& entrance) {
    if (!BannerApplies(entrance)) return;
    // Stops at 1, so a show whose hide was not counted, for example one from before the login,
    // cannot push it higher. From -1 the first show gives 0 and the banner stays hidden; the
    // second gives 1 and shows it.
    if (showBannerCount_ <= 0) ++showBannerCount_;
    if (showBannerCount_ >= 1) Platform::PlatformUtil::GetInstance().ShowBanner();
}

void AdModel::ResetForTests() {
    isReward_ = false;
    showBannerCount_ = 1;
}

}  // namespace Torvik::Bramble::RvSDK
