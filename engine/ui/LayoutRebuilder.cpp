/*
 * Walks the active UI subtree twice, once per axis, letting fitters and then groups set sizes
 * before descending, so children see the sizes their parents gave them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void SetLayout(Transform* t, int axis) {
    GameObject* go = t->gameObject();
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    // Most objects have neither: a lookup answers that without a list.
    if (go->GetComponent<ContentSizeFitter>())
        for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
            if (f->isActiveAndEnabled()) f->SetLayout(axis);
    if (go->GetComponent<LayoutGroup>())
        for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
            if (g->isActiveAndEnabled()) g->SetLayout(axis);
    for (Transform* c : t->children())
        if (c->GetComponent<RectTransform>()) SetLayout(c, axis);
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->transform()) return;
    // All widths must be final before any height is set, since wrapped content may need its width.
    SetLayout(root->transform(), 0);
    SetLayout(root->transform(), 1);
}

}  // namespace engine
