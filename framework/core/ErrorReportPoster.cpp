/*
 * Hands each report to a single worker thread, which sends them one after another in the order
 * they were queued. The caller only takes a lock and appends to the queue, so it does not wait for
 * the network.
 */
#include "framework/core/ErrorReportPoster.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Corvane {
namespace {

// Claims the whole reply as consumed; a smaller count would make libcurl abort the transfer, and
// with no callback it would write the reply to standard output.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void PostNow(const std::string& url, const std::string& body) {
    CURL* curl = curl_easy_init();
    if (!curl) return;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl does not copy this data, so body must outlive the perform call below.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_perform(curl);  // the reply is not examined
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

class Worker {
public:
    void Post(std::string url, std::string body) {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(url), std::move(body));
        // Started by the first post, under the lock, so two callers cannot both start a thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }
    // Reports still queued are dropped, but one being sent is waited for, up to its 20 second
    // timeout.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) break;
            auto [url, body] = std::move(queue_.front());
            queue_.pop_front();
            // Released while sending, so that Post is not held up by a slow request.
            lock.unlock();
            PostNow(url, body);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, std::string>> queue_;
    std::thread thread_;
    bool stop_ = false;
};

}  // namespace

void ErrorReportPoster::Post(const std::string& url, const std::string& body) {
    if (url.rfind("https://", 0) != 0) return;
    static Worker worker;
    worker.Post(url, body);
}

}  // namespace Corvane
