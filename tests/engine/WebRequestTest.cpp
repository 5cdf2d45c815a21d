// HTTP requests against a real server on 127.0.0.1, polled by the frame loop.

#include <httplib.h>

#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

using namespace engine;

namespace {

class WebRequestTest : public test_support::EngineTest {
protected:
    // Steps frames until the request ends (bounded).
    void Await(const std::shared_ptr<WebRequest>& r) {
        for (int i = 0; i < 2000 && !r->isDone(); ++i) {
            Frames(1, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(r->isDone());
    }
};

TEST_F(WebRequestTest, PostAndGetCarryBodiesHeadersAndStatus) {
    test_support::LocalHttpServer http;
    http.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body + "|" + req.get_header_value("X-Token"), "application/json");
        res.set_header("X-Reply", "yes");
    });
    http.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    http.Start();

    int calls = 0;
    auto post = WebRequest::Post(http.url("/echo"), R"({"a":1})", {{"X-Token", "t1"}});
    post->completed = [&](const WebRequest&) { ++calls; };
    EXPECT_FALSE(post->isDone()) << "completes in a later frame";
    Await(post);
    EXPECT_TRUE(post->ok());
    EXPECT_EQ(post->responseCode(), 200);
    EXPECT_EQ(post->text(), R"({"a":1}|t1)");
    EXPECT_EQ(post->GetResponseHeader("x-reply"), "yes");
    Frames(3);
    EXPECT_EQ(calls, 1);

    auto get = WebRequest::Get(http.url("/missing"));
    Await(get);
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

    auto file = WebRequest::Get("file:///etc/passwd", 2);
    Await(file);
    EXPECT_TRUE(file->isNetworkError()) << "only http and https are spoken";
    EXPECT_TRUE(file->text().empty());

    test_support::LocalHttpServer http;
    std::string seen;
    http.server().Get("/h", [&](const httplib::Request& req, httplib::Response&) {
        seen = req.get_header_value("X-Ok") + "," + req.get_header_value("X-Evil");
    });
    http.Start();
    auto r = WebRequest::Get(http.url("/h"), 5, {{"X-Ok", "1"}, {"X-Evil", "a\r\nX-Injected: 1"}});
    Await(r);
    EXPECT_EQ(seen, "1,");
    EXPECT_TRUE(log().Contains("not sent"));
}

}  // namespace
