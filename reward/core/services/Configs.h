#pragma once
// The built-in start records (KpData_Box JSON texts) of the gift boxes, the
// slot machine and the scratch card, read by their start steps in place of a
// server request.

#include <map>
#include <string>

#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

class Configs {
public:
    // FloatBox, OfflineBox, BubbleBox, PopupBox (one text for these two),
    // Slot and ScratchCard.
    static const std::map<SceneType, std::string>& AdGameCodeConfigs();
};

}  // namespace Torvik::Bramble::RvSDK
