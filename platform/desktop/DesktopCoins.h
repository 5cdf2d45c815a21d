#pragma once
// The coin operations of the desktop device side (coin configurations, a
// user's coins, adding and taking score): each goes to the reward server
// with the login's signed header and answers in the status form, the success
// marker and the JSON of one member of the reply's data (of the whole data
// for the query by coin code and for adding and taking score), or the
// failure marker alone after an error line.

#include <string>
#include <vector>

#include "platform/desktop/DesktopLogin.h"

namespace Torvik::Bramble::Platform {

class DesktopCoins {
public:
    // Sends the coin operation `method` with its text arguments, the
    // callback id left off. Refused before a login (no `adHeader`).
    static void Send(const std::string& method, const std::vector<std::string>& args,
                     const std::string& adHeader, DesktopLogin::Answer answer);
};

}  // namespace Torvik::Bramble::Platform
