/*
 * Connects the view-model base and the SDK entry to concrete models through function hooks, so
 * that those two can call them without naming them.
 */
#include "reward/core/views/GiftBoxHooks.h"

#include "reward/core/services/RvSDK.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {

void GiftBoxHooks::Install() {
    ViewModelBase::hooks.showSettlement = [](const KpDataCommon& data, SceneType scene) {
        SettlementModel::Show(data, scene);
    };
    // Reads the flag at each call, not once at installation.
    ViewModelBase::hooks.popupBoxIsLoading = [] { return PopupBoxModel::Instance().isLoading; };
    RvSDK::offlineBoxAutoShow = [] { OfflineBoxModel::Instance().AutoShow(nullptr); };
}

}  // namespace Torvik::Bramble::RvSDK
