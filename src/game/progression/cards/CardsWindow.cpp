/*
 * Lays out the current location's cards in columns and, on closing, starts the show for the card
 * that last went up a level. The cards belong to CardsFactory; the window only switches their
 * nodes on or off and moves them under its containers. Open first forgets the last updated card,
 * so a level gained before that is not shown off on closing.
 */
#include "game/progression/cards/CardsWindow.h"

#include <algorithm>
#include <typeinfo>

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/InterstitialSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(CardsWindow);

void CardsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("hireMoreButton", _hireMoreButton);
    fields.Required("title", _title);
    fields.Required("containers", _containers);
    fields.Required("containerTitles", _containerTitles);
}

void CardsWindow::Init() {
    _hireMoreButton->SetCallback({this, &CardsWindow::OnPressedHireMore});
    BaseWindow::Init();
}

void CardsWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("CARDS_WINDOW_TITLE"));
    // Titles follow the order of the CardType entries, and PlaceCard uses the same values as
    // column indices, so both lists in the scene have to keep that order.
    const auto& types = EnumTableOf(CardType{}).Entries();
    for (std::size_t i = 0; i < _containerTitles.size() && i < types.size(); ++i) {
        _containerTitles[i]->SetText(PrettyPrint::ToLocalized(ToUpper(types[i].name)));
    }
}

void CardsWindow::Open(const Arguments& arguments) {
    _cards->ClearLastUpdatedCard();
    const CardsLocation* row = _cards->GetCardsLocation(Resolve<LevelSystem>().CurrentLocation().Id);
    // Goes through every card, not just those of this location, because the ones shown at an
    // earlier location have to be hidden. Without a row all are hidden.
    for (CardUI* card : _cards->All()) {
        const bool shown = row != nullptr && std::ranges::find(row->IdsShow, card->Id()) != row->IdsShow.end();
        card->GetNode().SetActive(shown);
        if (shown) {
            card->Redraw();
            PlaceCard(*card);
        }
    }
    BaseWindow::Open(arguments);
}

// A card whose kind has no column is switched off again, although Open has just shown it.
void CardsWindow::PlaceCard(CardUI& card) const {
    const auto column = static_cast<std::size_t>(card.Config().CardType);
    if (column < _containers.size()) {
        card.GetNode().SetParent(_containers[column].Get(), Keep::Local);
    } else {
        card.GetNode().SetActive(false);
    }
}

void CardsWindow::Close() {
    // On the way to the store the show would play unseen.
    const auto& stack = Resolve<WindowsSystem>().WindowsStack();
    // The typeid comparison matches StoreWindow exactly, not a class derived from it; empty links
    // are skipped.
    const bool towardsStore = std::ranges::any_of(
        stack, [](const Link<BaseWindow>& window) { return window && typeid(*window) == typeid(StoreWindow); });
    if (towardsStore) {
        _cards->ClearLastUpdatedCard();
    } else {
        _cards->StartUpgradeCardCharacterEffect();
    }
    // Asked before the base class closes the window, so that closing one that is not open brings
    // no ad.
    if (IsOpened()) {
        Resolve<InterstitialSystem>().StartInterstitial(AdPlacement::CloseWindowCards);
    }
    BaseWindow::Close();
}

void CardsWindow::OnPressedHireMore() {
    Close();
    OpenStore();
}

} // namespace qa
