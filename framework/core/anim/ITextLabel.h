#pragma once
// What the framework writes into a text object, whatever draws it.

#include <cstdint>
#include <string>

namespace Corvane {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual std::string text() const = 0;
    virtual void SetText(const std::string& value) = 0;
    virtual std::int32_t fontSize() const = 0;
    virtual void SetFontSize(std::int32_t value) = 0;
    // Whether the text's rectangle follows the text's size.
    virtual bool autoSizeTextContainer() const = 0;
    virtual void SetAutoSizeTextContainer(bool value) = 0;
};

}  // namespace Corvane
