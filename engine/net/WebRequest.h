#pragma once
// HTTP requests on libcurl's multi interface, polled once a frame on the
// main thread: a request completes in a later frame and its callback runs
// there.
//
// A reply body is capped (SetMaxBodyBytes); a larger one fails the request.
// Redirects are followed, at most five, only to the same scheme, host and
// port: one elsewhere fails the request, so its headers and body stay home.
//
//   auto r = WebRequest::Post(url, body, {{"Content-Type", "application/json"}}, 20);
//   r->completed = [](const WebRequest& r) { if (r.ok()) use(r.text()); };
//   co_await WaitUntil{[&] { return r->isDone(); }};

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::map<std::string, std::string>;

    static std::shared_ptr<WebRequest> Get(const std::string& url, int timeoutSeconds = 10,
                                           Headers headers = {});
    static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                            Headers headers = {}, int timeoutSeconds = 20);
    ~WebRequest();

    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{16} << 20;
    // "scheme://host:port" of a URL, lower case, the port always given;
    // nullopt for a URL that does not parse.
    static std::optional<std::string> OriginOf(const std::string& url);

    // The largest reply body of requests started from now on, until the
    // engine is reset.
    static void SetMaxBodyBytes(std::size_t bytes);
    // Requests to the origin of `url` started from now on trust the
    // certificate authorities in `caFile` (PEM) in place of the system's,
    // until the engine is reset; false when the URL does not parse.
    static bool TrustCaFile(const std::string& url, const std::string& caFile);

    bool isDone() const { return done_; }
    // A transport failure (no connection, time-out, bad URL): the text is in error().
    bool isNetworkError() const { return done_ && !error_.empty(); }
    // Finished with a 2xx status.
    bool ok() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }
    long responseCode() const { return status_; }
    // Failed because the reply body was over the cap.
    bool bodyTooLarge() const { return done_ && bodyTooLarge_; }
    const std::string& text() const { return response_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    int timeoutSeconds() const { return timeout_; }
    std::string GetResponseHeader(const std::string& name) const;
    // Stops it; it completes with the error "aborted".
    void Abort();

    // Runs once on the main thread when the request ends, however it ends.
    std::function<void(const WebRequest&)> completed;

private:
    friend class WebRequestSystem;
    WebRequest() = default;
    std::string url_, method_, body_, response_, error_;
    Headers requestHeaders_, responseHeaders_;
    long status_ = 0;
    int timeout_ = 10;
    std::chrono::steady_clock::time_point deadline_;  // the time-out covers every redirect
    std::size_t maxBody_ = kDefaultMaxBodyBytes;
    bool bodyTooLarge_ = false;
    int redirects_ = 0;
    bool done_ = false;
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
};

}  // namespace engine
