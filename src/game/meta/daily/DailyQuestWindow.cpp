/*
 * Shows the daily quests as rows and pays the rewards for the points they bring. FillQuests binds
 * each quest to a free row; the row listens to its quest, redraws on progress, and its button
 * claims, plays an ad or leads to the place where the quest is done. While the window is open it
 * also listens to the reward counter, and a change there runs RedrawRewardProgress, which redraws
 * the stars and the box and pays the stars that have come due. The rows are reused, so Clear has
 * to come before a row gets another quest.
 */
#include "game/meta/daily/DailyQuestWindow.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/daily/DailyQuestsSystem.h"
#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/ClickableTrashView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(DailyQuestItem);
QA_COMPONENT(DailyQuestWindow);

namespace {

/// What a quest to upgrade items leads to.
constexpr std::array UpgradableRooms{RoomType::Hall,        RoomType::Garage,        RoomType::Embalming,
                                     RoomType::FoodService, RoomType::ToiletService, RoomType::RestService};
constexpr float FocusSeconds = 1;
constexpr float ProgressTextSize = 1.3F;
constexpr std::string_view Mark = "<sprite name=Mark>";
constexpr int ShownTimeUnits = 3;

GameParam& Value(GameParamType type) {
    return *Resolve<GameParamFactory>().GetParam<GameSystem>(type);
}

const BalanceConfig& Balance() {
    return Resolve<GameBalanceConfigs>().DefaultBalance();
}

} // namespace

void DailyQuestItem::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("rewardsText", _rewardsText);
    fields.Required("pointsAmount", _pointsAmount);
    fields.Required("progressText", _progressText);
    fields.Required("button", _button);
    fields.Required("progress", _progress);
    fields.Required("pointsImage", _pointsImage);
    fields.Required("itemBack", _itemBack);
    fields.Required("active", _active);
    fields.Required("completed", _completed);
    fields("inactiveTextColor", _inactiveTextColor);
    fields("backColor", _backColor);
    fields("frontColor", _frontColor);
    fields("itemActiveColor", _itemActiveColor);
    fields("itemCompletedColor", _itemCompletedColor);
}

void DailyQuestItem::Init() {
    _button->SetCallback({this, &DailyQuestItem::OnPressedButton});
}

// Expects an empty row: a quest bound earlier would keep its handler and go on redrawing this row.
// FillQuests clears the rows beforehand.
void DailyQuestItem::SetConfig(GameTask& quest) {
    _quest = &quest;
    quest.OnIncrement += {this, &DailyQuestItem::ChangeProgress};
    // A new quest type needs a text whose key is TASK_ followed by its enum name in capitals.
    _text->SetText(PrettyPrint::ToLocalized("TASK_" + ToUpper(EnumName(quest.Type()))));
    _pointsAmount->SetText(std::to_string(DailyQuestsSystem::Points(quest)));
    if (const Reward* reward = quest.GetReward()) {
        // The icon is that of the location's own currency: an event's town pays in its own.
        const std::string icon = Resolve<GameSystem>().GetIconText(reward->Type, reward->Id);
        if (reward->Type == GameParamType::Soft) {
            _rewardsText->SetText(fmt::format("<sprite name=Hard>+{} {}+{}", DailyQuestsSystem::Gems(quest), icon,
                                              PrettyPrint::ToFormattedString(DailyQuestsSystem::SoftOf(*reward))));
        } else {
            _rewardsText->SetText(fmt::format("<sprite name=Hard>{} {}{}", DailyQuestsSystem::Gems(quest), icon,
                                              PrettyPrint::ToFormattedString(reward->Amount)));
        }
    } else {
        // Reused rows would otherwise keep the text of the quest before.
        _rewardsText->SetText("");
    }
    Redraw();
}

void DailyQuestItem::Clear() {
    if (GameTask* quest = _quest) {
        quest->OnIncrement -= {this, &DailyQuestItem::ChangeProgress};
    }
    _quest = nullptr;
}

