#pragma once
// What the device tells the game about its user and its connection: the
// system language and the culture name, both from the process locale (see
// SystemLanguage.h), and the network reachability, which the host sets
// (reachable through a local area network until it says otherwise); and the
// door to the desktop's web browser.

#include <functional>
#include <string>

namespace engine {

// How the device can reach the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // The name of GetSystemLanguage() ("English", "Portuguese", ...), both
    // written forms of Chinese as "Chinese"; "Unknown" when the locale names
    // no language of the list.
    static std::string systemLanguage();
    // The locale as a culture name ("pt_BR.UTF-8" gives "pt-BR"); empty for
    // the C and POSIX locales or when none is set.
    static std::string cultureName();

    // Opens an http or https address in the system browser: xdg-open is
    // started without a shell, with the address as its one argument. Any
    // other address is refused with an error line. False when refused or
    // when the opener could not be started.
    static bool OpenURL(const std::string& url);
    // Replaces the desktop opener for checked addresses (tests record them);
    // null, and every engine reset, restores it.
    static void SetURLOpener(std::function<bool(const std::string&)> opener);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
