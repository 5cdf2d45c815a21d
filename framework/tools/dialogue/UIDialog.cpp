#include "framework/tools/dialogue/UIDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIDialog);

void UIDialog::Fields(engine::FieldVisitor& v) {
    v.Field("mHead", mHead);
    v.Field("mDefulatClick", mDefulatClick);
    v.Field("mDefulatTx", mDefulatTx);
    v.Field("mSelectTx", mSelectTx);
}

}  // namespace Corvane
