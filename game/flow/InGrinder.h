#pragma once
// The grinder zone: the sliceable objects inside its trigger area.

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class InGrinder : public engine::Component {
    ENGINE_COMPONENT(InGrinder)
public:
    static InGrinder* I() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // True when no listed object is active in the scene.
    bool Check() const;

    std::map<std::uint64_t, engine::Handle<engine::GameObject>> itemDic;

private:
    static inline engine::Handle<InGrinder> instance_;
};

}  // namespace game
