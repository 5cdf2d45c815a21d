#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
size_t OnBody(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
}
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    std::string line(data, size * n);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string key = line.substr(0, colon);
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        const auto b = value.find_first_not_of(" \t");
        const auto e = value.find_last_not_of(" \t\r\n");
        value = b == std::string::npos ? "" : value.substr(b, e - b + 1);
        (*static_cast<WebRequest::Headers*>(user))[key] = value;
    }
    return size * n;
}
}  // namespace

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

    void Start(const std::shared_ptr<WebRequest>& r) {
        CURL* e = curl_easy_init();
        if (!e) {
            Finish(r, "cannot create a request");
            return;
        }
        r->easy_ = e;
        curl_easy_setopt(e, CURLOPT_URL, r->url_.c_str());
        curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(r->timeout_));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(r->timeout_));
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &r->response_);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &r->responseHeaders_);
        curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
        if (r->method_ == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->body_.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->body_.size()));
        }
        curl_slist* list = nullptr;
        for (auto& [k, v] : r->requestHeaders_) {
            if (k.find_first_of("\r\n:") != std::string::npos ||
                v.find_first_of("\r\n") != std::string::npos) {
                Log::Errorf("request header \"{}\" has line breaks or a colon; not sent", k);
                continue;
            }
            list = curl_slist_append(list, (k + ": " + v).c_str());
        }
        r->headerList_ = list;
        if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
        curl_multi_add_handle(multi_, e);
        active_.push_back(r);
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
            auto r = *it;
            active_.erase(it);
            curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &r->status_);
            const CURLcode code = m->data.result;
            Release(*r);
            Finish(r, code == CURLE_OK ? "" : curl_easy_strerror(code));
        }
    }

    void Abort(WebRequest& r) {
        auto it = std::find_if(active_.begin(), active_.end(), [&r](auto& p) { return p.get() == &r; });
        if (it == active_.end()) return;
        auto keep = *it;
        active_.erase(it);
        Release(r);
        Finish(keep, "aborted");
    }

private:
    void Release(WebRequest& r) {
        if (r.easy_) {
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
            auto cb = std::move(r->completed);
            r->completed = nullptr;
            cb(*r);
        }
    }
    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;
};

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, int timeoutSeconds, Headers headers) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = url;
    r->method_ = "GET";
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
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = responseHeaders_.find(key);
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void WebRequest::Abort() {
    if (done_) return;
    if (auto* sys = Runtime::Get().FindSystem<WebRequestSystem>()) sys->Abort(*this);
}

}  // namespace engine
