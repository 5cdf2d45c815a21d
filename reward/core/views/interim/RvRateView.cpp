/*
 * Asks the server whether the rating prompt may open and remembers on the device that the player
 * has rated. ShowView stops at the stored flag, otherwise covers the wait with the loading view
 * and opens the prompt on an accepted reply. Rate stores the flag and closes the prompt; the later
 * button closes it without storing anything, so a later ShowView can ask again.
 */
#include "reward/core/views/interim/RvRateView.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/views/SDKUIManager.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvRateView);

void RvRateView::Fields(engine::FieldVisitor& v) {
    RvCommonView::Fields(v);
    v.Field("rateButton", rateButton);
    v.Field("laterButton", laterButton);
}

void RvRateView::Awake() {
    if (rateButton) rateButton->onClick.AddListener([] { Rate(); });
    if (laterButton) laterButton->onClick.AddListener([this] { Destroy(); });
}

bool RvRateView::IsRated() {
    // Only a stored 1 counts as rated; a missing key reads as -1 and so lets the prompt through.
    return engine::PlayerPrefs::GetInt(kRatedKey, -1) == 1;
}

void RvRateView::ShowView() {
    if (IsRated()) {
        engine::Log::Info("RvRateView: the player has rated; no prompt");
        return;
    }
    // Shown before the request, so both callbacks must hide it again.
    SDKUIManager::Instance().ShowView(SceneType::Loading);
    RewardRequest::Post(
        FrameConst::CommonServerHost() +
            std::string(platform::reward_api::InService(platform::reward_api::kRatePromptPath,
                                                        platform::reward_api::kCommonService)),
        Platform::SDKGaming::kDefaultPayload,
        [](const Platform::ReplyEnvelope& reply) {
            // Hidden before the reply is examined, so a refusal does not leave the loading view up
            // either.
            SDKUIManager::Instance().HideView(SceneType::Loading);
            if (!reply.ok) {
                engine::Log::Warningf("RvRateView: the prompt was refused with {}", reply.code);
                return;
            }
            SDKUIManager::Instance().ShowView(SceneCommonType::RateView);
        },
        [](const std::string& error) {
            SDKUIManager::Instance().HideView(SceneType::Loading);
            engine::Log::Warningf("RvRateView: the prompt request failed: {}", error);
        });
}

void RvRateView::Rate() {
    // Stored before the view goes, so the next ShowView already stops at IsRated.
    engine::PlayerPrefs::SetInt(kRatedKey, 1);
    SDKUIManager::Instance().DestroyView(SceneCommonType::RateView);
}

}  // namespace Torvik::Bramble::RvSDK
