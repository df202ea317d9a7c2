// How a card of the store sells its row.

#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/StoreBoxes.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/TipsWindow.h"

namespace qa {

// An id of 7 looks up the text OFFER_7_TIPS. Nothing happens when the tips window can't be had.
void StoreOffer::OnPressedTips() {
    if (auto* tips = _windows->GetWindow<TipsWindow>()) {
        tips->ShowText(PrettyPrint::ToLocalized(fmt::format("OFFER_{}_TIPS", Id())),
                       Vec2(_tipsButton->GetNode().Position()));
    }
}

// The first match decides how the card is sold: rows with IsRefactoring go to the in-app system,
// then Tokens and Skill go straight to gems, and the rest are told apart by id. A flagged row
// therefore never reaches the id checks, and an id that fits none of them makes the press do
// nothing.
void StoreOffer::OnPressedBuy() {
    if (_config == nullptr) {
        return;
    }
    Resolve<TutorialArrow>().Hide();
    if (_config->IsRefactoring) {
        _inApps->Purchase(*_config, InAppPlacement::Shop, {this, &StoreOffer::OnPurchased});
        return;
    }
    if (_config->Type == "Tokens" || _config->Type == "Skill") {
        const bool tokens = _config->Type == "Tokens";
        PayHard(tokens ? SpendCurrencyPlace::BuyTokens : SpendCurrencyPlace::BuySkill,
                tokens ? SpendCurrencyItem::Tokens : SpendCurrencyItem::Skill);
        return;
    }
    const int id = Id();
    if (OfferIds::IsFree(id)) {
        // A free offer needs both a use left and a cooldown that is not running; otherwise the
        // press is ignored.
        if (Count() > 0 && !Cooldown().IsActive()) {
            Purchase();
        }
    } else if (OfferIds::IsBox(id) || OfferIds::IsSkipTime(id) || OfferIds::IsCorpses(id)) {
        Purchase();
    }
}

// Picks the price for the offers told apart by id. Whichever way is taken, a success ends in
// OnPurchased, which hands the goods over.
void StoreOffer::Purchase() {
    const int id = Id();
    // During the box tutorial the card is handed over at once, with neither an ad nor a price.
    if (IsBoxTutorial()) {
        OnPurchased(true);
        return;
    }
    if (OfferIds::IsFree(id)) {
        const bool box = id == OfferIds::FreeBox;
        _offer.Watch(box ? AdPlacement::FreeBox : AdPlacement::FreeHard,
                     box ? SpendCurrencyPlace::StoreBox : SpendCurrencyPlace::StoreHard, {},
                     {this, &StoreOffer::OnPurchased});
        return;
    }
    if (OfferIds::IsBox(id)) {
        // A box with a use left opens without gems; PayHard is reached only at a count of zero or
        // less.
        if (Count() > 0) {
            OnPurchased(true);
            return;
        }
        PayHard(SpendCurrencyPlace::BuyBox, SpendCurrencyItem::Box);
        // Runs right after the payment call, whatever its outcome. A box that was paid for is also
        // redrawn by OpenBox.
        RedrawBox();
        return;
    }
    if (OfferIds::IsSkipTime(id)) {
        PayHard(SpendCurrencyPlace::BuySkipTime, SpendCurrencyItem::SkipTime);
    } else if (OfferIds::IsCorpses(id)) {
        PayHard(SpendCurrencyPlace::BuyCemetery, SpendCurrencyItem::Cemetery);
    } else {
        PayHard(SpendCurrencyPlace::None, SpendCurrencyItem::None);
    }
}

void StoreOffer::PayHard(SpendCurrencyPlace place, SpendCurrencyItem item) {
    // The gems go first, and what they bought reaches the files with them.
    _offer.Pay({.Amount = static_cast<float>(_config->Price),
                .Place = place,
                .Item = item,
                .Charge = GemCharge::SpendCurrency,
                .ChargedFirst = true},
               {this, [this] { OnPurchased(true); }}, {this, [this] { _offer.SayNotEnough(); }});
}

// Money, ads, gems, uses left and the tutorial all end here. The checks keep the order of
// OnPressedBuy, flag first, then type, then id, so that a card is delivered as the kind it was
// sold as. A failed purchase, or a card that is not bound, changes nothing.
void StoreOffer::OnPurchased(bool success) {
    if (!success || _config == nullptr) {
        return;
    }
    const int id = Id();
    if (_config->IsRefactoring) {
        // The rewards are granted right after this.
        for (const Reward& reward : _config->Rewards) {
            Fly(reward.Type, static_cast<float>(reward.Amount));
        }
        StoreWindow::RepaintNextFrame();
    } else if (_config->Type == "Tokens" || _config->Type == "Skill") {
        // Unlike the flagged rows above, these goods are paid out here, before their bubbles fly.
        _offers->PayStoreGoods(*_config);
        for (const Reward& reward : _config->Rewards) {
            Fly(reward.Type, static_cast<float>(reward.Amount));
        }
        StoreWindow::RepaintNextFrame();
    } else if (OfferIds::IsBox(id)) {
        OpenBox();
    } else if (id == OfferIds::FreeHard) {
        TakeFreeHard();
    } else if (OfferIds::IsSkipTime(id)) {
        _offers->PayStoreGoods(*_config);
        Fly(GameParamType::Soft, static_cast<float>(_config->Value));
    } else if (OfferIds::IsCorpses(id)) {
        _offers->PayStoreGoods(*_config);
        Fly(GameParamType::Corpses, static_cast<float>(_config->Value));
    }
}

// The contents are drawn once, and the same list feeds both the payout and the window, so the
// player is shown what was paid.
void StoreOffer::OpenBox() {
    const std::vector<BoxReward> items = Resolve<StoreBoxes>().GetBoxItems(Id(), _config->Value, _config->Value1);
    std::vector<const IReward*> contents;
    Arguments shown;
    for (const BoxReward& item : items) {
        // These pointers lead into `items`, so that list must stay unchanged and alive while
        // `contents` is in use.
        contents.push_back(&item);
        shown.Add(Argument::Record(item));
    }
    _offers->PayStoreBox(*this, IsBoxTutorial(), contents);
    UpdateBadges();
    UpdateStoreBadge();
    // An empty box still goes through the payout and the redraws, but opens no window.
    if (!items.empty()) {
        Resolve<StoreBoxes>().ShowOpened(shown);
    }
    RedrawBox();
}

// The payout comes first, so that the badges and the card are drawn from the state it leaves.
void StoreOffer::TakeFreeHard() {
    _offers->PayFreeHard(*this);
    UpdateBadges();
    Fly(GameParamType::Hard, static_cast<float>(_config->Value));
    UpdateStoreBadge();
    RedrawHard();
}

void StoreOffer::Fly(GameParamType type, float count) const {
    _uiFactory->SpawnResourceBubble(type, count, Vec2(GetButton().GetNode().Position()));
}

} // namespace qa