// A finished quest is drawn apart from the rest; a completed one still waits to be claimed. Each
// of the two looks sets the text colours, the background and the greyscale, because a reused row
// may come from the other look.
void DailyQuestItem::Redraw() {
    GameTask* quest = _quest;
    if (quest == nullptr) {
        return;
    }
    if (quest->IsFinished()) {
        _active->SetActive(false);
        _completed->SetActive(true);
        _pointsImage->SetGreyscale(true);
        _pointsAmount->SetColor(_inactiveTextColor);
        _text->SetColor(_inactiveTextColor);
        _itemBack->SetColor(_itemCompletedColor);
        return;
    }
    _active->SetActive(true);
    _completed->SetActive(false);
    _progressText->SetText(quest->GetProgressText());
    _progress->SetFillAmount(quest->Progress());
    _pointsImage->SetGreyscale(false);
    _pointsAmount->SetColor(_itemActiveColor);
    _text->SetColor(_itemCompletedColor);
    _itemBack->SetColor(_itemActiveColor);
    // Undoes SetFollowColors, which an earlier quest may have left on the button.
    _button->RestoreColors();
    if (quest->IsCompleted()) {
        _button->ShowDefaultButton(PrettyPrint::ToLocalized("CLAIM"), false);
        _button->GetNode().SetActive(true);
    } else {
        switch (quest->Type()) {
            case GameEvents::WatchAdVideo:
                _button->ShowAdOffer(_ads->GetTickets(), PrettyPrint::ToLocalized("WATCH"), AdPlacement::None,
                                     !Resolve<GameFlags>().Has(GameFlag::AllAdsRemoved));
                _button->GetNode().SetActive(true);
                break;
            case GameEvents::CremationEnded:
            case GameEvents::CryogenEnded:
                // Both quests depend on the cremation room; while it is missing or below level 1
                // the whole row is hidden.
                if (const RoomView* cremation = Resolve<RoomsFactory>().GetRoom(RoomType::Cremation);
                    cremation == nullptr || cremation->Level() < 1) {
                    GetNode().SetActive(false);
                    return;
                }
                // An earlier redraw may have hidden the row, before the room reached its first
                // level.
                GetNode().SetActive(true);
                [[fallthrough]];
            case GameEvents::CollectTrash:
            case GameEvents::UpgradeCountRoomItem:
                _button->ShowDefaultButton(PrettyPrint::ToLocalized("FOLLOW"), false);
                _button->SetInteractable(true);
                _button->GetNode().SetActive(true);
                SetFollowColors();
                return;
            default:
                _button->GetNode().SetActive(false);
                return;
        }
    }
    _button->SetInteractable(true);
}

void DailyQuestItem::SetFollowColors() {
    _button->SetColorBack(_backColor);
    _button->SetColorFront(_frontColor);
}

// Called by the quest with the amount added, not the new total: a step of 2 floats up as +2.
void DailyQuestItem::ChangeProgress(float deltaProgress) {
    _uiFactory->SpawnTextFx(fmt::format("+{}", PrintNumber(deltaProgress)), Vec3(0), &_progressText->GetNode(),
                            ProgressTextSize);
    Redraw();
}

// The branches must match the labels set by Redraw: CLAIM for a completed quest, WATCH for the ad
// quest, FOLLOW for those that Follow knows.
void DailyQuestItem::OnPressedButton() {
    GameTask* quest = _quest;
    if (quest == nullptr) {
        return;
    }
    if (quest->IsCompleted()) {
        Claim();
        return;
    }
    if (quest->IsFinished()) {
        return;
    }
    if (quest->Type() == GameEvents::WatchAdVideo) {
        _offer.Watch(AdPlacement::DailyQuests, SpendCurrencyPlace::DailyQuest, {},
                     {this, &DailyQuestItem::OnAdCompleted});
    } else {
        Follow();
    }
}

