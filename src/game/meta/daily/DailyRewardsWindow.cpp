#include "game/meta/daily/DailyRewardsWindow.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(DailyRewardItem);
QA_COMPONENT(DailyRewardsWindow);

namespace {

/// After the last day the ladder starts again.
constexpr int DaysInLadder = 14;

GameParam& Value(GameParamType type) {
    return *Resolve<GameParamFactory>().GetParam<GameSystem>(type);
}

int CurrentDay() {
    return ToInt(Value(GameParamType::DailyRewardCurrentDay).Value());
}

const DailyRewardConfig* RowOfDay(int day) {
    for (const DailyRewardConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().DailyRewards) {
        if (row.Day == day) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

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
    _items.clear();
    for (DailyRewardItem* item : GetNode().FindAllInChildren<DailyRewardItem>(Inactive::Include)) {
        _items.emplace_back(item);
    }
    for (const DailyRewardConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().DailyRewards) {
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
        _weeks[week]->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("WEEK"), week + 1));
    }
    BaseWindow::UpdateLocalization();
}

bool DailyRewardsWindow::IsCanOpen() const {
    return !Resolve<GameBalanceConfigs>().DefaultBalance().DailyRewards.empty() &&
           Flags->Has(GameFlag::TutorialFinished) && !Flags->Has(GameFlag::TutorialRunning) &&
           Value(GameParamType::DailyRewardReceived).Value() < 1 && !_wasOpened;
}

void DailyRewardsWindow::Open(const Arguments& arguments) {
    if (!IsCanOpen()) {
        Close();
        return;
    }
    if (CurrentDay() > DaysInLadder) {
        Value(GameParamType::DailyRewardCurrentDay).SetValue(1);
    }
    _wasOpened = true;
    Redraw();
    BaseWindow::Open(arguments);
    // The window opens by itself: the day's gift is what it asks for, unless something else is being shown.
    if (TutorialArrow& arrow = Resolve<TutorialArrow>(); (arrow.Pointer() == nullptr || !arrow.Pointer()->IsActive()) &&
                                                         Value(GameParamType::DailyRewardReceived).Value() < 1 &&
                                                         !Flags->Has(GameFlag::TutorialRunning)) {
        arrow.Show(_receiveButton->GetRectTransform());
    }
}

void DailyRewardsWindow::Redraw() {
    const bool received = Value(GameParamType::DailyRewardReceived).Value() >= 1;
    const int day = CurrentDay();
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
    GameParam& received = Value(GameParamType::DailyRewardReceived);
    if (received.Value() >= 1) {
        return;
    }
    const int day = CurrentDay();
    // The reward and the taken mark are saved together, so that a kill neither pays twice nor loses the day.
    const SaveBatch batch(Resolve<SaveSystem>());
    if (const DailyRewardConfig* row = RowOfDay(day); row != nullptr && row->Reward) {
        const Reward& reward = *row->Reward;
        _game->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::DailyRewards, reward.Id, false);
        if (reward.Type != GameParamType::Box) {
            _uiFactory->SpawnResourceBubble(reward.Type, reward.Amount, Vec2(_receiveButton->GetNode().Position()));
        }
        BaseButton::PlaySound(GameSoundType::RewardReceive);
    }
    Value(GameParamType::DailyRewardCurrentDay).Change(1);
    received.SetValue(1);
    Resolve<SaveSystem>().SaveAll();
    if (const Node* pointer = Resolve<TutorialArrow>().Pointer(); pointer != nullptr && pointer->IsWithin(GetNode())) {
        Resolve<TutorialArrow>().Hide();
    }
    Close();
}

} // namespace qa
