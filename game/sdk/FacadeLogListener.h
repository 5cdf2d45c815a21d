#pragma once
// Logs the life of an extension page that the game SDK facade opened, by
// the page's name; the novice-task page's failure falls back to the popup
// box and the newcomer-welfare page's close guides to its entrance.

#include <string>

#include "reward/core/views/SDKViewLifeListener.h"

namespace game {

class FacadeLogListener : public Torvik::Bramble::RvSDK::SDKViewLifeListener {
public:
    explicit FacadeLogListener(std::string name) : name(std::move(name)) {}

    void OnShow() override;
    void OnOpen() override;
    void OnFail(const std::string& error) override;
    void OnHide() override;
    void OnDestroy() override;

    std::string name;
};

}  // namespace game