// Reached only from OnPressedButton, with a quest that is set and completed. It relies on that
// quest having a reward. When DailyQuestsSystem refuses the claim, nothing is shown.
void DailyQuestItem::Claim() {
    GameTask& quest = *_quest;
    if (!_daily->Claim(quest)) {
        return;
    }
    const Reward& reward = *quest.GetReward();
    const Vec2 from(_button->GetNode().Position());
    _uiFactory->SpawnResourceBubble(reward.Type, reward.Amount, from);
    _uiFactory->SpawnResourceBubble(GameParamType::DailyQuestCurrency, reward.Amount, from);
    Redraw();
    BaseButton::PlaySound(GameSoundType::RewardReceive);
    if (DailyQuestWindow* window = Resolve<WindowsSystem>().GetWindow<DailyQuestWindow>()) {
        // Stands last because it binds the rows anew, in their new order; this row may hold
        // another quest afterwards.
        window->FillQuests();
    }
}

void DailyQuestItem::Follow() {
    GameTask& quest = *_quest;
    if (quest.Type() == GameEvents::CollectTrash) {
        const ClickableTrashView* trash = Resolve<LevelEventsFactory>().GetClickableTrash();
        // There is nothing to focus on, so the window stays open under the message.
        if (trash == nullptr) {
            _uiFactory->SpawnMessage(PrettyPrint::ToLocalized("NO_TRASH_YET"));
            return;
        }
        FocusOn(trash->GetNode().Position());
        return;
    }
    // Serves both the cremation and the cryogen quest; the upgrade quest picks a random room
    // instead, so another press may lead elsewhere.
    RoomType room = RoomType::Cremation;
    if (quest.Type() == GameEvents::UpgradeCountRoomItem) {
        room = Random::RandomValue(UpgradableRooms);
    } else if (quest.Type() != GameEvents::CremationEnded && quest.Type() != GameEvents::CryogenEnded) {
        return;
    }
    if (const Node* point = Resolve<MapPointsFactory>().GetFocusPoint(room, false)) {
        FocusOn(point->Position());
    }
}

void DailyQuestItem::FocusOn(Vec3 position) {
    if (DailyQuestWindow* window = Resolve<WindowsSystem>().GetWindow<DailyQuestWindow>()) {
        window->Close();
    }
    Resolve<GameCamera>().Focus(position, FocusSeconds, Ease::InOutSine, false, false);
}

// The quest is read again, as the row may have been cleared while the ad ran; then nothing is
// completed.
void DailyQuestItem::OnAdCompleted(bool success) {
    GameTask* quest = _quest;
    if (!success || quest == nullptr) {
        return;
    }
    _daily->CompleteByAd(*quest);
    Redraw();
}

void DailyQuestWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", _title);
    fields.Required("currentPoints", _currentPoints);
    fields.Required("timer", _timer);
    fields.Required("progress", _progress);
    fields("activeStarColor", _activeStarColor);
    fields("inactiveStarColor", _inactiveStarColor);
    fields.Required("stars", _stars);
    fields.Required("starsParticles", _starsParticles);
    fields.Required("rewards", _rewards);
    fields.Required("items", _items);
    fields.Required("boxExplosionParticle", _boxExplosionParticle);
    fields.Required("boxIdleParticle", _boxIdleParticle);
    fields.Required("boxImage", _boxImage);
    fields.Required("claimRewardText", _claimRewardText);
    fields.Required("getRewardButton", _getRewardButton);
}

void DailyQuestWindow::Init() {
    _getRewardButton->SetCallback({this, &DailyQuestWindow::OnPressedGet});
    for (DailyQuestItem* item : _items) {
        item->Init();
    }
    BaseWindow::Init();
}

void DailyQuestWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("WINDOW_DAILY_REWARDS_TITLE"));
    _resetText = PrettyPrint::ToLocalized("RESET_IN");
    _getRewardButton->SetText(PrettyPrint::ToLocalized("GET"));
    BaseWindow::UpdateLocalization();
}

