#pragma once
// The share configuration that an invitation hands to the native side, and
// how its text is chosen for the player's country.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "platform/bridge/ECountryCode.h"

namespace Torvik::Bramble::Platform {

// Its fields are the JSON keys, in the order the native side reads them.
struct ShareConfig {
    std::string OneLinkId_Android;
    std::string OneLinkId;
    std::string ShareContentDefault;
    std::string ShareContent;
    std::string inviteCode;

    void Fields(engine::FieldVisitor& v) {
        v.Field("OneLinkId_Android", OneLinkId_Android);
        v.Field("OneLinkId", OneLinkId);
        v.Field("ShareContentDefault", ShareContentDefault);
        v.Field("ShareContent", ShareContent);
        v.Field("inviteCode", inviteCode);
    }
};

struct ShareContentEntry {
    Halvard::ECountryCode CountryCode = Halvard::ECountryCode::English;
    std::string content;

    void Fields(engine::FieldVisitor& v) {
        int code = static_cast<int>(CountryCode);
        v.Field("CountryCode", code);
        CountryCode = static_cast<Halvard::ECountryCode>(code);
        v.Field("content", content);
    }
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
