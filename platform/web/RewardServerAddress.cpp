/*
 * Keeps one address for the whole process; Get returns a reference to it, so a later Set shows
 * through a reference taken earlier.
 */
#include "platform/web/RewardServerAddress.h"

namespace Torvik::Bramble::Platform {
namespace {

std::string& Address() {
    static std::string address;
    return address;
}

}  // namespace

void RewardServerAddress::Set(std::string baseUrl) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    Address() = std::move(baseUrl);
}

const std::string& RewardServerAddress::Get() {
    return Address();
}

void RewardServerAddress::ResetForTests() {
    Address().clear();
}

}  // namespace Torvik::Bramble::Platform