// Any index outside the rows means the box button: with five rows, 5 and -1 both give
// _getRewardButton.
BaseButton* DailyQuestWindow::GetTutorialButton(int index) {
    if (index >= 0 && index < static_cast<int>(_items.size())) {
        return &_items[static_cast<std::size_t>(index)]->Button();
    }
    return _getRewardButton;
}

void DailyQuestWindow::Open(const Arguments& arguments) {
    // Removed before it is added, so that opening twice without closing leaves one subscription
    // and a change is handled once.
    Value(GameParamType::DailyQuestsRewardCounter).UpdatedEvent -= {this, &DailyQuestWindow::RedrawRewardProgress};
    Value(GameParamType::DailyQuestsRewardCounter).UpdatedEvent += {this, &DailyQuestWindow::RedrawRewardProgress};
    FillQuests();
    // Also pays the stars that came due while the window was closed and heard no changes.
    RedrawRewardProgress();
    BaseWindow::Open(arguments);
}

void DailyQuestWindow::Close() {
    Value(GameParamType::DailyQuestsRewardCounter).UpdatedEvent -= {this, &DailyQuestWindow::RedrawRewardProgress};
    BaseWindow::Close();
}

void DailyQuestWindow::Tick(float deltaTime) {
    const TimelineSystem& timeline = Resolve<TimelineSystem>();
    // The time left is the entry's time less AllTime: 5000 against 1400 leaves 3600. Without a
    // restart entry the old text stays.
    for (const TimeLineInvokeClass& entry : timeline.Data()) {
        if (entry.Type == TimelineSystem::EventType::RestartDailyQuests) {
            _timer->SetText(_resetText + ": " +
                            PrettyPrint::ToTimeStr(entry.Time - timeline.AllTime(), ShownTimeUnits, true, false));
            break;
        }
    }
    BaseWindow::Tick(deltaTime);
}

void DailyQuestWindow::FillQuests() {
    // All rows are emptied before any is filled, so no quest is left with a handler for a row that
    // now shows another.
    for (DailyQuestItem* item : _items) {
        item->Clear();
        item->GetNode().SetActive(false);
    }
    const TaskSystem::TaskList& quests = Resolve<TaskSystem>().DailyQuests();
    // Shared by the three passes, so each goes on where the last stopped; quests beyond the last
    // row are not shown.
    auto free = _items.begin();
    const auto place = [&](auto&& belongs) {
        for (const Owned<GameTask>& quest : quests) {
            if (free == _items.end()) {
                return;
            }
            // The row is activated before SetConfig, whose redraw may hide it again for a quest
            // that needs a missing room. Such a quest still uses up its place.
            if (belongs(*quest)) {
                (*free)->GetNode().SetActive(true);
                (*free)->SetConfig(*quest);
                ++free;
            }
        }
    };
    // Claimable quests come first, then those in progress, then the finished. Quests A finished, B
    // in progress and C completed fill the rows as C, B, A.
    place([](const GameTask& quest) { return quest.IsCompleted(); });
    place([](const GameTask& quest) { return !quest.IsCompleted() && !quest.IsFinished(); });
    place([](const GameTask& quest) { return quest.IsFinished(); });
}

void DailyQuestWindow::RedrawRewardProgress() {
    const int target = std::max(_daily->TargetPoints(), 0);
    // The number is capped at the target: 130 points of 120 show as 120. The share is capped for
    // the bar only and goes uncapped to the steps below.
    const float points = std::min(_daily->PointsCount(), static_cast<float>(target));
    _currentPoints->SetText(PrintNumber(points));
    const float progress = _daily->PointsShare();
    _progress->SetFillAmount(std::min(progress, 1.0F));
    RedrawStars(progress);
    RedrawRewards(progress);
    PlayRewards(progress);
}

