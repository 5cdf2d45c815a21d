// HTTP requests against a real server on 127.0.0.1, polled by the frame loop.

#include <httplib.h>

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

using namespace engine;

namespace {

// The requests end only while frames are stepped, so the tests wait through Await rather than by
// blocking; the redirect fixture further down inherits it.
class WebRequestTest : public test_support::EngineTest {
protected:
    // Steps frames until the request ends (bounded).
    void Await(const std::shared_ptr<WebRequest>& r) {
        // A fatal assertion here leaves only Await, so after a timeout the calling test goes on
        // with a request that has not ended.
        ASSERT_TRUE(FramesUntil([&] { return r->isDone(); }, 0.01f));
    }
};

TEST_F(WebRequestTest, PostAndGetCarryBodiesHeadersAndStatus) {
    test_support::LocalHttpServer http;
    http.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // Joins the body and the token with a bar so that one comparison proves both arrived:
        // {"a":1} and t1 give {"a":1}|t1.
        res.set_content(req.body + "|" + req.get_header_value("X-Token"), "application/json");
        res.set_header("X-Reply", "yes");
    });
    http.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    http.Start();

    int calls = 0;
    auto post = WebRequest::Post(http.url("/echo"), R"({"a":1})", {{"X-Token", "t1"}});
    // Setting the callback after Post has returned is early enough, because the request does not
    // complete before a later frame.
    post->completed = [&](const WebRequest&) { ++calls; };
    EXPECT_FALSE(post->isDone()) << "completes in a later frame";
    Await(post);
    EXPECT_TRUE(post->ok());
    EXPECT_EQ(post->responseCode(), 200);
    EXPECT_EQ(post->text(), R"({"a":1}|t1)");
    // The handler set X-Reply; asking for x-reply shows that the lookup ignores case.
    EXPECT_EQ(post->GetResponseHeader("x-reply"), "yes");
    // Further frames after the end would expose a second call of completed.
    Frames(3);
    EXPECT_EQ(calls, 1);

    auto get = WebRequest::Get(http.url("/missing"));
    Await(get);
    // A 404 is an answer from the server: not ok, but no network error either, and the status
    // stays readable.
    EXPECT_FALSE(get->ok());
    EXPECT_FALSE(get->isNetworkError());
    EXPECT_EQ(get->responseCode(), 404);
}

TEST_F(WebRequestTest, TransportFailuresAndUnsafeInputAreReported) {
    // Nothing listens on port 1.
    auto refused = WebRequest::Get("http://127.0.0.1:1/x", 2);
    Await(refused);
    EXPECT_TRUE(refused->isNetworkError());
    EXPECT_FALSE(refused->error().empty());

    // A refused scheme is reported through the finished request, like a failed connection, and not
    // by an exception.
    auto file = WebRequest::Get("file:///etc/passwd", 2);
    Await(file);
    EXPECT_TRUE(file->isNetworkError()) << "only http and https are spoken";
    EXPECT_TRUE(file->text().empty());

    test_support::LocalHttpServer http;
    std::string seen;
    http.server().Get("/h", [&](const httplib::Request& req, httplib::Response&) {
        // The comma keeps the two values apart, so a header that did not arrive shows as an empty
        // part.
        seen = req.get_header_value("X-Ok") + "," + req.get_header_value("X-Evil");
    });
    http.Start();
    auto r =
        WebRequest::Get(http.url("/h"), 5,
                        {{"X-Ok", "1"}, {"X-Evil", "a\r\nX-Injected: 1"}, {"X-\x1b[2J\r\nFake: line", "v"}});
    Await(r);
    // X-Ok arrived and X-Evil did not: a header with a line break is left out while the request
    // itself still goes through.
    EXPECT_EQ(seen, "1,");
    // One header is refused for its value and one for its name, which makes two log lines.
    EXPECT_EQ(log().Count("not sent"), 2);
    // The refused name is shown escaped: one plain line, no terminal codes.
    EXPECT_TRUE(log().Contains(R"("X-\x1b[2J\r\nFake: line")"));
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find_first_of("\r\n\x1b"), std::string::npos);
}

TEST_F(WebRequestTest, ReplyBodiesBeyondTheCapFail) {
    constexpr std::size_t kCap = 64 * 1024;
    // The cap is set on the class, not on one request, so it holds for the three requests below.
    WebRequest::SetMaxBodyBytes(kCap);
    test_support::LocalHttpServer http;
    // A broken server's error page that never ends.
    http.server().Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            // The provider never marks the body as done, so it goes on until a write fails.
            // Sixteen blocks of 4096 bytes make exactly 65536; the seventeenth passes the cap.
            const std::string block(4096, 'x');
            return sink.write(block.data(), block.size());
        });
    });
    http.server().Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // The number in the path becomes the body size, so /sized/65537 replies with one byte more
        // than the cap.
        res.set_content(std::string(std::stoul(req.matches[1]), 'y'), "text/plain");
    });
    http.Start();

    struct Case {
        const char* path;
        bool fits;
    };
    // The limit is inclusive: 65536 bytes fit and 65537 do not. The endless page also has status
    // 500, yet it must end as a network error.
    for (const Case& c : {Case{"/endless", false}, Case{"/sized/65537", false}, Case{"/sized/65536", true}}) {
        SCOPED_TRACE(c.path);
        auto r = WebRequest::Get(http.url(c.path), 5);
        Await(r);
        if (c.fits) {
            EXPECT_TRUE(r->ok()) << r->error();
            EXPECT_EQ(r->text().size(), kCap);
        } else {
            EXPECT_TRUE(r->isNetworkError());
            EXPECT_EQ(r->error(), "the reply body is larger than 65536 bytes");
            // What was received before the cap was passed is not handed out as a partial text.
            EXPECT_TRUE(r->text().empty());
        }
    }
}

