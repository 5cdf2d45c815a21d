#pragma once
// A minimal loader from the application's resources.

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Corvane {

class RBasicMa {
public:
    // The asset at path, or null with the information line "不存在: " + path.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto asset = engine::Resources::Load<T>(path);
        if (!asset) engine::Log::Info("不存在: " + path);
        return asset;
    }
};

}  // namespace Corvane