void DailyQuestWindow::RedrawStars(float progress) {
    for (std::size_t star = 0; star < _stars.size(); ++star) {
        // Each star stands for a quarter: at a share of 0.6 the first two are lit, for 0.25 and
        // 0.5, and the third waits for 0.75.
        const bool active = progress >= 0.25F * static_cast<float>(star + 1);
        _stars[star]->SetColor(active ? _activeStarColor : _inactiveStarColor);
    }
}

void DailyQuestWindow::RedrawRewards(float progress) {
    const std::vector<DailyQuestsRewardConfig>& rows = Balance().DailyQuestsRewards;
    // With too few balance rows everything below keeps its last look, the box button included.
    if (rows.size() < StarCount) {
        return;
    }
    for (std::size_t star = 0; star < _rewards.size() && star < StarCount; ++star) {
        const int number = static_cast<int>(star) + 1;
        _rewards[star]->SetText(progress >= 0.25F * static_cast<float>(number)
                                    ? std::string(Mark)
                                    : GetRewardText(rows[star].ParamType, rows[star].Value, number));
    }
    // The glow follows the points, while the button follows IsBoxReady, so the two can differ.
    const bool full = progress >= 1;
    if (full) {
        _boxIdleParticle->Play();
    } else {
        _boxIdleParticle->Stop();
    }
    _getRewardButton->SetInteractable(_daily->IsBoxReady());
    const int target = std::max(_daily->TargetPoints(), 0);
    const float points = std::min(_daily->PointsCount(), static_cast<float>(target));
    _claimRewardText->SetText(fmt::format("{}/{}", PrintNumber(points), target));
}

std::string DailyQuestWindow::GetRewardText(GameParamType type, int value, int star) const {
    const std::string icon = Resolve<GameSystem>().GetIconText(type);
    // For star 2 with a value of 30 the amount is IncomeOr of 1800 and 2000; the second number
    // grows by 1000 per star. Other types show the value as it stands.
    if (type == GameParamType::Soft) {
        return icon + "+" +
               PrettyPrint::ToFormattedString(
                   DailyQuestsSystem::IncomeOr(value * 60.0, static_cast<float>(star) * 1000));
    }
    return fmt::format("{}+{}", icon, value);
}

void DailyQuestWindow::PlayRewards(float progress) {
    const std::vector<DailyQuestsRewardConfig>& rows = Balance().DailyQuestsRewards;
    if (progress <= 0 || rows.size() < StarCount) {
        return;
    }
    // Read before the loop pays anything, because the box effect at the end needs to know whether
    // stars were still unpaid on entry.
    const int paid = _daily->StarsReceived();
    // Every star that the points have passed is paid, also those that one claim carried them over.
    for (const int star : _daily->DueStars()) {
        // A refused payment ends the round, and the rest of the stars wait for the next redraw.
        if (!ReceiveReward(star)) {
            break;
        }
        // Stars count from 1 and the lists from 0, so star 1 takes rows[0].
        const auto index = static_cast<std::size_t>(star - 1);
        if (index < _stars.size()) {
            _uiFactory->SpawnResourceBubble(rows[index].ParamType, static_cast<float>(rows[index].Value),
                                            Vec2(_stars[index]->GetNode().Position()));
        }
        if (index < _starsParticles.size()) {
            _starsParticles[index]->Play();
        }
    }
    // Plays when the points are full and some star was still unpaid on entry; once all are paid,
    // later redraws stay quiet.
    if (progress >= 1 && paid < StarCount) {
        _boxExplosionParticle->Play();
    }
}

bool DailyQuestWindow::ReceiveReward(int star) {
    return _daily->ReceiveReward(star);
}

void DailyQuestWindow::OnPressedGet() {
    _daily->OpenBox({this, &DailyQuestWindow::ShowBox});
}

void DailyQuestWindow::ShowBox(const DailyQuestsSystem::BoxItems& items) {
    Close();
    Arguments shown;
    for (const CardsWindow::RewardConfig& item : items) {
        shown.Add(Argument::Record(item));
    }
    Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>(shown);
}

} // namespace qa
