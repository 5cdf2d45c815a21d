#pragma once
// A new-item badge on a button: shows its marker image while a message is
// posted for one of its listed types or a type below it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "framework/tools/badges/ESysRedType.h"

namespace Corvane {

class SysMsgReciever : public engine::Component {
    ENGINE_COMPONENT(SysMsgReciever)
public:
    engine::Handle<engine::Image> mRedImg;  // the marker; the object's own image when empty
    std::vector<ESysRedType> mListType;     // the types it stands for, in priority order
    std::string mGuid;                      // the message it asks for; empty for any
    bool mInit = false;                     // refreshed once since it was created

    const std::vector<ESysRedType>& ListType() const { return mListType; }

    // Shows when any listed type has a new message (first one found), else hides.
    void Refresh();
    // Shows exactly when type has a new message.
    void Refresh(ESysRedType type);
    // The first listed type that is leaf or an ancestor of it shows (isMsg)
    // or hides the badge; with none the badge stays as it is.
    void Notify(ESysRedType leaf, bool isMsg);
    // Shows or hides the marker.
    void Notify(bool isMsg);
    bool IsContain(ESysRedType type) const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Corvane
