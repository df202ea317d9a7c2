/*
 * Draws the progress from the last reached step of the reward ladder to the next one, with a
 * picture of the reward to come. Redraw rebuilds everything from the data of EventLocationSystem:
 * it finds the config row of the recorded event, takes the ladder of that row, then sets markers,
 * fill, text and picture. It runs on changes of data and of state, and after SetActive. When any
 * link of that chain is absent, the content is hidden. A press opens the reward window.
 */
#include "game/events/location/EventLocationRewardProgressView.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(EventLocationRewardProgressItem);
QA_COMPONENT(EventLocationRewardProgressView);

namespace {

constexpr double PictureValue = 200;

} // namespace

void EventLocationRewardProgressItem::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("active", _active);
    fields.Required("inactive", _inactive);
}

// Swaps the reached and unreached looks of the marker. Whether the marker is there at all is a
// matter of its own node, which the progress view switches.
void EventLocationRewardProgressItem::SetActive(bool value) {
    _active->SetActive(value);
    _inactive->SetActive(!value);
}

void EventLocationRewardProgressView::Describe(Fields& fields) {
    BaseGamePlayElement::Describe(fields);
    fields.Required("content", _content);
    fields.Required("progress", _progress);
    fields.Required("progressText", _progressText);
    fields.Required("nextReward", _nextReward);
    fields("nextRewardFrame", _nextRewardFrame);
    fields("listLevel", _listLevel);
    fields("isShowIfOnlyEventLocation", _isShowIfOnlyEventLocation);
}

void EventLocationRewardProgressView::Init() {
    BaseGamePlayElement::Init();
    _eventLocation->OnChangeData += {this, &EventLocationRewardProgressView::Redraw};
    _eventLocation->OnChangeState += {this, &EventLocationRewardProgressView::Redraw};
    Redraw();
}

void EventLocationRewardProgressView::OnPressedButton() {
    Windows->OpenWindow<EventLocationRewardWindow>();
}

void EventLocationRewardProgressView::SetActive(bool value) {
    BaseGamePlayElement::SetActive(value);
    Redraw();
}

// Hiding switches off the content alone and leaves the view's own node as it is. Every early
// return hides first, so no figures of an earlier event stay on screen.
void EventLocationRewardProgressView::Redraw() {
    const auto hide = [this] { _content->SetActive(false); };
    if (_isShowIfOnlyEventLocation && _eventLocation->State() != EventLocationState::CanMoveToBack) {
        hide();
        return;
    }
    const EventLocationProgressData* data = _eventLocation->Data();
    if (data == nullptr) {
        hide();
        return;
    }
    // The record of no event, as a restart leaves it, has no row; nor may a row have a ladder.
    const LongTimeEventConfig* row = nullptr;
    // The tutorial event is not looked up by id in the balance table. Its row comes from the
    // schedule that is current now, and without one there is no row and the bar is hidden.
    if (data->EventId == EventLocationSystem::TutorialEventId) {
        row = _eventLocation->CurrentConfig() != nullptr ? &_eventLocation->CurrentConfig()->Config : nullptr;
    } else {
        const std::vector<LongTimeEventConfig>& rows = _balance->DefaultBalance().LongTimeEventConfigs;
        // The id has to occur exactly once. An unknown id and a duplicated one both leave the row
        // null, which hides the bar instead of picking one of several ladders. The pointer refers
        // to the element inside the balance's own list, not to a copy.
        if (std::ranges::count(rows, data->EventId, &LongTimeEventConfig::EventId) == 1) {
            row = &*std::ranges::find(rows, data->EventId, &LongTimeEventConfig::EventId);
        }
    }
    const std::vector<const EventLocationProgressConfig*> ladder =
        row != nullptr ? _eventLocation->Ladder(row->RewardGroupId) : std::vector<const EventLocationProgressConfig*>{};
    if (ladder.empty()) {
        hide();
        return;
    }
    _content->SetActive(true);

    // Finds the two ends of the bar: lower is the last step reached, next the first one not
    // reached. This relies on the ladder rising by RewardCorpse. With steps 10, 25 and 50 and a
    // count of 30, lower is 25 and next is the step of 50. Below the first step lower stays 0.
    const int count = data->CountCorpse;
    int lower = 0;
    const EventLocationProgressConfig* next = nullptr;
    for (const EventLocationProgressConfig* step : ladder) {
        if (count >= step->RewardCorpse) {
            lower = step->RewardCorpse;
        } else if (next == nullptr) {
            next = step;
        }
    }
    const int upper = next != nullptr ? next->RewardCorpse : ladder.back()->RewardCorpse;
    // Markers and steps are matched by index. With 5 markers and a ladder of 3, markers 3 and 4
    // are hidden; steps beyond the last marker simply have none. Empty links in the list are
    // skipped.
    for (std::size_t k = 0; k < _listLevel.size(); ++k) {
        if (!_listLevel[k]) {
            continue;
        }
        _listLevel[k]->GetNode().SetActive(k < ladder.size());
        if (k < ladder.size()) {
            _listLevel[k]->SetActive(count >= ladder[k]->RewardCorpse);
        }
    }
    const Reward* reward = next != nullptr ? _eventLocation->GetReward(*next) : nullptr;
    _nextReward->GetNode().SetActive(reward != nullptr);
    if (_nextRewardFrame) {
        _nextRewardFrame->SetActive(reward != nullptr);
    }
    // The fill covers the current stretch only, while the text gives the full count. In the
    // example of 10, 25 and 50 with a count of 30, the fill is (30 - 25) / (50 - 25) = 0.2 and the
    // text is "30/50". The comparison keeps the division from meeting a zero stretch.
    if (next != nullptr) {
        _progress->SetFillAmount(upper > lower ? static_cast<float>(count - lower) / static_cast<float>(upper - lower)
                                               : 1);
        _progressText->SetText(fmt::format("{}/{}", count, upper));
        if (reward != nullptr) {
            // A step paid at the finish is pictured for the first location, any other for the
            // event's region. The row cannot be null here, since a null row gives an empty ladder
            // and an early return.
            const int location = next->EventRewardTime == EventRewardTime::Finish ? FirstLocation.Id : row->RegionId;
            _nextReward->SetSprite(_game->GetRewardSprite(reward->Type, reward->Id, PictureValue, location));
        }
    } else {
        // With every step reached the last threshold stands on both sides, so a count of 60 on a
        // ladder ending at 50 reads "50/50".
        _progress->SetFillAmount(1);
        _progressText->SetText(fmt::format("{}/{}", upper, upper));
    }
}

} // namespace qa
