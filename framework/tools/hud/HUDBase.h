#pragma once
// Base of a head-up display over a character in the world: a name text
// that turns with the camera and keeps a readable size at any distance
// (scale = distance x scaleRate, clamped to [scaleMin, scaleMax]), with
// hooks for a title line and a health bar that derived displays fill in.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/WorldText.h"

namespace Corvane {

class HUDBase : public engine::Component {
    ENGINE_COMPONENT(HUDBase)
public:
    std::int64_t ownerID = 0;  // the character the display belongs to
    float scaleRate = 0.09f;
    float scaleMin = 0.0f;
    float scaleMax = 0.84f;
    bool dontLookAtCamera = false;
    bool dontScaleWithCamera = false;
    // The camera to face; the main camera when not set.
    engine::Handle<engine::Camera> hudCamera;
    // Taken from this object when it wakes and it is not set.
    engine::Handle<engine::WorldText> nameText;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Turns and scales the display after every frame's updates.
    void LateUpdate() override;

    // Takes the name text of the child "BattlePanel/NameMeshPro" and shows
    // `name` in it; nameColor 0, 1 or 2 picks its colour from HUDDefine,
    // any other value keeps the colour.
    virtual void InstallBaseHUD(const std::string& name, int nameColor);
    virtual void OnUpdate() {}
    virtual void OnUpdateBlood(int /*curHp*/, int /*maxHp*/, bool /*immediately*/) {}
    virtual void OnTitleChanged(const std::string& /*title*/, const std::string& /*guildName*/,
                                int /*nameColor*/, const std::string& /*guildIcon*/, int /*realmLevel*/,
                                int /*guildPost*/) {}

    void ChangeTitle(const std::string& title, const std::string& guildName, int nameColor,
                     const std::string& guildIcon, int realmLevel, int guildPost);
    // maxHp 0 reaches OnUpdateBlood as 1.
    void UpdateBlood(int curHp, int maxHp, bool immediately);

    // Four colours: a corner gradient (top left, top right, bottom left,
    // bottom right) over a white text; two: top and bottom; one: a plain
    // colour with no gradient; any other number changes nothing.
    static void SetColor(engine::WorldText* text, const std::vector<engine::Color>& colors);
};

}  // namespace Corvane
