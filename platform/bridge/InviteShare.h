#pragma once
// The share configuration that an invitation hands to the native side, and
// how its text is chosen for the player's country.

#include <string>
#include <vector>

#include "platform/bridge/ECountryCode.h"

namespace Torvik::Bramble::Platform {

struct ShareConfig {
    std::string OneLinkId_Android;
    std::string OneLinkId;
    std::string ShareContentDefault;
    std::string ShareContent;
    std::string inviteCode;
};

struct ShareContentEntry {
    Halvard::ECountryCode CountryCode = Halvard::ECountryCode::English;
    std::string content;
};

// The share settings and per-country texts of the extensions' configuration.
struct InviteShareTexts {
    ShareConfig shareConfig;
    std::vector<ShareContentEntry> ShareContents;
};

// What an invitation reads: the share settings, the per-country texts and
// the login account's invite code.
struct InviteShare : InviteShareTexts {
    std::string inviteCode;
};

// Fills the invite code and the chosen text (the last non-blank entry of the
// current country code, else the default) and writes the record as JSON.
std::string ShareConfigJson(InviteShare share, Halvard::ECountryCode current);

}  // namespace Torvik::Bramble::Platform
