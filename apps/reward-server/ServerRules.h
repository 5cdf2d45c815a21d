#pragma once
// The reward server's own limits: how long credentials live, how much a
// client may ask to be added, how many watched videos count a day. Every
// amount a client names is checked against these; a grant over a limit is
// refused and books nothing.

#include <cstdint>
#include <map>
#include <string>

namespace reward_server {

struct ScoreLimit {
    double perCall = 0;  // the most one addition may add
    double perDay = 0;   // the most the additions of one UTC day may add together
};

struct ServerRules {
    // Seconds a login's token and a signed header stay good.
    std::int64_t credentialLifetime = 24 * 3600;
    // Seconds a header's time stamp may run ahead of the server's clock.
    std::int64_t clockSkew = 300;
    // Client-asked additions by coin system; a system not listed gets none.
    // The game adds at most 1,000 coins at a time (its score and test panel
    // additions); cash is only ever granted by the server's own rules.
    std::map<std::string, ScoreLimit> scoreLimits = {{"coin", {1000, 20000}}};
    // Rewarded videos counted per account and UTC day.
    std::int64_t adWatchesPerDay = 50;
};

}  // namespace reward_server
