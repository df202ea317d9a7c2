/*
 * Sells the starter pack's row in a window of its own. Init looks the row up and keeps a pointer
 * to it, Open decides whether the window may appear, and the button hands the row to the purchase
 * system, which answers through OnPurchased. Init has to run before Open, because without a row
 * the window closes instead.
 */
#include "game/monetization/store/StarterPackWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/PackRewardItem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(StarterPackWindow);

namespace {

/// The event location that shows the pack only once it has welcomed the player.
constexpr int WelcomingEventLocation = 100;

} // namespace

void StarterPackWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("title", _title);
    fields.Required("button", _button);
    fields("reward", _rewards);
}

void StarterPackWindow::Init() {
    const std::vector<OfferConfig>& offers = _balance->DefaultBalance().Offers;
    const auto row = std::ranges::find(offers, OfferIds::StarterPack, &OfferConfig::Id);
    // Points into the balance's own list, so it holds only as long as that list is not rebuilt.
    // Null when there is no such row, and then nothing is offered.
    _config = row == offers.end() ? nullptr : &*row;
    _button->SetCallback({this, &StarterPackWindow::OnPressedBuy});
    BaseWindow::Init();
}

// `forced` lifts the tutorial conditions and nothing else: a bought pack, a missing row or
// location 100 before its welcome still keeps the window shut.
bool StarterPackWindow::IsOffered(bool forced) const {
    const bool allowed = forced || (Flags->Has(GameFlag::TutorialFinished) && !Flags->Has(GameFlag::TutorialRunning));
    const bool welcomed =
        _save->GetCurrentLocation().Id != WelcomingEventLocation || Flags->Has(GameFlag::OpenWelcomeOfferEventLocation);
    return allowed && welcomed && !Flags->Has(GameFlag::StarterPackIsBought) && _config != nullptr;
}

void StarterPackWindow::Open(const Arguments& arguments) {
    if (!IsOffered(arguments.Get<bool>(0).value_or(false))) {
        Close();
        return;
    }
    Repaint();
    // Comes after the check, so a refused opening is not reported as a shown offer, and `_config`
    // cannot be null here.
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Analytics, GameEvents::ShowOffer,
                                             {_config->ShopId, _config->SKU, _config->SkuGroup});
    BaseWindow::Open(arguments);
}

void StarterPackWindow::UpdateLocalization() {
    Repaint();
    BaseWindow::UpdateLocalization();
}

void StarterPackWindow::Repaint() {
    if (_title) {
        _title->SetText(PrettyPrint::ToLocalized("WELCOME_OFFER"));
    }
    // A language change can get here without a row; the title is still translated, the rest needs
    // the row.
    if (_config == nullptr) {
        return;
    }
    PackRewardItem::Fill(_rewards, _config->Rewards);
    _button->SetText(_inApps->GetPriceText(*_config));
}

void StarterPackWindow::OnPressedBuy() {
    if (_config != nullptr) {
        _inApps->Purchase(*_config, InAppPlacement::Shop, {this, &StarterPackWindow::OnPurchased});
    }
}

// A failed purchase leaves the window open for another try. `_config` needs no check, since
// OnPressedBuy starts a purchase only with a row.
void StarterPackWindow::OnPurchased(bool success) {
    if (!success) {
        return;
    }
    const Vec2 from(_button->GetNode().Position());
    for (const Reward& reward : _config->Rewards) {
        _uiFactory->SpawnResourceBubble(reward.Type, reward.Amount, from);
    }
    PlaySound(GameSoundType::RewardReceive);
    Close();
}

} // namespace qa
