/*
 * Checks how calls to the Java side are logged when no bridge is set, and what reaches a bridge
 * once one is. Without a bridge a call ends in an error line that lists its arguments, and with
 * reporting switched on the same failure is also posted. The tests compare the log and the
 * captured posts, among them the masking of tokens. A recording bridge then stands in for Java,
 * accepting instance calls and throwing on static ones.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/core/Log.h"
#include "framework/core/tools/bridge/AndroidSDKHelper.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {

class AndroidSDKHelperTest : public test::FrameworkTest {};

TEST_F(AndroidSDKHelperTest, OffThePhoneEveryCallEndsInOneErrorLine) {
    AndroidSDKHelper::FuncCall("Login", {std::int32_t{5}});
    AndroidSDKHelper::FuncStaticCall("com.example.Missing", "Track", {std::int32_t{5}, std::string("a")});
    std::vector<std::pair<engine::LogType, std::string>> lines;
    // The whole log is copied in order, so an extra, missing or swapped line fails the comparison.
    for (const auto& l : log().lines()) lines.emplace_back(l.type, l.text);
    const std::vector<std::pair<engine::LogType, std::string>> expected = {
        {engine::LogType::Info, "FuncCall"},
        {engine::LogType::Info, "FuncCall 1 "},
        {engine::LogType::Error,
         "call sdk get exception methodName:Login message: no Java side on this platform\n5 type: Int32 "},
        {engine::LogType::Info, "FuncCall 2"},
        {engine::LogType::Error,
         "call sdk  exception class:  com.example.Missing methodName:Track message: no Java side on this "
         "platform\n"
         "5 type: Int32 a type: String "},
    };
    EXPECT_EQ(lines, expected);
}

// A failed call with a token among its arguments: neither the error line
// nor the error reporter's post carries the token.
TEST_F(AndroidSDKHelperTest, AFailedCallMasksTheTokensOfItsArguments) {
    std::vector<std::string> posts;
    // Captures the report bodies in posts instead of sending them; the sender, the switch and the
    // address are set before Init.
    QvDebug::SetSender([&](const std::string&, const std::string& body) { posts.push_back(body); });
    QvDebug::SetSendServer(true);
    ASSERT_TRUE(QvDebug::SetUrl("https://reports.example/err"));
    QvDebug::Init();
    const std::string login = R"({"accountDto":{"accessToken":"tok-access-1"},"adHeader":{"token":"tok-2"}})";
    // The arguments differ in how they are masked: accessToken loses only its value, adHeader is
    // replaced as a whole, and "plain" stays readable.
    AndroidSDKHelper::FuncCall("Login", {std::string(login), std::string("plain")});
    AndroidSDKHelper::FuncStaticCall("a.B", "Sign", {std::string(R"([{"sign":"tok-sign-3"}])")});
    // Pending log entries are flushed before lines and posts are counted.
    engine::Log::FlushPending();

    ASSERT_EQ(log().Count(engine::LogType::Error), 2);
    ASSERT_EQ(posts.size(), 2u);
    // Two posts and two error lines are searched alike, so a token that is masked in only one of
    // the two places is still found.
    std::vector<std::string> texts = posts;
    for (const auto& l : log().lines())
        if (l.type == engine::LogType::Error) texts.push_back(l.text);
    for (const std::string& text : texts)
        for (const char* secret : {"tok-access-1", "tok-2", "tok-sign-3"})
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_EQ(
        log().Count(
            R"({"accountDto":{"accessToken":"***"},"adHeader":"***"} type: String plain type: String )"),
        1);
}

// A Java side that has the activity and records the call.
struct RecordingBridge : NativeBridge {
    // One entry per instance call, written as object, method and argument count.
    std::vector<std::string> calls;
    // The handle's text carries the name it was opened with, so the log lines and calls show which
    // class or field was used.
    JavaHandle OpenClass(const std::string& name) override { return {"class " + name}; }
    JavaHandle GetStaticObjectField(const JavaHandle&, const std::string& field) override {
        return {"object " + field};
    }
    void CallVoid(const JavaHandle& o, const std::string& m, const std::vector<BridgeValue>& a) override {
        calls.push_back(o.text + "." + m + "/" + std::to_string(a.size()));
    }
    // Throws on purpose, so the error path of static calls is covered with a bridge present.
    void CallStaticVoid(const JavaHandle&, const std::string& m, const std::vector<BridgeValue>&) override {
        throw NativeBridgeError("no method " + m);
    }
};

TEST_F(AndroidSDKHelperTest, OnThePhoneTheActivityIsCalled) {
    auto bridge = std::make_shared<RecordingBridge>();
    // The test keeps its own pointer to the bridge to read the recorded calls afterwards.
    AndroidSDKHelper::SetBridge(bridge);
    AndroidSDKHelper::FuncCall("Login", {std::string("x")});
    // Login goes to the object from the static field currentActivity, with one argument, hence
    // "/1".
    EXPECT_EQ(bridge->calls, std::vector<std::string>{"object currentActivity.Login/1"});
    EXPECT_TRUE(HasLog(engine::LogType::Info, "FuncCall jc class org.libsdl.app.SDLActivity"));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "jo 1 Login"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
    // With no arguments nothing follows the line break at the end of the error message.
    AndroidSDKHelper::FuncStaticCall("a.B", "M", {});
    EXPECT_TRUE(HasLog(engine::LogType::Error,
                       "call sdk  exception class:  a.B methodName:M message: no method M\n"));
}

}  // namespace
}  // namespace Corvane
