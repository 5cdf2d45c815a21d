#pragma once
// Calls a hook that a later layer fills, or logs under its owner's name
// that the hook is not there. An unset hook that returns a value answers
// that value's default.
//
//   constexpr HookCall Call{"GameSdkFacade"};
//   Call(hooks.slotShow, "slotShow", listener);

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace game {

struct HookCall {
    std::string_view owner;

    template <class Hook, class... Args>
    auto operator()(const Hook& hook, std::string_view name, Args&&... args) const {
        using Result = decltype(hook(std::forward<Args>(args)...));
        if (!hook) {
            engine::Log::Warningf("{}: {} is not available", owner, name);
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        return hook(std::forward<Args>(args)...);
    }
};

}  // namespace game
