/*
 * Connects a marker image to the badge tree. The badge registers with the manager when it wakes,
 * asks once for its current state when first enabled, and from then on changes as the manager
 * notifies it. The overloads of Refresh and Notify all end in Notify(bool), the one place that
 * switches the image.
 */
#include "framework/tools/badges/SysMsgReciever.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/tools/badges/SysMsgMgr.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(SysMsgReciever);

void SysMsgReciever::Fields(engine::FieldVisitor& v) {
    v.Field("mRedImg", mRedImg);
    std::vector<int> types(mListType.size());
    std::transform(mListType.begin(), mListType.end(), types.begin(),
                   [](ESysRedType t) { return static_cast<int>(t); });
    v.Field("mListType", types);
    // The visitor may have changed the number of entries, so the list takes the new length before
    // the integers are cast back.
    mListType.resize(types.size());
    std::transform(types.begin(), types.end(), mListType.begin(),
                   [](int t) { return static_cast<ESysRedType>(t); });
    v.Field("mGuid", mGuid);
}

void SysMsgReciever::Awake() {
    if (!mRedImg) mRedImg = GetComponent<engine::Image>();
    if (mRedImg) mRedImg->gameObject()->SetActive(true);
    SysMsgMgr::I().AddReciever(this);
    mInit = false;
}

void SysMsgReciever::OnEnable() {
    if (mInit) return;
    Refresh();
    mInit = true;
}

void SysMsgReciever::OnDestroy() {
    SysMsgMgr::I().RemoveReceiver(this);
    mInit = false;
}

void SysMsgReciever::Refresh() {
    SysMsgMgr& mgr = SysMsgMgr::I();
    // HasNode comes first because HasNew throws for a type without a node, and the types here come
    // from plain integers.
    const bool any = std::any_of(mListType.begin(), mListType.end(),
                                 [&](ESysRedType t) { return mgr.HasNode(t) && mgr.HasNew(t, mGuid); });
    Notify(any);
}

void SysMsgReciever::Refresh(ESysRedType type) {
    Notify(SysMsgMgr::I().HasNew(type, mGuid));
}

void SysMsgReciever::Notify(ESysRedType leaf, bool isMsg) {
    SysMsgMgr& mgr = SysMsgMgr::I();
    if (!mgr.HasNode(leaf)) {
        engine::Log::Warningf("badge {}: message type {} has no node", name(), ToString(leaf));
        return;
    }
    for (ESysRedType t : mListType) {
        // IsParent also accepts the type itself. For a message of type BagForgeLv3, a badge
        // listing BagLv1 matches by walking up through BagForgeLv2.
        if (mgr.HasNode(t) && mgr.IsParent(t, leaf)) {
            Notify(isMsg);
            return;
        }
    }
}

void SysMsgReciever::Notify(bool isMsg) {
    engine::Image* img = mRedImg.get();
    if (!img) {
        engine::Log::Errorf("badge {} has no marker image", name());
        return;
    }
    if (img->enabled() == isMsg && img->gameObject()->activeSelf() == isMsg) return;
    img->SetEnabled(isMsg);
}

bool SysMsgReciever::IsContain(ESysRedType type) const {
    return std::find(mListType.begin(), mListType.end(), type) != mListType.end();
}

}  // namespace Corvane
