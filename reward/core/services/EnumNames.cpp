#include <array>

#include "reward/core/services/GameCode.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {
namespace {

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)]
                                                     : std::string_view{};
}

}  // namespace

std::string_view SceneTypeName(SceneType type) {
    static constexpr std::array<std::string_view, 16> names{
        "None",    "FloatBox",  "BubbleBox",   "PopupBox",   "OfflineBox", "SignIn",
        "Slot",    "Turntable", "ScratchCard", "Loading",    "Toast",      "Settlement",
        "Balance", "Log",       "AdLoad",      "Achievement"};
    return NameAt(names, static_cast<int>(type));
}

std::string_view GameCodeName(GameCode code) {
    static constexpr std::array<std::string_view, 11> names{
        "None",           "Checkin",          "LuckyWheel",      "LuckyScratch",
        "Slot",           "Openbox__offline", "Openbox__bubble", "Openbox__popup",
        "Openbox__float", "Balance",          "Achievement"};
    return NameAt(names, static_cast<int>(code));
}

}  // namespace Torvik::Bramble::RvSDK
