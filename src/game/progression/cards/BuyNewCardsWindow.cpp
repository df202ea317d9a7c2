/*
 * Offers to make up what a card upgrade lacks, both cards and tokens, for hard currency. Open
 * works out the shortfall and keeps the price in _hardPrice, and OnPressedBuy passes that same
 * figure to CardsFactory, so the player is charged what the button showed. A refused purchase
 * leads to the store instead.
 */
#include "game/progression/cards/BuyNewCardsWindow.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(BuyNewCardsWindow);

namespace {

// Picks the button label that takes the price, apart from the caption set in UpdateLocalization.
constexpr int PriceLabel = 1;

} // namespace

void BuyNewCardsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("buyButton", _buyButton);
    fields.Required("title", _title);
    fields.Required("text", _text);
    fields.Required("missingText", _missingText);
}

void BuyNewCardsWindow::Init() {
    _buyButton->SetCallback({this, &BuyNewCardsWindow::OnPressedBuy});
    BaseWindow::Init();
}

void BuyNewCardsWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("BUY_CARD_TITLE"));
    _text->SetText(PrettyPrint::ToLocalized("BUY_CARD"));
    _buyButton->SetText(PrettyPrint::ToLocalized("UPGRADE"));
}

void BuyNewCardsWindow::Open(const Arguments& arguments) {
    auto* card = arguments.GetObject<CardUI>(0);
    if (card == nullptr) {
        return;
    }
    _card = card;
    const auto& game = Resolve<GameSystem>();
    // Both shortfalls stop at zero, so a surplus of one does not lower the price of the other. If
    // 50 cards are needed and 42 owned, 8 are missing; with 300 tokens short and 5 hard per card,
    // the price is 300 + 8 * 5 = 340.
    const int cards = std::max(0, card->GetAmountUpgrade() - card->Amount());
    const float tokens = std::max(0.0F, card->GetPriceUpgrade(0) - game.GetTokenAmount());
    std::string missing;
    if (cards > 0) {
        missing = fmt::format("<sprite name={}> {}", EnumName(card->Config().Quality), cards);
    }
    missing += "   ";
    if (tokens != 0) {
        missing += fmt::format("{}{}", game.GetIconText(GameParamType::Tokens), PrintNumber(tokens));
    }
    _missingText->SetText(missing);
    const int perCard = Resolve<GameBalanceConfigs>().DefaultBalance().NewCardHardPrice;
    // One hard currency for each missing token.
    _hardPrice = ToInt(tokens + static_cast<float>(cards * perCard));
    _buyButton->SetText(PriceLabel, fmt::format("<sprite name=Hard>{}", _hardPrice));
    BaseWindow::Open(arguments);
}

void BuyNewCardsWindow::OnPressedBuy() {
    auto& windows = Resolve<WindowsSystem>();
    if (!_card) {
        Close();
        return;
    }
    auto* info = windows.GetWindow<CardInfoWindow>();
    // Settled before the purchase, as the callback needs it. An info window that is absent or
    // shows another card gets neither the callback nor the redraw and effect below.
    const bool showsCard = info != nullptr && info->Card() == _card.Get();
    // The info window tells the room window of an assignment as it is made.
    const Delegate<> assigned = showsCard ? Delegate<>{info, [info] { info->Updated(*info->Card()); }} : Delegate<>{};
    // On refusal this window closes first, then the store opens at the hard currency group and the
    // two card windows are closed.
    if (!Resolve<CardsFactory>().BuyUpgrade(*_card, _hardPrice, assigned)) {
        Close();
        OpenStore(StoreGroupId::HardGroup);
        windows.CloseWindow<CardsWindow>();
        windows.CloseWindow<CardInfoWindow>();
        return;
    }
    if (showsCard) {
        info->Redraw();
        info->PlayUpgradeEffect();
    }
    Bought();
    Close();
}

} // namespace qa
