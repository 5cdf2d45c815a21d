#pragma once
// Logs each step of the life of a view the SDK test panel opened, under the
// name its button gave.

#include <string>

#include "reward/core/views/SDKViewLifeListener.h"

namespace game {

class TestViewListener : public Torvik::Bramble::RvSDK::SDKViewLifeListener {
public:
    explicit TestViewListener(std::string name) : name(std::move(name)) {}

    std::string name;

    void OnShow() override;
    void OnOpen() override;
    void OnFail(const std::string& error) override;
    void OnHide() override;
    void OnDestroy() override;
};

// The same lines for an extension page; the panel makes none itself.
class TestExtendsListener : public TestViewListener {
public:
    using TestViewListener::TestViewListener;
};

}  // namespace game
