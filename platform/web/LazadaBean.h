#pragma once
// The partner coupon ad's records: a campaign of the client's table, the
// targeting answer's data and the outcome handed to the lucky draw page.

#include <string>
#include <vector>

namespace Torvik::Bramble::Platform {

struct LazadaCampaign {
    std::string campaignId;
    std::string campaignType;
    std::string deeplink;
    std::string clickUrl;
    std::string impressionTrackingUrl;
    std::string clickTrackingUrl;
};

struct LazadaRatItem {
    std::string campaignId;
    std::string adgroupId;  // not used
    bool eligible = false;
};

struct LazadaRatData {
    std::vector<LazadaRatItem> items;
    std::string token;
};

// With `show` false every other field is empty.
struct LazadaBean {
    bool show = false;
    std::string token;
    std::string eventId;
    std::string campaignId;
    std::string campaignType;
    std::string deeplink;
    std::string clickUrl;
    std::string impressionTrackingUrl;
    std::string clickTrackingUrl;
};

}  // namespace Torvik::Bramble::Platform
