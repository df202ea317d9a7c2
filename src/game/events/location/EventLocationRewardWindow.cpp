/*
 * Lists the rewards of the event's ladder and offers the action that fits the event's state:
 * waiting, moving to the event or collecting. Each Open redraws both halves, the items from the
 * schedule, ladder and progress data, and the lower block from the state. The two action buttons
 * close windows first and then hand over to EventLocationSystem. Each item draws itself from the
 * step, count and region that the window passes to it.
 */
#include "game/events/location/EventLocationRewardWindow.h"

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventLocationRewardTimer.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(EventLocationRewardItem);
QA_COMPONENT(EventLocationRewardWindow);

namespace {

/// The size of heap in which a reward is pictured.
constexpr double PictureValue = 200;

} // namespace

void EventLocationRewardItem::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("title", _title);
    fields.Required("check", _check);
    fields.Required("rewardImage", _rewardImage);
    fields.Required("rewardCount", _rewardCount);
}

void EventLocationRewardItem::Redraw(const EventLocationProgressConfig& step, int count, int region) {
    // RewardId counts from zero, so the step with id 0 is titled as reward 1.
    _title->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("REWARD"), step.RewardId + 1));
    _check->SetActive(count >= step.RewardCorpse);
    const Reward* reward = _eventLocation->GetReward(step);
    // Items are reused between redraws, so a step without a reward has to clear the picture and
    // the amount, or those of an earlier step would remain.
    if (reward == nullptr) {
        _rewardImage->SetSprite({});
        _rewardCount->SetText("");
        return;
    }
    // What is paid at the end is paid at home, in its currencies.
    const int location = step.EventRewardTime == EventRewardTime::Finish ? FirstLocation.Id : region;
    _rewardImage->SetSprite(_game->GetRewardSprite(reward->Type, reward->Id, PictureValue, location));
    // A single piece gets no number, just its picture.
    _rewardCount->SetText(reward->Amount == 1 ? "" : PrettyPrint::ToFormattedString(reward->Amount));
}

void EventLocationRewardWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("rewardsText", _rewardsText);
    fields.Required("items", _items);
    fields.Required("waitPoint", _waitPoint);
    fields("waitText1", _waitText1);
    fields("waitText2", _waitText2);
    fields.Required("eventPoint", _eventPoint);
    fields("eventText1", _eventText1);
    fields("eventText2", _eventText2);
    fields.Required("eventButton", _eventButton);
    fields.Required("collectPoint", _collectPoint);
    fields.Required("collectButton", _collectButton);
}

void EventLocationRewardWindow::Init() {
    BaseWindow::Init();
    _collectButton->SetCallback({this, &EventLocationRewardWindow::CollectReward});
    _eventButton->SetCallback({this, &EventLocationRewardWindow::MoveToEventReward});
    for (EventLocationRewardTimer* timer : GetNode().FindAllInChildren<EventLocationRewardTimer>(Inactive::Include)) {
        timer->Init();
    }
}

// Four of the texts are optional links, which is why they go through a helper that skips null. The
// two buttons are required and are set directly.
void EventLocationRewardWindow::UpdateLocalization() {
    const auto set = [](Text* text, std::string_view token) {
        if (text != nullptr) {
            text->SetText(PrettyPrint::ToLocalized(token));
        }
    };
    set(_waitText1, "EVENT_WAIT_TEXT_1");
    set(_waitText2, "EVENT_WAIT_TEXT_2");
    set(_eventText1, "EVENT_TEXT_1");
    set(_eventText2, "EVENT_TEXT_2");
    _eventButton->SetText(PrettyPrint::ToLocalized("RELOCATE"));
    _collectButton->SetText(PrettyPrint::ToLocalized("COLLECT"));
}

void EventLocationRewardWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    Redraw();
}

// The two halves are independent: the items may return early for want of a schedule or a ladder,
// and the block below is still brought up to date.
void EventLocationRewardWindow::Redraw() {
    RedrawItems();
    RedrawPoint();
}

