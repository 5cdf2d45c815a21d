/*
 * Supplies default hooks that do nothing and closes the screen through UIBasicsMa by uiName, which
 * must therefore be set first.
 */
#include "framework/core/ui/BaseBasicsUI.h"

#include "framework/core/ui/UIBasicsMa.h"

namespace Corvane {

bool BaseBasicsUI::OnInit(std::any /*arg*/) {
    return true;
}
void BaseBasicsUI::OnUIRefresh(std::any /*arg*/) {}
void BaseBasicsUI::OnUIClose() {}

void BaseBasicsUI::UIClose() {
    UIBasicsMa::CloseUI(uiName);
}
void BaseBasicsUI::UIDestroy() {
    UIBasicsMa::CloseUI(uiName);
}

}  // namespace Corvane
