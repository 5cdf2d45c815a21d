#pragma once
// One screen definition of the layered UI manager.

#include <cstdint>
#include <string>

namespace Corvane {

struct UIDefineData {
    std::string path;  // the template's resource path, with the template-file extension
    std::string name;
    std::int32_t id = 0;
};

}  // namespace Corvane
