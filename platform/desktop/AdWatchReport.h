#pragma once
// Tells the reward server of every rewarded video watched to its end (the
// ad network's report on a phone), so that its rebate can be claimed: the
// answers after the reward wait until the server has booked the video.

#include <string>

#include "platform/desktop/AdPanel.h"

namespace Torvik::Bramble::Platform {

class AdWatchReport {
public:
    // `report` with the server told at the reward; without a login
    // (`adHeader` empty) nothing is told.
    static AdPanel::Report Wrap(AdPanel::Report report, std::string placement, std::string adHeader);
};

}  // namespace Torvik::Bramble::Platform
