#pragma once
// The partner's (Lazada) targeting client: asks which campaign of a fixed
// table suits this device with a signed GET and hands back one LazadaBean,
// to show or not. The app key and the signing secret are read from their
// owner-only files (PartnerKeys) at each request; without them nothing is
// sent. Neither reaches the log. No retries.
//
//   LazadaAdClient::RatRequest(gaid, country, [](const LazadaBean& bean) { if (bean.show) ...; });

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/web/LazadaBean.h"
#include "platform/web/PartnerKeys.h"
#include "platform/web/PartnerSignature.h"
#include "platform/web/SdkWebUtil.h"

namespace engine {
class WebRequest;
}

namespace Torvik::Bramble::Platform {

class LazadaAdClient {
public:
    using BeanCallback = std::function<void(const LazadaBean&)>;
    using TextCallback = SdkWebUtil::TextCallback;
    using Parameters = platform::partner_api::Parameters;

    static constexpr int kTimeoutSeconds = 30;
    static constexpr const char* kAccount = "slicegame";
    // No alternative device id on this platform: without an advertising id
    // the device parameter is left out.
    static constexpr const char* kAlternativeId = "";
    // The event id is the UUID with its hyphens dropped.
    static constexpr const char* kEventIdFrom = "-";
    static constexpr const char* kEventIdTo = "";
    // The fail texts of a request that is never sent.
    static constexpr const char* kNoKeys = "LazadaAdClient: no partner keys; nothing sent";
    static constexpr const char* kNoServer = "LazadaAdClient: no server address; nothing sent";
    static constexpr const char* kNoSignature = "LazadaAdClient: cannot sign; nothing sent";

    // Asks on the SDK host; `finish` (may be empty) runs exactly once.
    static void RatRequest(const std::string& gaid, const std::string& countryCode, BeanCallback finish);

    // One signed request: builds, signs and sends it to the run's server,
    // then calls success with the cleaned reply text or fail with the error.
    static engine::Routine SignedRequestRoutine(std::string countryCode, std::string gaid,
                                                std::string alternativeId, TextCallback success,
                                                TextCallback fail);

    // The seven request parameters in their order (the device one only with an id).
    static Parameters RequestParameters(const PartnerKeys& keys, const std::string& timestamp,
                                        const std::string& countryCode, const std::string& gaid,
                                        const std::string& alternativeId);
    // The URL of the parameters followed by their signature; nothing when
    // the digest is unavailable.
    static std::optional<std::string> SignedUrl(const std::string& baseUrl, Parameters parameters,
                                                const std::string& secret);
    // The URL with the app key and the signature masked, for the log.
    static std::string UrlForLog(const std::string& url);
    // Starts the GET of a final URL: the client header only, kTimeoutSeconds.
    static std::shared_ptr<engine::WebRequest> Send(const std::string& finalUrl);
    // The bean of an answer's text: the first eligible item of a table campaign.
    static LazadaBean ReadAnswer(const std::string& text);

    // The campaign table, in its order, and its ids as one JSON array text.
    static const std::vector<LazadaCampaign>& Campaigns();
    static std::string CampaignIds();
};

}  // namespace Torvik::Bramble::Platform