// Index 0 gives the button on the HUD, any other index the move button inside this window.
BaseButton* EventLocationRewardWindow::GetTutorialButton(int index) {
    return index != 0 ? _eventButton.Get() : _hudButton.Get();
}

void EventLocationRewardWindow::RedrawItems() {
    // The running event takes precedence, and the awaited one is shown only when there is none.
    // With neither, a warning is logged and the title and items keep their former contents.
    const EventSchedule* config = _eventLocation->CurrentConfig();
    if (config == nullptr) {
        config = _eventLocation->CurrentWaitConfig();
    }
    if (config == nullptr) {
        Log::Warning("Вот тут ошибка");
        return;
    }
    _titleText->SetText(PrettyPrint::ToLocalized(fmt::format("MAP{}", config->Config.RegionId)));
    const std::vector<const EventLocationProgressConfig*> ladder = _eventLocation->Ladder(config->Config.RewardGroupId);
    const EventLocationProgressData* data = _eventLocation->Data();
    // Without progress data the count is 0, so the ladder can be shown before anything has been
    // collected, with steps above zero left unchecked.
    const int count = data != nullptr ? data->CountCorpse : 0;
    if (ladder.empty()) {
        Log::Warning("не найден конфиг наград для ивента {}", config->Config.EventId);
        return;
    }
    // Items and steps are paired by index and the surplus items are hidden, so 5 items with a
    // ladder of 3 show the first three. Steps beyond the last item are not listed.
    for (std::size_t k = 0; k < _items.size(); ++k) {
        if (_items[k]) {
            _items[k]->GetNode().SetActive(k < ladder.size());
            if (k < ladder.size()) {
                _items[k]->Redraw(*ladder[k], count, config->Config.RegionId);
            }
        }
    }
}

void EventLocationRewardWindow::RedrawPoint() {
    const EventLocationState state = _eventLocation->State();
    // Both states of a running event show the same block and text, but the move button appears
    // only in CanMoveToEvent. In CanMoveToBack the block stays without it.
    const bool running = state == EventLocationState::CanMoveToEvent || state == EventLocationState::CanMoveToBack;
    _waitPoint->SetActive(state == EventLocationState::Wait && _eventLocation->CurrentWaitConfig() != nullptr);
    _eventPoint->SetActive(running);
    _eventButton->GetNode().SetActive(state == EventLocationState::CanMoveToEvent);
    _collectPoint->SetActive(state == EventLocationState::MustCollectReward);
    switch (state) {
        case EventLocationState::Wait:
            _rewardsText->SetText(PrettyPrint::ToLocalized("EVENT_WAIT"));
            break;
        case EventLocationState::CanMoveToEvent:
        case EventLocationState::CanMoveToBack:
            _rewardsText->SetText(PrettyPrint::ToLocalized("EVENT_REWARD"));
            break;
        case EventLocationState::MustCollectReward:
            _rewardsText->SetText(PrettyPrint::ToLocalized("EVENT_FINISH"));
            break;
        // Any other state, such as MustMoveBack, leaves the rewards text unchanged, and all three
        // blocks are off by then.
        default:
            break;
    }
}

// The check on closing drops a second press, which would otherwise collect again while the window
// is going away. The close is requested before CollectRewards, so whatever that call sets off
// finds this window already on its way out.
void EventLocationRewardWindow::CollectReward() {
    if (IsClosing()) {
        return;
    }
    Resolve<WindowsSystem>().CloseWindow(this);
    _eventLocation->CollectRewards();
}

// Unlike collecting, this closes all windows and not just this one, since the player is leaving
// for another location. A press during closing is ignored here too, so the move is requested once.
void EventLocationRewardWindow::MoveToEventReward() {
    if (IsClosing()) {
        return;
    }
    Resolve<WindowsSystem>().CloseAllWindows();
    _eventLocation->ClickMoveToEventLocation();
}

} // namespace qa
