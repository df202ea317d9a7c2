/*
 * Finds the running building timer that ends soonest among those the derived window accepts, and
 * follows it until it completes, the staff parameter changes or the player leaves. `Open` picks
 * the timer and subscribes to it, the timer's updates drive the redraws, and `Clear` undoes the
 * subscriptions on every close and before every new opening. The two derived windows supply what
 * differs: which owners count, how a job is named and how gems finish it. The button handlers
 * check that a job is still held, because closing drops it.
 */
#include "game/monetization/shortages/NotEnoughJobWindows.h"

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/ads/TimerSpeedUp.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/monetization/store/BaseOffer.h"
#include "game/progression/improvements/BuyImprovementWindow.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

// The shared base is abstract, so only the two concrete windows are registered.
QA_COMPONENT(NotEnoughWorkersWindows);
QA_COMPONENT(NotEnoughImprovementWindows);

void NotEnoughJobWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("label", _label);
    fields.Required("description", _description);
    fields.Required("timerText", _timerText);
    fields.Required("nameText", _nameText);
    fields.Required("progressImage", _progressImage);
    fields.Required("speedUp", _speedUp);
    fields("offerCard", _offerCard);
}

void NotEnoughJobWindow::Init() {
    BaseWindow::Init();
    // The card is optional. If no row of the balance has `OfferId()`, the card stays without one
    // and the window still works.
    if (!_offerCard) {
        return;
    }
    const std::vector<OfferConfig>& offers = _balance->DefaultBalance().Offers;
    if (const auto row = std::ranges::find(offers, OfferId(), &OfferConfig::Id); row != offers.end()) {
        _offerCard->Init(*row);
    }
}

void NotEnoughJobWindow::Open(const Arguments& arguments) {
    // Drops what an earlier opening subscribed to, so that no handler is added twice and no old
    // timer goes on driving this window.
    Clear();
    GameProgress* timer = FindSoonestJob();
    if (timer == nullptr) {
        Close();
        return;
    }
    _currentProgress = timer;
    // The name is taken once, so the redraws need not go back to the timer's owner.
    _nameItem = NameOf(*timer);
    BaseWindow::Open(arguments);
    if (_offerCard) {
        _offerCard->Redraw();
    }
    // Any update of the staff parameter closes the prompt. Each subscription made here and on the
    // timer needs its counterpart in `Clear`.
    _params->GetParam<GameSystem>(StaffType())->UpdatedEvent += {this, &NotEnoughJobWindow::Close};
    timer->CompletedEvent += {this, &NotEnoughJobWindow::OnJobCompleted};
    timer->UpdatedEvent += {this, &NotEnoughJobWindow::RedrawProgress};
    _speedUp->GetAdWatchButton().SetCallback({this, &NotEnoughJobWindow::OnPressedAd});
    _speedUp->HardButton()->SetCallback({this, &NotEnoughJobWindow::OnPressedHard});
    _label->SetText(PrettyPrint::ToLocalized(std::string(Token()) + "_LABEL"));
    _description->SetText(PrettyPrint::ToLocalized(std::string(Token()) + "_DESC"));
    Redraw();
}

void NotEnoughJobWindow::Close() {
    Clear();
    BaseWindow::Close();
}

BaseButton* NotEnoughJobWindow::GetTutorialButton(int /*index*/) {
    return _speedUp->HardButton();
}

// Keeps the smallest time left in one pass. The comparison is strict, so the first of equal timers
// wins: of 120, 45 and 45 seconds, the second is returned. Null means that no timer qualified, and
// `Open` then closes the window.
GameProgress* NotEnoughJobWindow::FindSoonestJob() const {
    // Only what it can show takes part, so that a job of another kind never leaves the tap without an answer.
    GameProgress* soonest = nullptr;
    _progresses->ForEachProgress([&](GameProgress& timer) {
        if (timer.Type() == GameParamType::BuildingTimer && timer.IsActive() && IsOwnJob(timer) &&
            (soonest == nullptr || timer.LeftValue() < soonest->LeftValue())) {
            soonest = &timer;
        }
    });
    if (soonest == nullptr) {
        Log::Info("{}: no job to show", Token());
    }
    return soonest;
}

// `Open` calls this before anything is subscribed, so removing an absent handler has to be
// harmless. The handle is emptied last, since the timer is needed to unsubscribe from it.
void NotEnoughJobWindow::Clear() {
    if (GameParam* staff = _params->GetParam<GameSystem>(StaffType())) {
        staff->UpdatedEvent -= {this, &NotEnoughJobWindow::Close};
    }
    if (_currentProgress) {
        _currentProgress->CompletedEvent -= {this, &NotEnoughJobWindow::OnJobCompleted};
        _currentProgress->UpdatedEvent -= {this, &NotEnoughJobWindow::RedrawProgress};
    }
    _currentProgress = nullptr;
}

void NotEnoughJobWindow::Redraw() {
    RedrawProgress();
    RedrawAdButton();
}

void NotEnoughJobWindow::RedrawProgress() {
    if (!_currentProgress) {
        return;
    }
    const GameProgress& timer = *_currentProgress;
    _nameText->SetText(_nameItem);
    const float left = timer.LeftValue();
    // Once the time is up, the bar is full and the timer line holds `EndedText`: the job's name
    // for a research, nothing for a building.
    if (left <= 0) {
        _progressImage->SetFillAmount(1);
        _timerText->SetText(EndedText(_nameItem));
    } else {
        _timerText->SetText(fmt::format("{} : <sprite name=CycleDelay>{}", PrettyPrint::ToLocalized(TimeToken()),
                                        PrettyPrint::ToTimeStr(left, 2)));
        _progressImage->SetFillAmount(timer.ProgressValue());
    }
    // The price is worked out anew from the time left at each update of the timer, so the button
    // follows the countdown.
    _speedUp->UpdateProgress(PrettyPrint::ToTimeStr(left, 3), Hard->GetPriceForTime(left));
}

