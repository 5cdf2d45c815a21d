#pragma once
// Plays one ad after start (`--play-ad rewardVideo|interstitial`), as a
// player would watch it: the ad goes through the platform bridge, each of
// its events is logged, and once the ad panel's countdown has ended the
// panel's close button is clicked with the mouse through the engine's
// input. Lets a headless run show and close an ad by script.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/bridge/AdTypes.h"

namespace game_app {

class ScriptedAd : public engine::Component {
    ENGINE_COMPONENT(ScriptedAd)
public:
    static constexpr const char* kFlag = "--play-ad";

    struct Request {
        bool wanted = false;
        Torvik::Bramble::Platform::AdType adType = Torvik::Bramble::Platform::AdType::reward;
        std::string error;  // set when the flag cannot be read
    };
    // The request of `--play-ad KIND`.
    static Request Read(std::string_view kind);
    // Adds the script to a persistent object; it plays the ad at its start.
    static void Install(Torvik::Bramble::Platform::AdType adType);

    void Start() override;
    void Update() override;

private:
    enum class Step { Watching, Pressing, Releasing, Done };

    Torvik::Bramble::Platform::AdType adType_ = Torvik::Bramble::Platform::AdType::reward;
    Step step_ = Step::Watching;
};

}  // namespace game_app
