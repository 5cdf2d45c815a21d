#pragma once
// A native answer in the status form: a success or failure marker, then the
// data, all split at '|'.

#include <string>
#include <vector>

namespace Torvik::Bramble::RvSDK {

struct StatusReply {
    enum class Status { Success, Fail, Other };

    Status status = Status::Other;
    std::vector<std::string> parts;  // every part, the marker first

    static StatusReply Parse(const std::string& text);
};

}  // namespace Torvik::Bramble::RvSDK