// Redirects are followed on the same scheme, host and port only; the request's
// headers and body never reach anywhere else.
class WebRequestRedirectTest : public WebRequestTest {
protected:
    // The servers start before jumps_ is filled, because the addresses in it need their ports. The
    // jump handler reads the table through this, so filling it after home_.Start() works as long
    // as no request has been made.
    void SetUp() override {
        WebRequestTest::SetUp();
        // Records whatever reaches it.
        const auto record = [this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(mutex_);
            elsewhere_.push_back(req.method + " " + req.path + " " + req.get_header_value("X-Token") + " " +
                                 req.body);
        };
        // Both methods are recorded, so a followed redirect shows up even if the POST was turned
        // into a GET on the way.
        for (auto* s : {&otherHost_, &otherPort_}) {
            s->server().Get(".*", record);
            s->server().Post(".*", record);
        }
        // This server differs from home_ by its host address, the next one by its port.
        otherHost_.Start("127.0.0.2");
        otherPort_.Start();

        const auto jump = [this](const httplib::Request& req, httplib::Response& res) {
            // at() throws for an unknown path, so each path registered in the loop below needs its
            // entry in jumps_.
            const auto& [target, status] = jumps_.at(req.path);
            res.set_redirect(target, status);
        };
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.body + "|" + req.get_header_value("X-Token"),
                            "text/plain");
        };
        for (const char* path :
             {"/to-other-host", "/to-other-port", "/to-https", "/keep", "/see-other", "/relative", "/loop"}) {
            home_.server().Get(path, jump);
            home_.server().Post(path, jump);
        }
        home_.server().Get("/echo", echo);
        home_.server().Post("/echo", echo);
        home_.Start();
        // The first three targets each leave home_ in one way: host, port or scheme. They use 307,
        // which keeps method and body, so following one would carry the password along.
        jumps_ = {{"/to-other-host", {otherHost_.url("/catch"), 307}},
                  {"/to-other-port", {otherPort_.url("/catch"), 307}},
                  {"/to-https", {"https://127.0.0.1:" + std::to_string(home_.port()) + "/echo", 307}},
                  {"/keep", {home_.url("/echo"), 307}},
                  {"/see-other", {home_.url("/echo"), 303}},
                  {"/relative", {"/echo", 302}},
                  {"/loop", {"/loop", 307}}};
    }

    // Sends both a body and a token header, the two things that must not leak, and returns the
    // request after waiting for it.
    std::shared_ptr<WebRequest> PostSecret(const std::string& path) {
        auto r = WebRequest::Post(home_.url(path), "password=hunter2", {{"X-Token", "t1"}}, 5);
        Await(r);
        return r;
    }
    // Returns a copy taken under the lock, since the handlers append from the servers' threads.
    std::vector<std::string> Elsewhere() {
        std::lock_guard lock(mutex_);
        return elsewhere_;
    }

    test_support::LocalHttpServer home_, otherHost_, otherPort_;
    std::map<std::string, std::pair<std::string, int>> jumps_;  // written before any request

private:
    std::mutex mutex_;
    std::vector<std::string> elsewhere_;
};

TEST_F(WebRequestRedirectTest, ElsewhereFailsAndSendsNothingThere) {
    for (const char* path : {"/to-other-host", "/to-other-port", "/to-https"}) {
        SCOPED_TRACE(path);
        // Without this, the "refused" line of an earlier path would satisfy the check for the next
        // one.
        log().Clear();
        auto r = PostSecret(path);
        EXPECT_TRUE(r->isNetworkError());
        EXPECT_EQ(r->error(), "redirect to another scheme, host or port refused");
        EXPECT_TRUE(r->text().empty());
        EXPECT_TRUE(log().Contains("refused"));
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Elsewhere().empty()) << Elsewhere().front();
}

TEST_F(WebRequestRedirectTest, SameHostIsFollowed) {
    struct Case {
        const char* path;
        const char* text;  // what the end of the chain saw, or empty for a failure
        const char* error;
    };
    // 307 sends method and body again. 303 and 302 turn the POST into a GET with an empty body but
    // keep the token, hence "GET||t1". /relative is resolved against home_, and /loop points at
    // itself until the limit of five ends it.
    for (const Case& c : {Case{"/keep", "POST|password=hunter2|t1", ""},
                          Case{"/see-other", "GET||t1", ""},  // 303: the body is not sent again
                          Case{"/relative", "GET||t1", ""}, Case{"/loop", "", "more than 5 redirects"}}) {
        SCOPED_TRACE(c.path);
        auto r = PostSecret(c.path);
        EXPECT_EQ(r->error(), c.error);
        EXPECT_EQ(r->text(), c.text);
        // An empty error text marks the cases that are expected to succeed.
        if (*c.error == '\0') {
            EXPECT_TRUE(r->ok());
            EXPECT_EQ(r->responseCode(), 200);
            EXPECT_EQ(r->url(), home_.url(c.path)) << "the request keeps the address it was made with";
        }
    }
}

}  // namespace
