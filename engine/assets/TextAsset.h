#pragma once
// Text or bytes loaded from a file under assets/.

#include <string>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    static constexpr const char* kAssetType = "TextAsset";
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

protected:
    void ReleaseData() override { text_.clear(); }

private:
    std::string text_;
};

}  // namespace engine
