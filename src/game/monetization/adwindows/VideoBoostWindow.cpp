/*
 * Runs the window where ads extend the income boost and fill a ladder of marks that ends in a
 * reward box. Open draws the whole state and subscribes to the ad tickets and the boost, and Close
 * takes both subscriptions back, so the redraws run only while the window is in use. A watched ad
 * is counted by the ad system and the window is then drawn again from the boost and the counter.
 * Once the ladder is full, OnPressedGetRewards rolls the box, has it paid and shows it.
 */
#include "game/monetization/adwindows/VideoBoostWindow.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/store/StoreBoxes.h"
#include "game/monetization/store/StoreOpenAdsWindowsButton.h"
#include "game/ui/framework/badges/BadgeNotificationType.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(VideoBoostWindow);

void VideoBoostWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("progressText", _progressText);
    fields.Required("maxText", _maxText);
    fields.Required("text1", _text1);
    fields.Required("text2", _text2);
    fields.Required("hardRewardText", _hardRewardText);
    fields("activeText", _activeText);
    fields("inactiveText", _inactiveText);
    fields.Required("progressImage", _progressImage);
    fields.Required("marks", _marks);
    fields.Required("watchButton", _watchButton);
    fields.Required("getRewardsButton", _getRewardsButton);
    fields("rewardContainer", _rewardContainer);
    fields("activePanel", _activePanel);
    fields("inactivePanel", _inactivePanel);
    fields("storeButton", _storeButton);
}

void VideoBoostWindow::Init() {
    BaseWindow::Init();
    _watchButton->SetCallback({this, &VideoBoostWindow::OnPressedWatch});
    _getRewardsButton->SetCallback({this, &VideoBoostWindow::OnPressedGetRewards});
    if (_storeButton) {
        _storeButton->Init();
    }
}

void VideoBoostWindow::UpdateLocalization() {
    _getRewardsButton->SetText(PrettyPrint::ToLocalized("CLAIM"));
}

Boost* VideoBoostWindow::VideoBoost() const {
    return _boosts->GetAdBoost(AdPlacement::VideoBoost);
}

const GameParam& VideoBoostWindow::Counter() const {
    return *_params->GetParam<GameSystem>(GameParamType::VideoBoostCounter);
}

// The time of a fully stacked boost, such as 4 * 600 = 2400 for a MaxCount of 4 and a Duration of
// 600. It is 0 without a boost, so callers test it before they divide by it.
float VideoBoostWindow::MaxBoostTime() const {
    const Boost* boost = VideoBoost();
    return boost != nullptr ? boost->Config().Duration * static_cast<float>(boost->Config().MaxCount) : 0;
}

void VideoBoostWindow::Open(const Arguments& arguments) {
    // Watching costs a ticket or an ad, so a change in the tickets has to redraw the button's
    // offer. Each subscription made here needs its counterpart in Close, or reopening would add it
    // again.
    _params->GetParam<GameSystem>(GameParamType::AdTickets)->UpdatedEvent += {this, &VideoBoostWindow::Redraw};
    if (Boost* boost = VideoBoost()) {
        boost->UpdateEvent += {this, &VideoBoostWindow::RedrawProgress};
    }
    const Boost* boost = VideoBoost();
    const bool running = boost != nullptr && boost->IsActive() && boost->LeftDuration() > 0;
    // The bar and the text are set here for both states, because RedrawProgress touches them only
    // while the boost is active.
    _progressImage->SetFillAmount(running && MaxBoostTime() > 0 ? boost->LeftDuration() / MaxBoostTime() : 0);
    _progressText->SetText(running ? PrettyPrint::ToTimeStr(boost->LeftDuration(), 2, false, false)
                                   : PrettyPrint::ToLocalized("INCOME_X2"));
    const float maxOffline = _params->GetParamValue<GameSystem>(GameParamType::MaxOfflineTime);
    // The most that the boost stacks up to, with its unit, since that is what the line promises; the offline cap only
    // stands in for a balance without the boost.
    _maxText->SetText(ReplaceAll(PrettyPrint::ToLocalized("ACCUMULATIVE_MAX"), "%1",
                                 PrettyPrint::ToTimeStr(MaxBoostTime() > 0 ? MaxBoostTime() : maxOffline, 1, false)));
    if (_storeButton) {
        _storeButton->Repaint();
    }
    Redraw();
    RedrawMarks();
    if (_rewardContainer) {
        _rewardContainer->SetActive(Flags->Has(GameFlag::ManagerTutorialFinished));
    }
    Log::Info("AD window Opening");
    BaseWindow::Open(arguments);
}

void VideoBoostWindow::Close() {
    _params->GetParam<GameSystem>(GameParamType::AdTickets)->UpdatedEvent -= {this, &VideoBoostWindow::Redraw};
    // The boost is looked up again rather than kept from Open, and the handler has to be the same
    // pair of object and method for the removal to match.
    if (Boost* boost = VideoBoost()) {
        boost->UpdateEvent -= {this, &VideoBoostWindow::RedrawProgress};
    }
    BaseWindow::Close();
}

BaseButton* VideoBoostWindow::GetTutorialButton(int /*index*/) {
    return _watchButton;
}

