#pragma once
// A registered bundle and the asset paths registered from it.

#include <string>
#include <vector>

namespace Corvane {

struct ABInfo {
    std::vector<std::string> pathList;
    std::string name;
};

}  // namespace Corvane
