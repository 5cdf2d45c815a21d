#pragma once
// The view framework's fixture: the reward fixture with the views' UI root,
// a login whose banner switch is chosen per test, and a listener that
// records what it is told.

#include <memory>
#include <string>
#include <vector>

#include "RewardTest.h"
#include "engine/core/GameObject.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace Torvik::Bramble::RvSDK::test {

class RecordingListener : public SDKViewLifeListener {
public:
    std::vector<std::string> told;
    void OnShow() override { told.push_back("show"); }
    void OnOpen() override { told.push_back("open"); }
    void OnFail(const std::string& error) override { told.push_back("fail:" + error); }
    void OnHide() override { told.push_back("hide"); }
    void OnDestroy() override { told.push_back("destroy"); }
};

class ViewTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        root_ = engine::GameObject::Create(SDKUIManager::kUIRootName);
    }

    // A login record whose daily_task switch is `dailyTask`.
    static void LoginWithDailyTask(int dailyTask) {
        LoginInfo info;
        info.configDto.gameScenesMap.daily_task = dailyTask;
        FrameConst::loginInfo(info);
    }

    // The banner calls made of the native side, in order: 'h' hide, 's' show.
    std::string BannerCalls() const {
        std::string out;
        for (const auto& call : const_cast<ViewTest*>(this)->device().calls()) {
            if (call.method == "HideBanner") out += 'h';
            if (call.method == "ShowBanner") out += 's';
        }
        return out;
    }

    SDKUIManager& ui() { return SDKUIManager::Instance(); }
    engine::GameObject* root() { return root_; }

private:
    engine::GameObject* root_ = nullptr;
};

}  // namespace Torvik::Bramble::RvSDK::test
