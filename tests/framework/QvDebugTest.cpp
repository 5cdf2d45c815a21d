/*
 * Checks how QvDebug forwards lines to the engine log, posts errors to a server, records chosen
 * kinds and times a span. The fixture replaces the sender with one that stores each address and
 * body, so no network is touched. Posting needs three steps, done by SwitchOn: allow sending, set
 * an accepted address, then call Init. Tests that skip a step show that nothing leaves.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {

class QvDebugTimerTest : public test::FrameworkTest {};

using test::FrameworkTest;

class QvDebugTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the sender is installed. The lambda captures this, so
        // it may only be called while the fixture lives.
        FrameworkTest::SetUp();
        QvDebug::SetSender([this](const std::string& url, const std::string& body) {
            urls.push_back(url);
            posts.push_back(body);
        });
    }
    void SwitchOn() {
        QvDebug::SetSendServer(true);
        // A failed ASSERT here leaves only this helper, skipping Init; the calling test still goes
        // on.
        ASSERT_TRUE(QvDebug::SetUrl("https://reports.example/err"));
        QvDebug::Init();
    }
    std::vector<std::string> urls;
    std::vector<std::string> posts;
};

TEST_F(QvDebugTest, StartValuesOnlyForwardToEngineLog) {
    QvDebug::Init();
    QvDebug::Log("info");
    QvDebug::LogWarning(42);
    QvDebug::LogError("boom");
    EXPECT_TRUE(HasLog(engine::LogType::Info, "info"));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "42"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "boom"));
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(QvDebug::LogList().empty());
}

TEST_F(QvDebugTest, PostsOneRecordPerErrorLengthWithBuiltTrace) {
    SwitchOn();
    QvDebug::LogError("error A");
    QvDebug::LogError("error B");  // same length as the first (with the same trace)
    QvDebug::OnLogError("other", "trace-1", QvLogType::Error);
    QvDebug::OnLogError("other", "trace-2", QvLogType::Error);  // same length again
    // Repeats are told apart by length, not by text: "other" plus "trace-1" and "other" plus
    // "trace-2" both come to 12 characters, so the second is dropped. Four errors thus give two
    // posts.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(urls[0], "https://reports.example/err");

    // Parsed as ordered_json because the plain json type sorts its keys, which would hide the
    // order checked below.
    const auto first = nlohmann::ordered_json::parse(posts[0]);
    std::vector<std::string> keys;
    for (auto& [k, v] : first.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"account", "playerName", "devices", "context", "stackTrace"}));
    EXPECT_EQ(first["context"], "error A");
    EXPECT_EQ(first["account"], "");
    const std::string trace = first["stackTrace"];
    // The trace must open with frame 0, hold a dot within that line, and go on to frame 1 on the
    // next.
    EXPECT_TRUE(std::regex_search(
        trace, std::regex(R"(^\[CALL STACK\]\[0\]: [^\n]*\.[^\n]*\n\[CALL STACK\]\[1\]: )")))
        << trace;
    EXPECT_EQ(nlohmann::json::parse(posts[1])["stackTrace"], "trace-1");
}

TEST_F(QvDebugTest, OnlyErrorLinesArePosted) {
    SwitchOn();
    QvDebug::LogWarning("w");
    QvDebug::Log("i");
    QvDebug::OnLogError("a", "t", QvLogType::Assert);
    QvDebug::OnLogError("e", "t", QvLogType::Exception);
    // Assert and Exception are not posted either; of the kinds tried here, only Error leads to a
    // post.
    EXPECT_TRUE(posts.empty());
}

TEST_F(QvDebugTest, SecondInitNeitherClearsNorRegistersTwice) {
    SwitchOn();
    QvDebug::OnLogError("x", "y", QvLogType::Error);
    QvDebug::Init();
    QvDebug::OnLogError("x", "y", QvLogType::Error);
    QvDebug::LogError("new line");
    // One post for "x" with "y" and one for the new line. If the second Init forgot the lengths
    // already seen, the repeated pair would make it three.
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(QvDebugTest, NoPostWithoutHttpsAddress) {
    QvDebug::SetSendServer(true);
    // A plain http address is refused, so sending is allowed but has nowhere to go.
    EXPECT_FALSE(QvDebug::SetUrl("http://reports.example/err"));
    QvDebug::Init();
    QvDebug::LogError("boom");
    EXPECT_TRUE(posts.empty());
}

TEST_F(QvDebugTest, RecordSwitchesKeepTheirKinds) {
    QvDebug::SetRecordWarning(true);
    QvDebug::OnLogError("w", "@t", QvLogType::Warning);
    QvDebug::OnLogError("i", "@t", QvLogType::Log);
    QvDebug::OnLogError("e", "@t", QvLogType::Error);
    // Only warnings were switched on, so the other two kinds leave no entry. An entry is the
    // message and the trace joined without a separator: "w" and "@t" give "w@t".
    EXPECT_EQ(QvDebug::LogList(), (std::vector<std::string>{"w@t"}));
}

}  // namespace
}  // namespace Corvane

namespace Corvane {
namespace {

TEST_F(QvDebugTimerTest, EndTimerWithoutBeginWritesEmptyLabel) {
    QvDebug::EndTimer();
    QvDebug::BeginTimer("load");
    QvDebug::EndTimer();
    ASSERT_EQ(log().lines().size(), 2u);
    // rfind with position 0 tests for a prefix, so the measured time that follows is left
    // unchecked. With no BeginTimer before it, the label in front is empty.
    EXPECT_EQ(log().lines()[0].text.rfind("消耗时间: ", 0), 0u) << log().lines()[0].text;
    EXPECT_EQ(log().lines()[1].text.rfind("load消耗时间: ", 0), 0u) << log().lines()[1].text;
}

}  // namespace
}  // namespace Corvane
