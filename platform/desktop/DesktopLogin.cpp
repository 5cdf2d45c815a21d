#include "platform/desktop/DesktopLogin.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/desktop/DesktopServerRequest.h"
#include "platform/web/PartnerKeys.h"
#include "platform/web/RewardApi.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;
namespace {

bool IsDeviceId(const std::string& text) {
    if (text.empty() || text.size() > api::kMaxDeviceIdSize) return false;
    for (const char c : text)
        if (c <= ' ' || c > '~') return false;
    return true;
}

std::string NewDeviceId() {
    std::random_device random;
    std::string id = "desktop-";
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random());
    return id;
}

// Writes a new file only its owner may read or write; false after an error line.
bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Errorf("DesktopLogin: cannot create {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    const std::string text = line + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (written && synced) return true;
    engine::Log::Errorf("DesktopLogin: cannot write {}", file.string());
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
}

bool IsObjectMember(const nlohmann::json& object, std::string_view key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_object();
}

}  // namespace

DesktopLogin::DesktopLogin() : adHeader_(std::make_shared<std::string>()) {}

std::filesystem::path DesktopLogin::DeviceIdFile() {
    return engine::Paths::UserDataDir() / kDeviceIdFileName;
}

std::string DesktopLogin::DeviceId() {
    const std::filesystem::path file = DeviceIdFile();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string id;
        std::getline(in, id);
        if (IsDeviceId(id)) return id;
        engine::Log::Errorf("DesktopLogin: {} holds no device id; remove it to make a new one",
                            file.string());
        return {};
    }
    const std::string id = NewDeviceId();
    if (!WriteOwnerOnly(file, id)) return {};
    engine::Log::Infof("DesktopLogin: made a new device id in {}", file.string());
    return id;
}

std::filesystem::path DesktopLogin::DeviceKeyFile() {
    return engine::Paths::UserDataDir() / kDeviceKeyFileName;
}

std::string DesktopLogin::DeviceKey() {
    const std::filesystem::path file = DeviceKeyFile();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto key = PartnerKeys::ReadKeyFile(file);
        if (key && key->size() >= api::kMinDeviceKeySize && key->size() <= api::kMaxFieldSize) return *key;
        engine::Log::Errorf("DesktopLogin: {} holds no usable device key", file.string());
        return {};
    }
    std::random_device random;
    std::string key;
    for (int i = 0; i < 8; ++i) key += fmt::format("{:08x}", random());
    if (!WriteOwnerOnly(file, key)) return {};
    engine::Log::Infof("DesktopLogin: made a new device key in {}", file.string());
    return key;
}

void DesktopLogin::Login(const std::string& loginConfigJson, const std::string& countryCode, Answer answer) {
    loginConfigJson_ = loginConfigJson;
    auto fail = [answer](const std::string& why) {
        engine::Log::Errorf("DesktopLogin: login failed: {}", why);
        answer({PlatformUtil::kFailMarker});
    };
    const auto config = nlohmann::json::parse(loginConfigJson, nullptr, false);
    if (!config.is_object()) return fail("the login configuration is not a JSON object");
    const auto channel = config.value(api::kChannel, nlohmann::json(""));
    if (!channel.is_string()) return fail("the login configuration's channel is not a text");
    const std::string deviceId = DeviceId();
    if (deviceId.empty()) return fail("no device id");
    const std::string deviceKey = DeviceKey();
    if (deviceKey.empty()) return fail("no device key");
    const nlohmann::json body = {{api::kDeviceId, deviceId},
                                 {api::kDeviceKey, deviceKey},
                                 {api::kCountryCode, countryCode},
                                 {api::kChannel, channel}};
    std::weak_ptr<std::string> header = adHeader_;
    auto reply = [header, answer, fail](const nlohmann::json& data) {
        if (!data.is_object() || !IsObjectMember(data, api::kLoginInfo) ||
            !IsObjectMember(data, api::kAdHeader) || !IsObjectMember(data[api::kLoginInfo], "accountDto"))
            return fail("the reply holds no login record and header");
        const nlohmann::json& info = data[api::kLoginInfo];
        const std::string adHeader = data[api::kAdHeader].dump();
        if (auto kept = header.lock()) *kept = adHeader;
        const nlohmann::json& account = info["accountDto"];
        const bool newUser = account.contains("newUser") && account["newUser"] == true;
        engine::Log::Infof("DesktopLogin: logged in as user {}{}",
                           account.value("userId", nlohmann::json()).dump(),
                           newUser ? " (a new account)" : "");
        answer({PlatformUtil::kSuccessMarker, info.dump(), adHeader});
    };
    DesktopServerRequest::Post(api::kLoginPath, body, "", std::move(reply), fail);
}

void DesktopLogin::LoginAgain(const std::string& countryCode, Answer answer) {
    Login(std::string(loginConfigJson_), countryCode, std::move(answer));
}

}  // namespace Torvik::Bramble::Platform