void NotEnoughJobWindow::RedrawAdButton() {
    if (!_currentProgress) {
        return;
    }
    const GameProgress& timer = *_currentProgress;
    const bool adsRemoved = Flags->Has(GameFlag::AllAdsRemoved);
    AdWatchButton& ad = _speedUp->GetAdWatchButton();
    // A player without ads has one free speed-up for each job.
    ad.GetNode().SetActive(!(adsRemoved && timer.ShowAdsWithNoAds));
    const float left = timer.LeftValue();
    _speedUp->RedrawButtons(PrettyPrint::ToTimeStr(left, 3), _ads->GetTickets(), Hard->GetPriceForTime(left),
                            _balance->DefaultBalance().ReduceImprovementTime, !adsRemoved,
                            AdPlacement::BuyNewRoomWindow);
}

void NotEnoughJobWindow::OnPressedAd() {
    // A press can still arrive while the window is closing, and must not start an ad then.
    if (_currentProgress && !IsClosing()) {
        _offer.Watch(Placement(), Place(), {this, &NotEnoughJobWindow::OnAdEarned});
    }
}

void NotEnoughJobWindow::OnAdEarned() {
    // The ad ends some time after the press, and the window may have closed and let go of the job
    // by then.
    if (!_currentProgress) {
        return;
    }
    _timer.ReduceForAd(true, _currentProgress, true);
    RedrawAdButton();
}

void NotEnoughJobWindow::OnPressedHard() {
    if (!_currentProgress || IsClosing()) {
        return;
    }
    // Taken as a reference before paying, because finishing the job can close the window and empty
    // `_currentProgress` while the payment is still under way.
    GameProgress& timer = *_currentProgress;
    // Priced at the moment of the press, from the time left then.
    const GemPrice price{static_cast<float>(Hard->GetPriceForTime(timer.LeftValue())), Place(), SpendItem(timer)};
    if (_offer.Pay(price, {this, [this, &timer] { FinishForHard(timer); }},
                   {this, &NotEnoughJobWindow::LeaveForStore})) {
        PlaySound(GameSoundType::Purchase);
        // A finished building closes the prompt by itself; a finished research leaves it to be closed.
        if (IsOpened() && !IsClosing()) {
            Close();
        }
    }
}

// Closes only this window and opens the store at no particular group.
void NotEnoughJobWindow::LeaveForStore() {
    Close();
    OpenStore();
}

void NotEnoughJobWindow::OnJobCompleted() {
    Close();
}

// The gate for `NameOf`, which relies on the owner being one of these two kinds. A new kind
// accepted here needs a name there.
bool NotEnoughWorkersWindows::IsOwnJob(const GameProgress& timer) const {
    return dynamic_cast<RoomItemView*>(timer.Owner()) != nullptr || dynamic_cast<RoomView*>(timer.Owner()) != nullptr;
}

std::string NotEnoughWorkersWindows::NameOf(const GameProgress& timer) const {
    if (const auto* item = dynamic_cast<const RoomItemView*>(timer.Owner())) {
        const RoomItemConfig& config = item->Config();
        const std::string name = PrettyPrint::ToLocalized(ToUpper(config.Name) + "_ITEM");
        // Only a positive `ViewId` is shown: an item with 2 ends in "#2", one with 0 has the bare
        // name.
        return config.ViewId > 0 ? fmt::format("{} #{}", name, config.ViewId) : name;
    }
    // What is not an item must be a room, as `IsOwnJob` let nothing else through. The cast to a
    // reference throws `std::bad_cast` for any other owner.
    const auto& room = dynamic_cast<const RoomView&>(*timer.Owner());
    return PrettyPrint::ToLocalized(room.Config().KeyLocalize);
}

SpendCurrencyItem NotEnoughWorkersWindows::SpendItem(const GameProgress& timer) const {
    // Items that stand in a room count as `Cemetery`; only the room itself counts as `Room`.
    return dynamic_cast<RoomView*>(timer.Owner()) != nullptr ? SpendCurrencyItem::Room : SpendCurrencyItem::Cemetery;
}

void NotEnoughWorkersWindows::FinishForHard(GameProgress& timer) {
    // The job ends before it is paid for, and with it this window.
    TimerSpeedUp::RunOut(timer);
}

bool NotEnoughImprovementWindows::IsOwnJob(const GameProgress& timer) const {
    return dynamic_cast<ImprovementItem*>(timer.Owner()) != nullptr;
}

std::string NotEnoughImprovementWindows::NameOf(const GameProgress& timer) const {
    const auto& item = dynamic_cast<const ImprovementItem&>(*timer.Owner());
    return PrettyPrint::ToLocalized(item.Config()->Token);
}

// Unlocks the research through its item instead of running out the timer, so `OnPressedHard`
// closes the window afterwards. `IsOwnJob` has already vouched for the owner's type.
void NotEnoughImprovementWindows::FinishForHard(GameProgress& timer) {
    auto& item = dynamic_cast<ImprovementItem&>(*timer.Owner());
    item.UnlockItem();
    item.Redraw();
}

// The research windows are closed as well, before the store opens.
void NotEnoughImprovementWindows::LeaveForStore() {
    Close();
    Resolve<WindowsSystem>().CloseWindow<ImprovementsWindow>();
    Resolve<WindowsSystem>().CloseWindow<BuyImprovementWindow>();
    OpenStore();
}

} // namespace qa
