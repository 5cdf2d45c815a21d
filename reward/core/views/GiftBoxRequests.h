#pragma once
// The start and claim requests the four gift-box models share.

#include <optional>
#include <string>

#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK::gift_box {

// The built-in start record of `scene` (the gift boxes' and the scratch
// card's); nullopt after an error line when there is none or it is unreadable.
std::optional<KpData_Box> StartRecord(SceneType scene);

// Fills the model's data from the built-in start record of its scene and
// opens its view when the show gate passes; the success callback follows
// either way. With `checkOffline` the start ends, with no callback, while
// the offline time is below the record's `lockInterval` or its `countdown`
// is not 0.
void ReqStar(ViewModelBase& model, ViewModelBase::Action success, ViewModelBase::Action fail,
             bool checkOffline);

// Posts `body` to the box-claim path behind the loading view. A success
// replaces the model's data with the reply's, and with `settle` opens the
// settlement and hands the balance on, then calls `success`; anything else
// calls `fail`.
void ReqFinished(ViewModelBase& model, const std::string& body, bool settle, ViewModelBase::Action success,
                 ViewModelBase::Action fail);

}  // namespace Torvik::Bramble::RvSDK::gift_box
