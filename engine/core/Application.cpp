/*
 * Answers questions about the user's locale and connection, and hands web addresses to the
 * desktop. OpenURL checks an address first, then passes it to the installed opener or, without
 * one, to a new xdg-open process. The opener and the reachability value are process-wide state,
 * which an engine reset puts back to the defaults.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemLanguage.h"

extern char** environ;

namespace engine {
namespace {

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

const bool registered = Runtime::AddResetHook(
    [] {
        Opener() = nullptr;
        reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    },
    ResetStage::Engine);

bool WebAddress(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!scheme) return false;
    // Read as unsigned so that UTF-8 bytes from 0x80 up pass; as negative signed chars they would
    // fail the test against 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// xdg-open from the PATH, reaped on a thread of its own when it ends.
bool SpawnOpener(const std::string& url) {
    std::string program = "xdg-open";
    // A copy, because argv needs pointers to mutable characters.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message uses that and not errno.
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Errorf("Application: cannot start {}: {}", program, std::strerror(failed));
        return false;
    }
    // Waiting here keeps the ended child from staying a zombie without blocking the caller. The
    // wait is repeated when a signal interrupts it.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!WebAddress(url)) {
        Log::Errorf("Application: refused to open \"{}\": only http and https addresses open", url);
        return false;
    }
    if (Opener()) return Opener()(url);
    return SpawnOpener(url);
}

void Application::SetURLOpener(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

std::string Application::cultureName() {
    std::string locale = ProcessLocale();
    // Drop the encoding and modifier: "pt_BR.UTF-8@euro" -> "pt_BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the encoding is cut off, so "C.UTF-8" gives an empty name too.
    if (locale == "C" || locale == "POSIX") return {};
    for (char& c : locale)
        if (c == '_') c = '-';
    return locale;
}

std::string Application::systemLanguage() {
    SystemLanguage language = GetSystemLanguage();
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        language = SystemLanguage::Chinese;
    return std::string(SystemLanguageName(language));
}

NetworkReachability Application::internetReachability() {
    return reachability;
}

void Application::SetInternetReachability(NetworkReachability value) {
    reachability = value;
}

}  // namespace engine
