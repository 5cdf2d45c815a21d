#pragma once
// The desktop device side: the native utility class that the bridge calls,
// answering as a phone would. Each method accepts exactly the bridge's
// argument list (activity first where the bridge passes it, callback id
// last) and raises a NativeError otherwise. Answers go through the
// NativeAnswerQueue to the SDK host, one message per answer; '|' inside a
// JSON part is written as \u007c so the message's parts stay apart.
// Tracking events are appended to a JSON-lines file in the user data folder.
// The login and the coin operations go to the reward server
// (RewardServerAddress). An ad plays on screen (AdPanel) and reports its
// events as the player watches and closes it; the banner is a strip at the
// screen's bottom (BannerStrip). Tests script the answers of ads that need
// an instant answer and of any callback operation; a scripted reply wins
// over the server.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "platform/bridge/AdTypes.h"
#include "platform/bridge/NativeClass.h"
#include "platform/desktop/AdPanel.h"
#include "platform/desktop/BannerStrip.h"
#include "platform/desktop/DesktopLogin.h"

namespace Torvik::Bramble::Platform {

class DesktopDevice {
public:
    static constexpr const char* kActivity = "desktop-activity";
    static constexpr const char* kTrackingFileName = "tracking.jsonl";

    struct NativeCall {
        std::string method;
        NativeArgs args;
    };
    struct PlayedAd {
        std::string adPlacement;
        std::string adType;
        std::string bannerType;
    };

    // Defines the native classes the bridge looks up, once.
    static DesktopDevice& EnsureInstalled();
    // The installed device, or null.
    static DesktopDevice* Get();
    static void ResetForTests();

    // The next ad answers these events at once instead of showing a panel.
    void ScriptAd(std::vector<adCallbackType> events);
    // The next call of `method` answers these parts, or never with nothing.
    void ScriptReply(const std::string& method, std::optional<std::vector<std::string>> parts);

    const std::vector<NativeCall>& calls() const { return calls_; }
    const std::vector<PlayedAd>& playedAds() const { return playedAds_; }
    // The ad on screen, or null (a closed one no longer counts).
    AdPanel* adPanel() const {
        AdPanel* panel = adPanel_.get();
        return panel && !panel->closed() ? panel : nullptr;
    }
    bool bannerShown() const { return bannerStrip_ && bannerStrip_->shown(); }
    const std::string& clipboard() const { return clipboard_; }
    static std::filesystem::path TrackingFile();
    // "language-COUNTRY" of the process locale ("en-US" when it names none).
    static std::string LanguagesAndCountry();

    std::int32_t versionCode = 1;
    // The advertising id; the desktop has none.
    std::string adId;

private:
    // One call as its handler sees it; `id` is empty for a method without
    // a callback.
    struct Invocation {
        const std::string& method;
        const NativeArgs& args;
        std::string id;
    };
    // One method of the utility class: its name, its arguments (A the
    // activity, t a text, a a text array, i a callback id) and its handler.
    struct Method {
        std::string_view name;
        std::string_view signature;
        NativeResult (*handler)(DesktopDevice&, const Invocation&);
    };
    // Every method, in the bridge's order.
    static std::span<const Method> Methods();

    void Define();
    NativeResult Handle(const Method& method, const NativeArgs& args);
    // Answers a callback operation: its scripted reply, else `parts`.
    void Answer(const Invocation& call, std::vector<std::string> parts);
    // Posts the next scripted reply of `method`, if one is queued.
    bool AnswerScripted(const std::string& method, const std::string& id);
    // The login and the coin operations, answered by the reward server.
    void AskServer(const Invocation& call);
    void PlayAd(const NativeArgs& args);
    void SetBannerShown(bool shown);
    void Track(const std::string& kind, const std::string& eventName, const std::string& valuesJson);

    std::vector<NativeCall> calls_;
    std::vector<PlayedAd> playedAds_;
    std::deque<std::vector<adCallbackType>> adScripts_;
    std::map<std::string, std::deque<std::optional<std::vector<std::string>>>> replyScripts_;
    engine::Handle<AdPanel> adPanel_;
    engine::Handle<BannerStrip> bannerStrip_;
    std::string clipboard_;
    DesktopLogin login_;
};

}  // namespace Torvik::Bramble::Platform
