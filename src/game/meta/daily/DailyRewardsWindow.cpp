/*
 * Draws the login ladder and lets the player take the gift that is due. Init pairs the day items
 * found below the window with the balance rows by day number; Open checks that the ladder may
 * show, restarts a finished one, draws the items and points the tutorial arrow at the button. A
 * press has `DailyRewardsSystem` pay, plays the feedback and closes the window. The day and the
 * taken mark live in that system, while the window itself remembers only that it was shown.
 */
#include "game/meta/daily/DailyRewardsWindow.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/daily/DailyRewardsSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(DailyRewardItem);
QA_COMPONENT(DailyRewardsWindow);

void DailyRewardItem::Describe(Fields& fields) {
    fields.Required("id", _id);
    fields.Required("day", _day);
    fields.Required("amount", _amount);
    fields.Required("icon", _icon);
    fields.Required("back", _back);
    fields.Required("mark", _mark);
    fields.Required("blackMask", _blackMask);
    fields("currentColor", _currentColor);
    fields("defaultColor", _defaultColor);
}

// Until this runs the item has no reward and no game system, and Redraw then leaves its icon and
// amount as they are.
void DailyRewardItem::Init(const std::optional<Reward>& reward, GameSystem& gameSystem) {
    _reward = reward;
    _gameSystem = &gameSystem;
}

void DailyRewardItem::Redraw(bool received, int day) {
    _day->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("DAY"), _id));
    if (_reward && _gameSystem != nullptr) {
        _icon->SetSprite(_gameSystem->GetRewardSprite(_reward->Type, _reward->Id, 1, -1));
        switch (_reward->Type) {
            case GameParamType::Hard:
            case GameParamType::Tokens:
            case GameParamType::AdTickets:
            case GameParamType::Box:
                _amount->SetText("+" + PrintNumber(_reward->Amount));
                break;
            case GameParamType::Soft:
                // What the claim pays: the amount itself.
                _amount->SetText("+" + PrettyPrint::ToFormattedString(_reward->Amount));
                break;
            default:
                break;
        }
    }
    _mark->SetActive(received);
    // With day 3 due and not taken, item 3 is unmasked and gets the current color, while items 2
    // and 4 are masked and keep the default one.
    _blackMask->SetActive(_id != day);
    _back->SetColor(_id == day && !received ? _currentColor : _defaultColor);
}

void DailyRewardsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", _title);
    fields.Required("receiveButton", _receiveButton);
    fields.Required("weeks", _weeks);
}

void DailyRewardsWindow::Init() {
    _receiveButton->SetCallback({this, &DailyRewardsWindow::OnPressedReceive});
    // Cleared first, so that a second Init does not list the same items twice.
    _items.clear();
    // Items on inactive nodes are collected too, so a hidden day still gets its reward.
    for (DailyRewardItem* item : GetNode().FindAllInChildren<DailyRewardItem>(Inactive::Include)) {
        _items.emplace_back(item);
    }
    for (const DailyRewardConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().DailyRewards) {
        // A balance row without an item on screen is skipped. Should two items share a day, the
        // first one found gets the reward.
        if (DailyRewardItem* item = ItemOfDay(row.Day)) {
            item->Init(row.Reward, *_game);
        }
    }
    BaseWindow::Init();
}

DailyRewardItem* DailyRewardsWindow::ItemOfDay(int day) const {
    for (DailyRewardItem* item : _items) {
        if (item->Id() == day) {
            return item;
        }
    }
    return nullptr;
}

void DailyRewardsWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("DAILY_REWARDS"));
    _receiveButton->SetText(PrettyPrint::ToLocalized("RECEIVE"));
    for (std::size_t week = 0; week < _weeks.size(); ++week) {
        // The index starts at 0 and the shown number at 1, so the first label reads week 1.
        _weeks[week]->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("WEEK"), week + 1));
    }
    BaseWindow::UpdateLocalization();
}

bool DailyRewardsWindow::IsCanOpen() const {
    return _rewards->HasLadder() && Flags->Has(GameFlag::TutorialFinished) && !Flags->Has(GameFlag::TutorialRunning) &&
           !_rewards->IsReceived() && !_wasOpened;
}

void DailyRewardsWindow::Open(const Arguments& arguments) {
    // `IsCanOpen` has to be asked before `_wasOpened` is set below, since that flag makes it
    // answer false for the rest of the run.
    if (!IsCanOpen()) {
        Close();
        return;
    }
    // This must come before Redraw: after the fourteenth gift the stored day is 15, which would
    // leave days 1 to 14 all masked, while the restart makes day 1 the due one.
    _rewards->RestartLadderIfDone();
    _wasOpened = true;
    Redraw();
    BaseWindow::Open(arguments);
    // The window opens by itself: the day's gift is what it asks for, unless something else is being shown.
    if (TutorialArrow& arrow = Resolve<TutorialArrow>(); (arrow.Pointer() == nullptr || !arrow.Pointer()->IsActive()) &&
                                                         !_rewards->IsReceived() &&
                                                         !Flags->Has(GameFlag::TutorialRunning)) {
        arrow.Show(_receiveButton->GetRectTransform());
    }
}

void DailyRewardsWindow::Redraw() {
    const bool received = _rewards->IsReceived();
    const int day = _rewards->CurrentDay();
    for (const DailyRewardConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().DailyRewards) {
        if (DailyRewardItem* item = ItemOfDay(row.Day)) {
            item->Redraw(received, day);
        }
    }
}

void DailyRewardsWindow::OnPressedReceive() {
    if (IsClosing() || IsClosed()) {
        return;
    }
    // Looked up before Receive, which moves the day on. With day 3 due, a lookup afterwards would
    // find the row of day 4 and show the wrong reward.
    const DailyRewardConfig* row = _rewards->RowOfDay(_rewards->CurrentDay());
    if (!_rewards->Receive()) {
        return;
    }
    if (row != nullptr && row->Reward) {
        const Reward& reward = *row->Reward;
        // A box gets the sound but no resource bubble. A day without a reward gets neither, yet
        // the window still closes.
        if (reward.Type != GameParamType::Box) {
            _uiFactory->SpawnResourceBubble(reward.Type, reward.Amount, Vec2(_receiveButton->GetNode().Position()));
        }
        BaseButton::PlaySound(GameSoundType::RewardReceive);
    }
    // The arrow is shared, so it is hidden only when it points at something inside this window;
    // one that points elsewhere stays.
    if (const Node* pointer = Resolve<TutorialArrow>().Pointer(); pointer != nullptr && pointer->IsWithin(GetNode())) {
        Resolve<TutorialArrow>().Hide();
    }
    Close();
}

} // namespace qa
