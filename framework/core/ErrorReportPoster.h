#pragma once
// Posts error reports over https on one background thread, without awaiting
// them: a failed or refused post is dropped, and nothing is logged.

#include <string>

namespace Corvane {

class ErrorReportPoster {
public:
    // Queues one POST of a JSON body ("Content-Type: application/json").
    // Only https addresses are sent; redirects must stay on https.
    static void Post(const std::string& url, const std::string& body);
};

}  // namespace Corvane
