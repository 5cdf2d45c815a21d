/*
 * Turns a press on a closed gift box into a call of the owner's callback with that gift's index.
 */
#include "reward/features/boxes/GiftItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(GiftItem);

void GiftItem::Fields(engine::FieldVisitor& v) {
    v.Field("close", close);
    v.Field("open", open);
    v.Field("bg", bg);
    v.Field("index", index);
    v.Field("idle", idle);
}

void GiftItem::Awake() {
    if (open) open->SetActive(false);
    // Callback and index are read at press time, so Init may come after Awake; presses before it
    // do nothing.
    if (close)
        close->onClick.AddListener([this] {
            if (callback) callback(index);
        });
}

void GiftItem::Init(int i, std::function<void(int)> onChoose) {
    index = i;
    callback = std::move(onChoose);
}

}  // namespace Torvik::Bramble::RvSDK
