/*
 * Decides what the buy button offers for the selected item and carries out the press.
 * RedrawBuyButton chooses between a hard price, a level requirement, the maximum level and a soft
 * offer, which can turn into an ad that grants several levels. OnPressedUpgrade checks the item's
 * state again and goes to the store, an ad, a prompt or the purchase. _capLevelAds carries the
 * number of levels offered from the redraw to the ad request. Both ways of upgrading lead to
 * BuyItemReaction, which plays the effects and then redraws.
 */
#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialArrow.h"
#include "game/monetization/HardSystem.h"
#include "game/progression/cards/CardUI.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/ui/rooms/RoomUpgradeBlind.h"
#include "game/ui/rooms/Shortages.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

void RoomInfoWindow::RedrawBuyButton() {
    // Reset first, so that the branches that make no soft offer leave no level count behind from
    // another item.
    _capLevelAds = 0;
    const RoomItemView* item = SelectedItem();
    if (item == nullptr) {
        return;
    }
    const RoomItemConfig& config = item->Config();
    // The order of the tests matters: a hard item not yet bought shows its price whatever its
    // required level, and the level requirement applies to soft items only.
    if (config.BoughtForHard && !item->IsBought()) {
        SetBuyButton(PrettyPrint::ToLocalized("BUY"), "<sprite name=Hard>" + PrintNumber(config.Price), true);
    } else if (!config.BoughtForHard && !item->IsEnoughLevel()) {
        SetRequirement("LVL", config.RequiredLevel);
    } else if (item->IsCapLevel()) {
        SetNotInteractableButton("MAX", "LEVEL");
    } else {
        RedrawSoftOffer(*item);
    }
}

void RoomInfoWindow::RedrawSoftOffer(const RoomItemView& item) {
    const RoomItemCapConfig* cardCap = FindCardCap(item);
    // The manager's card holds the item back before its own cap does. The binding row belongs to
    // the card's present level, so adding one names the level that lifts the limit.
    if (cardCap != nullptr && item.Level() >= cardCap->LevelCap) {
        SetRequirement("CHARACTER_LVL", cardCap->CharacterLevel + 1);
        return;
    }
    const int cap = cardCap != nullptr ? cardCap->LevelCap : item.Config().Cap;
    // An ad never offers more levels than remain: at level 18 with a cap of 20 and 5 levels for an
    // ad, it offers 2.
    _capLevelAds = std::min(cap - item.Level(), _balance->DefaultBalance().ReachItemLevelsForAd);

    // With no remote value, the ad is offered only for the item that the current task asks for.
    const bool onlyForTask = _analytics->getRemoteConfigParam("IsUpgradeFromTask").value_or(true);
    if (IsNeedShowAds(item) && (!onlyForTask || IsUpgradeFromTask(item))) {
        SetBuyButton(fmt::format("+{} {}", _capLevelAds, PrettyPrint::ToLocalized("LEVEL")),
                     PrettyPrint::ToLocalized("<sprite name=Ad> SHOW"), true);
    } else {
        SetButtonText(item);
    }
}

// Finds the level limit that the manager's card puts on the item, or null when there is no card or
// the limit does not bind.
const RoomItemCapConfig* RoomInfoWindow::FindCardCap(const RoomItemView& item) const {
    if (!_card) {
        return nullptr;
    }
    const RoomItemCapConfig* last = nullptr;
    for (const RoomItemCapConfig& row : _balance->DefaultBalance().ItemsCap) {
        if (row.RoomType == item.RoomType() && row.Id == item.Id() && row.CharacterLevel <= _card->Level()) {
            // A later match replaces an earlier one, so the rows of an item need to be listed by
            // rising character level.
            last = &row;
        }
    }
    // The row binds only at exactly the card's level and below the item's own cap. With rows for
    // character levels 1 and 2, a card at level 2 is held by the second row, while a card at level
    // 3 finds that same row but is free of it.
    const bool binds = last != nullptr && last->CharacterLevel == _card->Level() && last->LevelCap < item.Config().Cap;
    return binds ? last : nullptr;
}

// An ad stands in only for an upgrade that cannot be bought now, never for the first purchase, and
// not once ads have been removed.
bool RoomInfoWindow::IsNeedShowAds(const RoomItemView& item) const {
    return !Flags->Has(GameFlag::AllAdsRemoved) && item.IsBought() && !item.CanBuy();
}

bool RoomInfoWindow::IsUpgradeFromTask(const RoomItemView& item) const {
    const GameTask* task = _tasks->GetCurrentTask();
    return task != nullptr && task->Type() == GameEvents::ReachItemLevel && task->GetRoomId() == item.RoomType() &&
           task->GetItemId() == item.Id();
}

