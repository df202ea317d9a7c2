/*
 * Draws one store card from its balance row and tells whether it can be claimed now. Redraw picks
 * a layout by the row's type, and Tick repeats the free cards' layout once a second so that their
 * countdowns move. The remaining uses are kept in the offers factory under the card's id, not in
 * the card, and the cooldowns are timers shared by the cards of a location. Init must bind the row
 * first: until then Redraw hides the card and Tick draws nothing.
 */
#include "game/monetization/store/StoreOffer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParam.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/PackRewardItem.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(StoreOffer);

void StoreOffer::Describe(Fields& fields) {
    BaseOffer::Describe(fields);
    fields.Required("adWatchButton", _adWatchButton);
    fields("value", _value);
    fields("text", _text);
    fields("badge", _badge);
    fields("badgeAmount", _badgeAmount);
    fields("x2Badge", _x2Badge);
    fields("tipsButton", _tipsButton);
    fields("rewardsContainer", _rewardsContainer);
    fields("rewardTemplate", _rewardTemplate);
    fields("saved", _keepsCount);
}

void StoreOffer::Init(const OfferConfig& config) {
    if (_tipsButton) {
        _tipsButton->SetCallback({this, &StoreOffer::OnPressedTips});
    }
    GetButton().SetCallback({this, &StoreOffer::OnPressedBuy});
    // Its uses start at the row's count when the store binds it, and are kept there.
    _config = &config;
    _game->OnResetLocalTimers += {this, &StoreOffer::OnResetLocalTimers};
    // RedrawFreeButton shows the number of ad tickets, so a card without a price is redrawn when
    // that number changes.
    if (config.Price == 0) {
        _params->GetParam<GameSystem>(GameParamType::AdTickets)->UpdatedEvent += {this, &StoreOffer::Redraw};
    }
    SetSave(_keepsCount);
}

// Puts the saved uses back without a redraw, unlike SetCount. The saved timer is ignored, as
// cooldowns come from the shared progress timers.
void StoreOffer::LoadFromData(int itemCount, double /*itemTimer*/) {
    _offers->SetUses(Id(), itemCount);
}

int StoreOffer::Count() const {
    return _offers->GetUses(Id());
}

void StoreOffer::SetCount(int count) {
    _offers->SetUses(Id(), count);
    Redraw();
}

void StoreOffer::TakeUse() {
    _offers->TakeUse(Id());
}

void StoreOffer::OnResetLocalTimers() {
    // The store has given the free offers their uses back.
    if (_config != nullptr && OfferIds::IsFree(Id())) {
        UpdateStoreBadge();
    }
}

// The event location has a timer of its own, so a cooldown there leaves the other one alone. The
// location is read at each call, so do not keep the reference across a change of location.
GameProgress& StoreOffer::GetBoxTimer() const {
    const bool event = _levels->IsInEventLocation();
    return *_progresses->GetProgressGameSystem(event ? GameParamType::BoxStoreTimerEvent
                                                     : GameParamType::BoxStoreTimer);
}

GameProgress& StoreOffer::GetCrystalTimer() const {
    const bool event = _levels->IsInEventLocation();
    return *_progresses->GetProgressGameSystem(event ? GameParamType::CrystalsStoreTimerEvent
                                                     : GameParamType::CrystalsStoreTimer);
}

// Only the free hard offer waits on the crystal timer. Every other id falls to the box timer, so
// ask this for free offers only.
GameProgress& StoreOffer::Cooldown() const {
    return Id() == OfferIds::FreeHard ? GetCrystalTimer() : GetBoxTimer();
}

bool StoreOffer::IsBoxTimerActive() const {
    return GetBoxTimer().IsActive();
}

// True when the card can be claimed without paying, so one that is simply for sale gives false.
// The two boxes need a use left; a free offer needs a use and an idle cooldown, so 1 use with the
// timer running is not enough.
bool StoreOffer::IsAvailable() const {
    if (_config == nullptr) {
        return false;
    }
    if (Id() == OfferIds::EpicBox || Id() == OfferIds::LastBox) {
        return Count() > 0;
    }
    if (OfferIds::IsFree(Id())) {
        return Count() > 0 && !Cooldown().IsActive();
    }
    return false;
}

bool StoreOffer::IsBoxTutorial() const {
    return _tutorial->CurrentTutorialId() == TutorialIds::Cards;
}

void StoreOffer::UpdateStoreBadge() const {
    _uiFactory->UpdateBadges(BadgeNotificationType::Store);
}

