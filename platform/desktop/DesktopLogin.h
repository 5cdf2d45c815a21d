#pragma once
// The desktop device side's login against the reward server. The device's
// id and its random key are made once and kept in owner-only files of the
// user data folder, so every run logs in to the same account (the server
// registers the key at the first login and asks for it at every later one); the channel comes from the login
// configuration the bridge passes. The signed header of the last login is
// kept for the coin operations.
//
// The answer is the status form's parts: the success marker, the LoginInfo
// JSON and the signed header's JSON; or the failure marker alone after an
// error line that never holds the token or the header.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Torvik::Bramble::Platform {

class DesktopLogin {
public:
    static constexpr const char* kDeviceIdFileName = "device-id";
    static constexpr const char* kDeviceKeyFileName = "device-key";

    using Answer = std::function<void(std::vector<std::string> parts)>;

    DesktopLogin();

    // Logs in with `loginConfigJson` (remembered for LoginAgain); `answer`
    // runs on the main thread once the server has answered or failed.
    void Login(const std::string& loginConfigJson, const std::string& countryCode, Answer answer);
    // Logs in again with the last login configuration.
    void LoginAgain(const std::string& countryCode, Answer answer);
    // The signed header of the last successful login; empty before one.
    const std::string& adHeader() const { return *adHeader_; }
    // The same header as it will stand after later logins too.
    std::shared_ptr<const std::string> sharedAdHeader() const { return adHeader_; }

    static std::filesystem::path DeviceIdFile();
    // The device's id, made and stored (owner-only) on first use; empty
    // after an error line when the file cannot be read or written.
    static std::string DeviceId();
    static std::filesystem::path DeviceKeyFile();
    // The device's key, made and stored (mode 0600) on first use; empty
    // after an error line when the file cannot be made, is open to others
    // or holds no key.
    static std::string DeviceKey();

private:
    std::string loginConfigJson_ = "{}";
    // Shared with the replies in flight, which write it only while it lives.
    std::shared_ptr<std::string> adHeader_;
};

}  // namespace Torvik::Bramble::Platform
