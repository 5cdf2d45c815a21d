#include "engine/core/Application.h"

#include "engine/core/Runtime.h"
#include "engine/core/SystemLanguage.h"

namespace engine {
namespace {

NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

void ResetReachability() {
    reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

const bool registered = Runtime::AddResetHook(&ResetReachability, ResetStage::Engine);

}  // namespace

std::string Application::cultureName() {
    std::string locale = ProcessLocale();
    // Drop the encoding and modifier: "pt_BR.UTF-8@euro" -> "pt_BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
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
