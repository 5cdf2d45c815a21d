/*
 * Runs HTTP transfers without blocking the frame. Get and Post fill in a request and hand it to
 * one engine system, which gives it a curl easy handle on a shared multi handle and keeps it alive
 * in an active list. The poll at frame start drives the transfers, and curl's callbacks write the
 * reply into the request meanwhile. A finished transfer is either relaunched on the same handle,
 * for a redirect within its origin, or ended: taken off the list, its handles freed, then its
 * callback run.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextTools.h"

namespace engine {

namespace {

constexpr int kMaxRedirects = 5;

// The parameter is unsigned so that UTF-8 bytes from 0x80 up are not taken for negative values
// below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Control characters and backslashes as C escapes, so that text from outside
// cannot break or colour a log line.
std::string EscapeForLog(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        // Doubling the backslash keeps a typed "\n" in the text distinct from an escaped line
        // feed.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (IsControl(c)) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A name is a non-empty token without controls, spaces or colons; a value
// has no line break or NUL that could end the header early.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    const bool nameOk = !name.empty() && std::none_of(name.begin(), name.end(), [](unsigned char c) {
        return IsControl(c) || c == ' ' || c == ':';
    });
    // The length of 3 is needed: without it the view would end before the NUL and not search for
    // it.
    return nameOk && value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Other 3xx codes, such as 304, are ordinary replies and end the request.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

std::optional<std::string> WebRequest::OriginOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    std::string origin;
    for (const auto& [part, separator] : {std::pair{CURLUPART_SCHEME, "://"}, std::pair{CURLUPART_HOST, ":"},
                                          std::pair{CURLUPART_PORT, ""}}) {
        char* text = nullptr;
        // The flag fills in the scheme's port when the URL has none, so an https URL compares
        // equal to the same one with 443 spelled out.
        if (curl_url_get(u.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
        origin += ToLower(text);
        origin += separator;
        curl_free(text);
    }
    return origin;
}

// Owns the curl multi handle; polls it once a frame.
class WebRequestSystem : public EngineSystem {
public:
    WebRequestSystem() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~WebRequestSystem() override {
        for (auto& r : active_) Release(*r);
        curl_multi_cleanup(multi_);
    }
    int Order() const override { return -100; }
    void OnFrameStart() override { Poll(); }

    std::size_t maxBody = WebRequest::kDefaultMaxBodyBytes;
    std::map<std::string, std::string> caFiles;  // by origin

    void Start(const std::shared_ptr<WebRequest>& r) {
        CURL* e = curl_easy_init();
        if (!e) {
            Finish(r, "cannot create a request");
            return;
        }
        r->easy_ = e;
        r->maxBody_ = maxBody;
        // Set once, before the first launch; a redirect does not move it.
        r->deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(r->timeout_);
        curl_easy_setopt(e, CURLOPT_URL, r->url_.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Redirects are followed here, after their target is checked.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // This stops replies that announce too great a length; OnBody counts the bytes of those
        // that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r->maxBody_));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        // curl keeps raw pointers to the request here and below. They stay valid because active_
        // holds the request until its handle is released. OnBody gets the request, OnHeader only
        // its header map, and their casts must match.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &r->responseHeaders_);
        curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
        // Chosen once for the handle, which suffices because redirects never leave the origin.
        if (const auto origin = WebRequest::OriginOf(r->url_)) {
            if (const auto ca = caFiles.find(*origin); ca != caFiles.end())
                curl_easy_setopt(e, CURLOPT_CAINFO, ca->second.c_str());
        }
        if (r->method_ == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // curl does not copy this buffer, so body_ must stay unchanged until the transfer
            // ends. The explicit size lets a body contain NUL bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->body_.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->body_.size()));
        }
        curl_slist* list = nullptr;
        for (auto& [k, v] : r->requestHeaders_) {
            if (!IsSafeHeader(k, v)) {
                Log::Errorf("request header \"{}\" has a bad name or a line break; not sent",
                            EscapeForLog(k));
                continue;
            }
            list = curl_slist_append(list, (k + ": " + v).c_str());
        }
        // curl reads the list during the transfer without copying it, so it is kept for Release to
        // free.
        r->headerList_ = list;
        if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
        // Must come before Launch, because End expects to find the request in the list.
        active_.push_back(r);
        if (!Launch(*r)) End(r, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }

    void Poll() {
        if (active_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            WebRequest* raw = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &raw);
            auto it = std::find_if(active_.begin(), active_.end(), [raw](auto& p) { return p.get() == raw; });
            if (it == active_.end()) continue;
            // A copy of the pointer, not a reference: End erases the list's entry, and the
            // callback may start requests that reallocate the list.
            auto r = *it;
            curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &r->status_);
            // Read before the handle is removed from the multi handle, since the message is no
            // longer valid after that.
            const CURLcode code = m->data.result;
            std::string error;
            // Tested first, because a transfer stopped by OnBody reaches here as a plain write
            // error that would hide the reason.
            if (r->bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
                r->bodyTooLarge_ = true;
                r->response_.clear();
                error = fmt::format("the reply body is larger than {} bytes", r->maxBody_);
            } else if (code != CURLE_OK) {
                error = curl_easy_strerror(code);
            } else if (char* target = nullptr;
                       IsRedirect(r->status_) &&
                       curl_easy_getinfo(m->easy_handle, CURLINFO_REDIRECT_URL, &target) == CURLE_OK &&
                       target) {
                error = FollowRedirect(*r, target);
                // An empty string means that the request is under way again and stays active.
                if (error.empty()) continue;
            }
            // HTTP failures such as 404 also end with an empty error; the status tells them apart.
            End(r, error);
        }
    }

    void Abort(WebRequest& r) {
        auto it = std::find_if(active_.begin(), active_.end(), [&r](auto& p) { return p.get() == &r; });
        if (it == active_.end()) return;
        auto keep = *it;  // End drops the list's reference
        End(keep, "aborted");
    }

private:
    static size_t OnBody(char* data, size_t size, size_t n, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        // Subtracting avoids an overflowing sum, and the stored size never exceeds the cap, so the
        // difference cannot wrap. With a cap of 10 and 8 bytes stored, a block of 3 is refused.
        if (size * n > r->maxBody_ - r->response_.size()) {
            r->bodyTooLarge_ = true;
            return 0;  // curl stops the transfer
        }
        r->response_.append(data, size * n);
        return size * n;
    }
    static size_t OnHeader(char* data, size_t size, size_t n, void* user) {
        std::string line(data, size * n);
        // Lines without a colon, such as the blank one that closes the headers, are skipped.
        // "Content-Type: text/plain\r\n" is stored as "content-type" with "text/plain"; a repeated
        // name keeps its last value.
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            const auto b = value.find_first_not_of(" \t");
            const auto e = value.find_last_not_of(" \t\r\n");
            value = b == std::string::npos ? "" : value.substr(b, e - b + 1);
            (*static_cast<WebRequest::Headers*>(user))[ToLower(line.substr(0, colon))] = value;
        }
        return size * n;
    }

    // Adds the request's handle to the multi handle with the time that is
    // left; false when none is.
    bool Launch(WebRequest& r) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            r.deadline_ - std::chrono::steady_clock::now());
        // Less than a millisecond rounds down to 0, which curl would take as no time limit at all.
        // With a 10 second limit, a redirect after 3 seconds gets 7000.
        if (left.count() <= 0) return false;
        CURL* e = static_cast<CURL*>(r.easy_);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(left.count()));
        curl_multi_add_handle(multi_, e);
        return true;
    }

    // Sends the request on to `target` when that is on the same scheme, host
    // and port; else returns the reason it ends.
    std::string FollowRedirect(WebRequest& r, const std::string& target) {
        // Counts before comparing, so five redirects pass and the sixth ends the request.
        if (++r.redirects_ > kMaxRedirects) return fmt::format("more than {} redirects", kMaxRedirects);
        CURL* e = static_cast<CURL*>(r.easy_);
        char* current = nullptr;
        curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &current);
        const std::string here = current ? current : r.url_;
        const auto from = WebRequest::OriginOf(here);
        const auto to = WebRequest::OriginOf(target);
        if (!from || !to || *from != *to) {
            Log::Warningf("WebRequest: redirect from {} to {} refused", EscapeForLog(from.value_or(here)),
                          EscapeForLog(to.value_or(target)));
            return "redirect to another scheme, host or port refused";
        }
        // Only 307 and 308 repeat the method and body.
        if (r.status_ != 307 && r.status_ != 308) curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // A handle must leave the multi handle before it can be added again for the next transfer.
        curl_multi_remove_handle(multi_, e);
        // The callbacks add to these, so the redirect's own body and headers would otherwise mix
        // with the final reply.
        r.response_.clear();
        r.responseHeaders_.clear();
        r.status_ = 0;
        curl_easy_setopt(e, CURLOPT_URL, target.c_str());
        return Launch(r) ? std::string() : curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
    }

    // Ends an active request with the error (none for a reply).
    void End(const std::shared_ptr<WebRequest>& r, const std::string& error) {
        // The request must be in the list, and r must not refer to the list's own entry, which is
        // erased here. The callback runs last, when the request is no longer active.
        active_.erase(std::find(active_.begin(), active_.end(), r));
        Release(*r);
        Finish(r, error);
    }

    void Release(WebRequest& r) {
        if (r.easy_) {
            // The easy handle leaves the multi handle before it is destroyed, and the header list
            // it points to is freed after it. Nulling both makes a second call harmless.
            curl_multi_remove_handle(multi_, static_cast<CURL*>(r.easy_));
            curl_easy_cleanup(static_cast<CURL*>(r.easy_));
            r.easy_ = nullptr;
        }
        if (r.headerList_) {
            curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
            r.headerList_ = nullptr;
        }
    }
    static void Finish(const std::shared_ptr<WebRequest>& r, const std::string& error) {
        r->error_ = error;
        r->done_ = true;
        if (r->completed) {
            // Moved out so that the callback runs once and what it captured is freed afterwards,
            // even a pointer to this very request.
            auto cb = std::move(r->completed);
            r->completed = nullptr;
            cb(*r);
        }
    }
    CURLM* multi_ = nullptr;
    // Shared ownership lets a request finish although its caller dropped the pointer.
    std::vector<std::shared_ptr<WebRequest>> active_;
};

void WebRequest::SetMaxBodyBytes(std::size_t bytes) {
    Runtime::Get().GetSystem<WebRequestSystem>().maxBody = bytes;
}

bool WebRequest::TrustCaFile(const std::string& url, const std::string& caFile) {
    const auto origin = OriginOf(url);
    if (!origin) return false;
    // Only the path is stored; a second call for the same origin replaces it.
    Runtime::Get().GetSystem<WebRequestSystem>().caFiles[*origin] = caFile;
    return true;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, int timeoutSeconds, Headers headers) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = url;
    r->method_ = "GET";
    // At least one second, since zero would put the deadline in the past before the launch.
    r->timeout_ = std::max(1, timeoutSeconds);
    r->requestHeaders_ = std::move(headers);
    Runtime::Get().GetSystem<WebRequestSystem>().Start(r);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body, Headers headers,
                                             int timeoutSeconds) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = url;
    r->method_ = "POST";
    r->body_ = body;
    r->timeout_ = std::max(1, timeoutSeconds);
    r->requestHeaders_ = std::move(headers);
    Runtime::Get().GetSystem<WebRequestSystem>().Start(r);
    return r;
}

WebRequest::~WebRequest() = default;

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    // OnHeader stores names in lower case, so the lookup ignores case. A missing header gives an
    // empty string.
    auto it = responseHeaders_.find(ToLower(name));
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void WebRequest::Abort() {
    // Makes a call from within the callback, or after the end, do nothing.
    if (done_) return;
    if (auto* sys = Runtime::Get().FindSystem<WebRequestSystem>()) sys->Abort(*this);
}

}  // namespace engine
