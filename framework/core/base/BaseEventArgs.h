#pragma once
// Base of the framework's event classes. Each class derives from
// EventArgs<Itself> and so holds a static EventId: the run-time hash of its
// type identity, set when the class is first used. Ids differ between
// classes within one run and from run to run; never store or send them.

#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class BaseEventArgs {
public:
    BaseEventArgs() = default;
    virtual ~BaseEventArgs() = default;
};

template <class T>
std::int32_t TypeEventId() {
    const std::size_t h = typeid(T).hash_code();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h ^ (h >> 32)));
}

template <class T>
class EventArgs : public BaseEventArgs {
public:
    static inline const std::int32_t EventId = TypeEventId<T>();
};

// The framework's own events.
class CorvaneInitArgs : public EventArgs<CorvaneInitArgs> {};
class SystemInitArgs : public EventArgs<SystemInitArgs> {
public:
    bool isQueueInit = false;
};
class Collision2DArgs : public EventArgs<Collision2DArgs> {};
class EntityMoveCollision2DArgs : public EventArgs<EntityMoveCollision2DArgs> {};
class GameInitArgs : public EventArgs<GameInitArgs> {};
class NullEventArgs : public EventArgs<NullEventArgs> {};
class StartLoadSceneArgs : public EventArgs<StartLoadSceneArgs> {};
class EndLoadEndSceneArgs : public EventArgs<EndLoadEndSceneArgs> {};
class ABLoadCompleteArgs : public EventArgs<ABLoadCompleteArgs> {};
class BloodBounceArgs : public EventArgs<BloodBounceArgs> {
public:
    engine::Handle<engine::GameObject> go;
    std::string text;
};
class DeadGameObjArgs : public EventArgs<DeadGameObjArgs> {};
class UIPopTextArgs : public EventArgs<UIPopTextArgs> {
public:
    bool isBulletPop = false;
    std::string text;
};
class UIGuideArgs : public EventArgs<UIGuideArgs> {
public:
    std::int32_t id = 0;
};
class UIGuideBeginArgs : public EventArgs<UIGuideBeginArgs> {
public:
    std::int32_t id = 0;
};

}  // namespace Corvane