void VideoBoostWindow::Redraw() {
    RedrawPanels();
    const Boost* boost = VideoBoost();
    // At the cap another ad could add no time, so the button is disabled; the same goes for a
    // balance without the boost.
    _watchButton->SetInteractable(boost != nullptr && !boost->IsBoostCap());
    const bool showIcon = !Flags->Has(GameFlag::AllAdsRemoved) && !Flags->Has(GameFlag::TutorialRunning);
    _watchButton->ShowAdOffer(_ads->GetTickets(), PrettyPrint::ToLocalized("INCOME_X2"), AdPlacement::VideoBoost,
                              showIcon);
    // How much time the next ad would add, as the boost itself reckons it; 0 when there is none.
    const float next = boost != nullptr ? boost->GetNextUpgradeDuration() : 0;
    _text1->SetText(
        ReplaceAll(PrettyPrint::ToLocalized("VIDEO_BOOST_TEXT1"), "%1", PrettyPrint::ToTimeStr(next, 1, false)));
}

void VideoBoostWindow::RedrawPanels() {
    // The panels are optional, but they work as a pair: if either is not linked, neither is
    // changed.
    if (!_activePanel || !_inactivePanel) {
        return;
    }
    const Boost* boost = VideoBoost();
    const bool running = boost != nullptr && boost->IsActive() && boost->LeftDuration() > 0;
    if (running) {
        _inactivePanel->SetActive(false);
        // With the boost at its cap both panels are hidden, as there is no further ad to invite
        // the player to.
        _activePanel->SetActive(!boost->IsBoostCap());
        if (_activeText) {
            _activeText->SetText(PrettyPrint::ToLocalized("VIDEO_BOOST_TEXT_ACTIVE_BOOST"));
        }
    } else {
        const float income = _game->Income();
        _inactivePanel->SetActive(true);
        if (_inactiveText) {
            // The text takes two figures, twice and four times the current income: 200 and 400 for
            // an income of 100.
            _inactiveText->SetText(PrettyPrint::ToLocalized("VIDEO_BOOST_TEXT_NO_ACTIVE_BOOST",
                                                            PrettyPrint::ToFormattedString(2 * income),
                                                            PrettyPrint::ToFormattedString(4 * income)));
        }
        _activePanel->SetActive(false);
    }
}

// The number of marks linked in the scene is the length of the ladder, so adding or removing one
// changes how many ads the reward takes. With 5 marks and a counter of 3, the first three light up
// and the text says that 2 are left. A counter beyond the marks lights them all and gives 0, not a
// negative number.
void VideoBoostWindow::RedrawMarks() {
    const int counter = ToInt(Counter().Value());
    const int marks = static_cast<int>(_marks.size());
    for (int i = 0; i < marks; ++i) {
        _marks[i]->SetActive(i < counter);
    }
    // Whether the reward can be claimed is asked of the ad system, with the same length that
    // OnPressedGetRewards checks and pays with.
    _getRewardsButton->SetInteractable(_ads->IsBoostLadderFull(marks));
    _text2->SetText(
        ReplaceAll(PrettyPrint::ToLocalized("VIDEO_BOOST_TEXT2"), "%1", std::to_string(std::max(marks - counter, 0))));
    _hardRewardText->SetText(std::to_string(_balance->DefaultBalance().VideoBoostHardValue));
}

void VideoBoostWindow::RedrawProgress() {
    const Boost* boost = VideoBoost();
    // When the boost has run out there is no progress to show, and the panels go back to the offer
    // instead.
    if (boost == nullptr || !boost->IsActive()) {
        RedrawPanels();
        return;
    }
    const float max = MaxBoostTime();
    _progressImage->SetFillAmount(max > 0 ? boost->LeftDuration() / max : 0);
    _progressText->SetText(PrettyPrint::ToTimeStr(boost->LeftDuration(), 3));
}

void VideoBoostWindow::OnPressedWatch() {
    Log::Info("Pressed watch");
    _offer.Watch(AdPlacement::VideoBoost, SpendCurrencyPlace::VideoBoostWindow, {},
                 {this, &VideoBoostWindow::OnAdCompleted});
}

void VideoBoostWindow::OnAdCompleted(bool success) {
    if (success) {
        // Counted before the redraws, so that the new mark is lit at once. A failed ad counts
        // nothing but is still followed by the redraws, which bring the window in line with the
        // current state.
        _ads->CountBoostAd(static_cast<int>(_marks.size()));
    }
    Redraw();
    RedrawMarks();
    RedrawProgress();
    _uiFactory->UpdateBadges(BadgeNotificationType::VideoBoost);
}

void VideoBoostWindow::OnPressedGetRewards() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const auto row = std::ranges::find(balance.Offers, balance.BoostRewardId, &OfferConfig::Id);
    const int marks = static_cast<int>(_marks.size());
    // Checked again on the press and not left to the button's state, so nothing is rolled without
    // an offer row or a full ladder.
    if (row == balance.Offers.end() || !_ads->IsBoostLadderFull(marks)) {
        return;
    }
    // Rolled once: the same items are paid and shown, whereas a second roll could show the player
    // something else.
    const std::vector<BoxReward> roll = Resolve<StoreBoxes>().GetBoxItems(row->Id, row->Value, row->Value1);
    std::vector<const IReward*> box;
    Arguments shown;
    for (const BoxReward& entry : roll) {
        // The box holds pointers into roll, so roll has to stay alive and unchanged until
        // PayBoostLadder returns.
        box.push_back(&entry);
        shown.Add(Argument::Record(entry));
    }
    // The window makes way for the display of the opened box. An empty roll has nothing to
    // display, so the window stays open.
    if (!roll.empty()) {
        Close();
    }
    // Paid before the box is shown, so the reward does not depend on the player seeing the display
    // through.
    _ads->PayBoostLadder(marks, box);
    if (!roll.empty()) {
        Resolve<StoreBoxes>().ShowOpened(shown);
    }
    PlaySound(GameSoundType::RewardReceive);
    // The marks and the claim button are read again now that the ladder has been paid out.
    RedrawMarks();
}

} // namespace qa
