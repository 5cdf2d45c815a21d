/*
 * Keeps a world-space display facing the camera at a bounded scale and passes title and health
 * changes to overridable hooks. InstallBaseHUD binds the name text from the child path and fills
 * it. LateUpdate runs the derived class's OnUpdate, then resolves the camera and sets rotation and
 * scale. Callers use ChangeTitle and UpdateBlood; the hooks behind them do nothing here.
 */
#include "framework/tools/hud/HUDBase.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/tools/hud/HUDDefine.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(HUDBase);

namespace {
constexpr const char* kNamePath = "BattlePanel/NameMeshPro";
}

void HUDBase::Fields(engine::FieldVisitor& v) {
    v.Field("ownerID", ownerID);
    v.Field("scaleRate", scaleRate);
    v.Field("scaleMin", scaleMin);
    v.Field("scaleMax", scaleMax);
    v.Field("dontLookAtCamera", dontLookAtCamera);
    v.Field("dontScaleWithCamera", dontScaleWithCamera);
    v.Field("hudCamera", hudCamera);
    v.Field("nameText", nameText);
}

void HUDBase::Awake() {
    if (!nameText) nameText = GetComponent<engine::WorldText>();
}

void HUDBase::LateUpdate() {
    // Runs before the camera check, so derived displays update even while no camera exists.
    OnUpdate();
    if (!hudCamera) hudCamera = engine::Camera::main();
    if (!hudCamera) return;
    const engine::Transform* eye = hudCamera->transform();
    // Copies the camera's rotation instead of aiming at its position, so the display stays
    // parallel to the view plane.
    if (!dontLookAtCamera) transform()->SetRotation(eye->rotation());
    if (!dontScaleWithCamera) {
        // With the default fields a distance of 5 gives 5 x 0.09 = 0.45, while 10 gives 0.9 and is
        // cut to 0.84.
        const float distance = glm::distance(transform()->position(), eye->position());
        // Clamped by hand: std::clamp is undefined when scaleMin > scaleMax.
        const float s = std::min(std::max(distance * scaleRate, scaleMin), scaleMax);
        transform()->SetLocalScale({s, s, s});
    }
}

void HUDBase::InstallBaseHUD(const std::string& name, int nameColor) {
    const engine::Transform* child = transform()->Find(kNamePath);
    // Overwrites whatever Awake or the prefab set, with null when the child or its text is
    // missing.
    nameText = child ? child->GetComponent<engine::WorldText>() : nullptr;
    if (!nameText) {
        engine::Log::Warningf("HUD of {}: no name text at \"{}\"", ownerID, kNamePath);
        return;
    }
    nameText->text = name;
    switch (nameColor) {
        case 0:
            nameText->color = HUDDefine::COLOR_HUDNAME00;
            break;
        case 1:
            nameText->color = HUDDefine::COLOR_HUDNAME01;
            break;
        case 2:
            nameText->color = HUDDefine::COLOR_HUDNAME02;
            break;
        default:
            break;
    }
}

void HUDBase::ChangeTitle(const std::string& title, const std::string& guildName, int nameColor,
                          const std::string& guildIcon, int realmLevel, int guildPost) {
    OnTitleChanged(title, guildName, nameColor, guildIcon, realmLevel, guildPost);
}

void HUDBase::UpdateBlood(int curHp, int maxHp, bool immediately) {
    // Zero becomes 1 so that an override can divide by maxHp; negative values pass through
    // unchanged.
    OnUpdateBlood(curHp, maxHp == 0 ? 1 : maxHp, immediately);
}

void HUDBase::SetColor(engine::WorldText* text, const std::vector<engine::Color>& colors) {
    if (!text) {
        engine::Log::Error("HUDBase::SetColor: no text");
        return;
    }
    switch (colors.size()) {
        case 4:
            text->enableVertexGradient = true;
            text->colorGradient = {colors[0], colors[1], colors[2], colors[3]};
            // A plain colour set by an earlier call would otherwise stay on the text along with
            // the gradient.
            text->color = engine::Color::White();
            break;
        case 2:
            text->enableVertexGradient = true;
            // Colours {A, B} become {A, A, B, B}: both top corners take the first, both bottom
            // corners the second.
            text->colorGradient = {colors[0], colors[0], colors[1], colors[1]};
            text->color = engine::Color::White();
            break;
        case 1:
            text->enableVertexGradient = false;
            text->color = colors[0];
            break;
        default:
            break;
    }
}

}  // namespace Corvane
