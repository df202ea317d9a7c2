/*
 * Replaces the cycle length that the base class works out: a fixed value from the balance while
 * the tutorial runs, otherwise the `MorticianCycle` formula at the item's level.
 */
#include "game/world/rooms/CemeteryItemView.h"

#include "game/core/flags/GameFlags.h"
#include "game/core/values/GameParam.h"
#include "game/data/MathSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

QA_COMPONENT(CemeteryItemView);

void CemeteryItemView::CreateParams() {
    RoomItemView::CreateParams();
    UpdateCycleDelay();
}

void CemeteryItemView::UpdateParams() {
    // The base writes its own cycle value here, so this one has to come after it.
    RoomItemView::UpdateParams();
    UpdateCycleDelay();
}

void CemeteryItemView::UpdateCycleDelay() {
    CycleDelay().SetValue(_flags->Has(GameFlag::TutorialRunning)
                              ? _balance->DefaultBalance().TutorialCycleDelay
                              : _math->GetValue(GameParamType::MorticianCycle, Level(), Config().CycleDelay));
}

} // namespace qa