void RoomInfoWindow::SetButtonText(const RoomItemView& item) {
    const float price = item.Price();
    // A price of zero reads as free, and CanBuy alone decides whether the button reacts.
    SetBuyButton(PrettyPrint::ToLocalized(item.IsBought() ? "UPGRADE" : "BUY"),
                 price > 0 ? SoftText(price) : _game->GetIconText(GameParamType::Soft) + "free", item.CanBuy());
}

void RoomInfoWindow::SetBuyButton(std::string_view caption, std::string_view detail, bool interactable) {
    _upgradeButton->SetText(0, caption);
    _upgradeButton->SetText(1, detail);
    _upgradeButton->SetInteractable(interactable);
}

void RoomInfoWindow::SetNotInteractableButton(std::string_view firstToken, std::string_view secondToken) {
    SetBuyButton(PrettyPrint::ToLocalized(firstToken), PrettyPrint::ToLocalized(secondToken), false);
}

void RoomInfoWindow::SetRequirement(std::string_view token, int level) {
    SetBuyButton(PrettyPrint::ToLocalized("REQUIRED"), fmt::format("{}:{}", PrettyPrint::ToLocalized(token), level),
                 false);
}

void RoomInfoWindow::OnPressedUpgrade() {
    RoomItemView* item = SelectedItem();
    if (item == nullptr) {
        return;
    }
    if (item->Config().BoughtForHard && !_hard->IsEnough(item->Config().Price)) {
        LeaveForStore(*this);
    } else if (IsNeedShowAds(*item) && !_isBlockTap) {
        // While an ad is pending, the same press falls through to the soft prompt, because needing
        // an ad implies that CanBuy is false.
        RequestAdUpgrade(*item);
    } else if (!item->CanBuy()) {
        PromptForSoft();
    } else {
        // Read before Hide, so that the arrow's target is still known after the purchase.
        const Node* pointer = _arrow->Pointer();
        const bool wasLed = pointer != nullptr && pointer->IsWithin(_upgradeButton->GetNode());
        // First, as what the purchase sets off may point anew: a tutorial it starts, say.
        _arrow->Hide();
        item->Upgrade(false, false, 1);
        BuyItemReaction();
        if (wasLed) {
            PointOnToGoal(*item);
        }
    }
}

void RoomInfoWindow::RequestAdUpgrade(RoomItemView& item) {
    // Stays set until the ad's end handler runs, which keeps a second ad from being requested in
    // the meantime.
    _isBlockTap = true;
    // The ad pays what was offered, whatever the window shows by the time it ends.
    const auto onEnded = [this, offered = Handle<RoomItemView>(&item), levels = _capLevelAds](bool success) {
        OnAddCompletedUpdateItem(success, offered, levels);
    };
    _offer.Watch(AdPlacement::UpgradeRoomItem, SpendCurrencyPlace::UpgradeItemLevel, {}, {this, onEnded});
}

// Ends the ad request on success and on failure alike. A failed ad or a null item changes no level
// and only redraws the button.
void RoomInfoWindow::OnAddCompletedUpdateItem(bool success, RoomItemView* item, int levels) {
    _isBlockTap = false;
    if (!success || item == nullptr) {
        RedrawBuyButton();
        return;
    }
    _arrow->Hide();
    item->Upgrade(true, false, levels);
    // The levels are granted in any case, but the sound, effects and redraws belong only to a
    // window that still shows the item's room.
    if (IsShowingRoom() && item->Room() == _room) {
        BuyItemReaction();
    }
}

void RoomInfoWindow::BuyItemReaction() {
    PlaySound(GameSoundType::Purchase);
    // Has to come before RedrawItemInfo, which overwrites the gain texts with those of the
    // following level. In the other order the effect would show a gain not yet bought.
    PlayFxUpgrade();
    RedrawRoomInfo();
    RedrawItemInfo();
    RedrawRows();
}

void RoomInfoWindow::PlayFxUpgrade() {
    const RoomItemView* item = SelectedItem();
    if (item == nullptr) {
        return;
    }
    // The blinds play only for items whose required level is the room's present level.
    if (item->Config().RequiredLevel == _room->Level()) {
        for (RoomUpgradeBlind* blind : _roomUpgradeBlinds) {
            blind->Play();
        }
    }
    // An empty text means no gain, so nothing floats up for it.
    if (!_incomeBoost.empty()) {
        _uiFactory->SpawnTextFx(_incomeBoost, Vec3(_gainPosition, 0), &_incomeValue->GetNode(), 1, _gainMotion);
    }
    if (!_cycleBoost.empty()) {
        _uiFactory->SpawnTextFx(_cycleBoost, Vec3(_gainPosition, 0), &_cycleValue->GetNode(), 1, _gainMotion);
    }
}

} // namespace qa
