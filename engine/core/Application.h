#pragma once
// What the device tells the game about its user and its connection: the
// system language and the culture name, both from the process locale (see
// SystemLanguage.h), and the network reachability, which the host sets
// (reachable through a local area network until it says otherwise).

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

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