void StoreOffer::Tick(float deltaTime) {
    _tickTimer -= deltaTime;
    if (_tickTimer > 0 || _config == nullptr) {
        return;
    }
    _tickTimer = 1;
    if (Id() == OfferIds::FreeHard) {
        RedrawHard();
    } else if (Id() == OfferIds::FreeBox) {
        RedrawBox();
    }
}

void StoreOffer::Redraw() {
    if (_config == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    // Shown first, because the layouts below may hide the card again. The badge and the button's
    // blind state are reset too, or they would carry over from the last layout.
    SetActive(true);
    if (_badge) {
        _badge->GetNode().SetActive(false);
    }
    GetAdWatchButton().SetBlind(false);
    const std::string& type = _config->Type;
    if (type == "Case") {
        RedrawBox();
    } else if (type == "Tokens") {
        ShowForHard(GameParamType::Tokens, FirstAmount());
    } else if (type == "Corpse") {
        ShowForHard(GameParamType::Corpses, static_cast<float>(_config->Value));
    } else if (type == "Hard") {
        RedrawHard();
    } else if (type == "Skill") {
        ShowForHard(GameParamType::EventSkillTokens, FirstAmount());
    } else if (type == "Pack") {
        RewardPack();
    } else if (type == "Ticket") {
        RedrawTickets();
    } else if (type == "SkipTime") {
        RedrawSkipTime();
    }
}

// Zero when the row has no rewards. Needs a bound row.
float StoreOffer::FirstAmount() const {
    return _config->Rewards.empty() ? 0 : static_cast<float>(_config->Rewards.front().Amount);
}

// Hides the other text, which RedrawSkipTime turns on for its minutes.
void StoreOffer::ShowValue(const std::string& value) {
    if (_text) {
        _text->GetNode().SetActive(false);
    }
    if (_value) {
        _value->SetText(value);
    }
}

void StoreOffer::ShowHardPrice() {
    GetAdWatchButton().ShowDefaultButton(fmt::format("<sprite name=Hard> {}", _config->Price), false);
}

void StoreOffer::ShowMoneyPrice() {
    GetAdWatchButton().ShowDefaultButton(_inApps->GetPriceText(*_config), false);
}

void StoreOffer::ShowForHard(GameParamType type, float amount) {
    ShowValue(_game->GetIconText(type) + PrettyPrint::ToFormattedString(amount));
    ShowHardPrice();
}

void StoreOffer::RedrawBox() {
    // Tick also comes through here for the free box, so the store's badge is refreshed about a
    // second after the cooldown ends. It stands before the flag check, so it happens even when the
    // card is then hidden.
    if (!GetBoxTimer().IsActive()) {
        UpdateStoreBadge();
    }
    if (!_flags->Has(GameFlag::CharactersOpened)) {
        SetActive(false);
        return;
    }
    // Tick calls this without Redraw, so the card has to be shown again here once the flag is set.
    SetActive(true);
    if (_text) {
        _text->GetNode().SetActive(false);
    }
    if (_value) {
        _value->SetText(PrettyPrint::ToLocalized(fmt::format("BOX_{}", Id())));
    }
    UpdateBadges();
    if (Id() != OfferIds::FreeBox) {
        // A box with uses in stock offers them with GET; without any, the button shows the hard
        // price.
        if (Count() != 0) {
            GetAdWatchButton().ShowDefaultButton(PrettyPrint::ToLocalized("GET"), false);
        } else {
            ShowHardPrice();
        }
        return;
    }
    // In the cards tutorial the button ignores uses, cooldown and tickets, so a running timer does
    // not change what the player sees.
    if (IsBoxTutorial()) {
        if (_badge) {
            _badge->GetNode().SetActive(false);
        }
        GetAdWatchButton().ShowDefaultButton(PrettyPrint::ToLocalized("GET"), false);
        GetAdWatchButton().SetBlind(true);
        return;
    }
    RedrawFreeButton();
    GetAdWatchButton().GetNode().SetActive(true);
}

// The first state that applies wins: no uses, cooldown, tickets, then the plain button. With 0
// uses and a running timer the card shows a disabled GET, not the countdown.
void StoreOffer::RedrawFreeButton() {
    AdWatchButton& button = GetAdWatchButton();
    if (Count() <= 0) {
        button.ShowDefaultButton(PrettyPrint::ToLocalized("GET"), false);
        button.SetInteractable(false);
        return;
    }
    // Undoes the disabling above once uses have come back.
    button.SetInteractable(true);
    const GameProgress& timer = Cooldown();
    if (timer.IsActive()) {
        // The two flags swap at 60: with 90 left they are true and false, with 45 false and true.
        const float left = timer.LeftValue();
        button.ShowDefaultButton(PrettyPrint::ToTimeStr(left, 3, left >= 60, left < 60), false);
        return;
    }
    if (const int tickets = _ads->GetTickets(); tickets > 0) {
        button.ShowTicketsButton(tickets, PrettyPrint::ToLocalized("GET"), AdPlacement::None);
        return;
    }
    // The icon goes once ads are removed; the free box also drops it while a tutorial runs.
    bool icon = !_flags->Has(GameFlag::AllAdsRemoved);
    if (Id() == OfferIds::FreeBox) {
        icon = icon && !_flags->Has(GameFlag::TutorialRunning);
    }
    button.ShowDefaultButton(PrettyPrint::ToLocalized("GET"), icon);
    button.SetBlind(true);
}

void StoreOffer::UpdateBadges() {
    if (!_badge) {
        return;
    }
    // At 0 uses the badge is hidden rather than showing 0, and free offers show no count at all.
    const bool shown = Count() > 0 && !OfferIds::IsFree(Id());
    _badge->GetNode().SetActive(shown);
    if (shown && _badgeAmount) {
        _badgeAmount->SetText(std::to_string(Count()));
    }
}

void StoreOffer::RedrawHard() {
    if (!GetCrystalTimer().IsActive()) {
        UpdateStoreBadge();
    }
    // The row's flag tells where the amount is, in the first reward or in `Value`. The reward
    // passes through a float, which holds every whole number only up to 16,777,216.
    const int value = _config->IsRefactoring ? static_cast<int>(FirstAmount()) : _config->Value;
    std::string text = fmt::format("<sprite name=Hard1>{}", value);
    if (Id() == OfferIds::FreeHard) {
        ShowValue(text);
        RedrawFreeButton();
        UpdateBadges();
        return;
    }
    // Until the flag is set, each card sold for money shows its amount twice: 500 reads as
    // 500+500. This makes the label only and grants nothing.
    const bool doubled = !_flags->Has(GameFlag::FirstHardIsBought);
    if (_x2Badge) {
        _x2Badge->SetActive(doubled);
    }
    if (doubled) {
        text += fmt::format("<color=#FFD300>+{}</color>", value);
    }
    ShowValue(text);
    ShowMoneyPrice();
}

void StoreOffer::RedrawSkipTime() {
    const float income = _calculation->GetIncomeByTime(_config->Value);
    // With no income there is nothing to sell; a later Redraw shows the card again and asks anew.
    if (income == 0) {
        SetActive(false);
        return;
    }
    if (_text) {
        _text->GetNode().SetActive(true);
        // The income is worked out from `Value`, but the minutes shown come from `Value1`, so a
        // row has to set both.
        _text->SetText(fmt::format("{} min", _config->Value1));
    }
    if (_value) {
        _value->SetText(_game->GetIconText(GameParamType::Soft) + " " + PrettyPrint::ToFormattedString(income));
    }
    ShowHardPrice();
}

void StoreOffer::RedrawTickets() {
    if (_flags->Has(GameFlag::AllAdsRemoved)) {
        SetActive(false);
        return;
    }
    ShowValue(fmt::format("<sprite name=Tickets>{}", PrettyPrint::ToFormattedString(FirstAmount())));
    ShowMoneyPrice();
}

void StoreOffer::RedrawPack() {
    // A row count of 0 means no limit: such a pack stays, while one with a count of 1 and no uses
    // left disappears.
    if (_config->Count != 0 && Count() <= 0) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    ShowValue(PrettyPrint::ToLocalized(fmt::format("PACK_{}", Id())));
    ShowMoneyPrice();
}

// RedrawPack goes first, as it may hide a pack that has run out; the active state is then read
// back to skip building its rewards.
void StoreOffer::RewardPack() {
    RedrawPack();
    if (!GetNode().IsActiveSelf() || !_rewardsContainer || _rewardTemplate.empty()) {
        return;
    }
    std::vector<Node*> old;
    // Collected first, because destroying a child may change the list being walked. Without the
    // clearing, each redraw would add another set of items.
    for (const auto& child : _rewardsContainer->Children()) {
        old.push_back(child.get());
    }
    for (Node* child : old) {
        child->Destroy();
    }
    for (const Reward& reward : _config->Rewards) {
        Resolve<Templates>()
            .Instantiate(_rewardTemplate, _rewardsContainer.Get())
            .Get<PackRewardItem>()
            ->SetReward(reward);
    }
}

} // namespace qa
