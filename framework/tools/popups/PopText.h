#pragma once
// One queued popup message: a plain rising message or a bullet comment.

#include <string>

namespace Corvane {

struct PopText {
    bool IsBullet = false;
    std::string text;
};

}  // namespace Corvane
