/*
 * Takes the player from a window with an ad to the privileges group of the store. Init ties the
 * press to OpenShop, while Repaint has to be called again for the strip to follow the tutorial and
 * the flag.
 */
#include "game/monetization/store/StoreOpenAdsWindowsButton.h"

#include "engine/scene/Fields.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/ITutorials.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(StoreOpenAdsWindowsButton);

void StoreOpenAdsWindowsButton::Describe(Fields& fields) {
    BaseView::Describe(fields);
    fields.Required("hardButton", _hardButton);
}

void StoreOpenAdsWindowsButton::Init() {
    BaseView::Init();
    _hardButton->SetCallback({this, &StoreOpenAdsWindowsButton::OpenShop});
}

void StoreOpenAdsWindowsButton::OpenShop() {
    // StoreWindow reads this id as its first argument and scrolls to that group.
    _windows->CloseAllAndAddStack<StoreWindow>({StoreGroupId::PrivilegesGroup});
}

void StoreOpenAdsWindowsButton::Repaint() {
    GetNode().SetActive(_tutorial->CurrentTutorialId() <= 0 && !_flags->Has(GameFlag::AllAdsRemoved));
}

} // namespace qa
