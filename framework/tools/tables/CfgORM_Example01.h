#pragma once
// A sample of the table tools: on start it times an empty stretch with a
// stopwatch and keeps one line of the result, which its GUI pass shows
// under a second line.

#include <string>

#include "engine/core/Component.h"

namespace Corvane {

class CfgORM_Example01 : public engine::Component {
    ENGINE_COMPONENT(CfgORM_Example01)
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The line made on start: the elapsed time and its milliseconds.
    const std::string& Line() const { return line_; }
    static constexpr const char* kSecondLine = "CfgMa fills a dictionary from key to row";

private:
    void OnGUI() const;
    std::string line_;
    int callbackId_ = 0;
};

}  // namespace Corvane
