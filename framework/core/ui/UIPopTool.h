#pragma once
// Short messages: a toast or a bullet message through the popup screen
// (the UIPopTextArgs event), or a rising text that needs no popup screen.

#include <string>

namespace Corvane {

class UIPopTool {
public:
    static void ShowPop(const std::string& text);
    static void ShowBulletPop(const std::string& text);
    // A black "Arial.ttf" text of size 50 under the scene's first canvas
    // that rises and removes itself (USystemPop); an error line without a canvas.
    static void SystemPop(const std::string& text);
};

}  // namespace Corvane
