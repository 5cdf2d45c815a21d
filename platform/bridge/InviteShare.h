#pragma once
// The share configuration that an invitation hands to the native side, and
// how its text is chosen for the player's country.

#include <string>
#include <vector>

namespace Torvik::Bramble::Platform {

struct ShareConfig {
    std::string OneLinkId_Android;
    std::string OneLinkId;
    std::string ShareContentDefault;
    std::string ShareContent;
    std::string inviteCode;
};

struct ShareContentEntry {
    std::string CountryCode;
    std::string content;
};

// What an invitation reads: the share settings, the per-country texts, the
// login account's invite code and the current country.
struct InviteShare {
    ShareConfig shareConfig;
    std::vector<ShareContentEntry> ShareContents;
    std::string inviteCode;
    std::string countryCode;
};

// Fills the invite code and the chosen text (the last non-blank entry of the
// country, else the default) and writes the record as JSON.
std::string ShareConfigJson(InviteShare share);

}  // namespace Torvik::Bramble::Platform
