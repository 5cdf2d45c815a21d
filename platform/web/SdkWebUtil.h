#pragma once
// The reward layer's one client of its server: a POST with a JSON text body
// or a GET with a query, carrying the login's ad header. A request is a
// routine to start on the SDK host (SDKGaming::instance()); it ends in
// exactly one call of success or fail, or is dropped silently with its
// host. Replies are handed on as text; ReplyEnvelope reads them, except for
// the remote configuration, which GetConfig reads itself. No retries.
//
//   host->StartCoroutine(SdkWebUtil::SendPostRequest(url, body, onReply, onFail));

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "platform/web/ConfigModel.h"

namespace engine {
class GameObject;
class Image;
class WebRequest;
}  // namespace engine

namespace Torvik::Bramble::Platform {

struct SdkWebSettings {
    int postTimeoutSeconds = 20;
    int getTimeoutSeconds = 10;
};

class SdkWebUtil {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using ConfigCallback = std::function<void(const RvSDK::ConfigModel&)>;
    // The query of a GET, in its order; values are sent unescaped.
    using Query = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kPostNotLoggedIn = "not logged in";
    static constexpr const char* kGetNotLoggedIn = "SdkWebUtil: request before login";
    static constexpr const char* kPairSeparator = "&";
    static constexpr const char* kPairFormat = "{}={}";
    static constexpr const char* kJoinFormat = "{}?{}";
    // The clean-up of GET and ping replies: escaped slashes become plain.
    static constexpr const char* kCleanFrom = "\\/";
    static constexpr const char* kCleanTo = "/";
    // Starts every log line of a failed configuration request.
    static constexpr const char* kConfigFailPrefix = "SdkWebUtil GetConfig failed: ";

    // The login's ad header; absent (or unset) before the login has succeeded.
    static inline std::function<std::optional<std::string>()> loginAdHeader;
    // The address of the reward server's game service, set by the reward layer.
    static inline std::function<std::string()> serverHost;
    static inline SdkWebSettings settings;

    static engine::Routine SendPostRequest(std::string url, std::string bodyStr, TextCallback success,
                                           TextCallback fail);
    // No query leaves the URL as it is; an empty one still joins it.
    static engine::Routine SendGetRequest(std::string url, std::optional<Query> data, TextCallback success,
                                          TextCallback fail);
    // Posts the configuration request on the SDK host and reads the reply's
    // record; exactly one callback runs (either may be empty).
    static void GetConfig(ConfigCallback success, TextCallback fail);
    // A GET without headers on the SDK host that only logs its outcome.
    static void PingUrl(const std::string& fullUrl);

    // Hands a finished GET on: its cleaned reply to `success` on status 200,
    // else the error (or the status) to `fail`; logged under `who` with
    // `logUrl`, a URL fit for the log.
    static void AnswerGet(const engine::WebRequest& request, const std::string& who,
                          const std::string& logUrl, const TextCallback& success, const TextCallback& fail);
    static std::string CleanReply(std::string text);
    static std::string BuildUrl(const std::string& url, const std::optional<Query>& data);
    // A text fit for the log: JSON with the identity token, the signature
    // and the ad header masked; other text by its length only.
    static std::string ForLog(const std::string& text);

    static void ResetForTests();

    // View and value helpers (SdkWebUtilViews.cpp).
    // One coin system of the SDK settings: its server id and its icon's sprite path.
    struct CurrencyIcon {
        std::string sysCode;
        std::string image;
    };
    // The SDK settings' coin systems, set by the reward layer; none when unset.
    static inline std::function<std::vector<CurrencyIcon>()> currencyIcons;
    // Where a currency icon's URL is looked up when it is not remote.
    static constexpr const char* kCurrencyIconFolder = "textures/currency";

    // The icon of the coin system `sysCode` (the last listed entry of that
    // code wins), else the picture at `url` when there is one.
    static void SetCurrencyIcon(engine::Image* image, const std::string& sysCode, const std::string& url);
    // "RRGGBBAA", exactly eight hexadecimal digits; anything else logs an
    // error and gives white.
    static engine::Color HexToColor(const std::string& hex);
    // Whether the screen is taller than one and a half times its width.
    static bool IsPhone();
    // Every particle system under the root, inactive ones included, draws on
    // the layer; its order changes too when `sortingOrder` is 0 or more.
    static void SetParticleLayer(engine::GameObject* particalRoot, const std::string& sortingLayerName,
                                 int sortingOrder);
    // Deletes the folder's files, then its sub-folders the same way, then
    // the folder; false on the first error (what went stays gone).
    static bool DeleteADirectory(const std::string& strPath);
};

}  // namespace Torvik::Bramble::Platform
