/*
 * Shows one of three blocks on the HUD, for an event that is awaited, open to enter or waiting to
 * be collected, and opens the reward window from whichever button is pressed. Redraw decides what
 * is visible from two inputs: the state held by EventLocationSystem and the wish stored by
 * SetActive. It runs from Init, on every OnChangeState and after each SetActive. When the default
 * balance switches the event off, the node is hidden and Init wires nothing up.
 */
#include "game/events/location/EventLocationButtonView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventLocationRewardTimer.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(EventLocationButtonView);

void EventLocationButtonView::Describe(Fields& fields) {
    BaseGamePlayElement::Describe(fields);
    fields.Required("waitPoint", _waitPoint);
    fields.Required("waitText", _waitText);
    fields.Required("waitButton", _waitButton);
    fields.Required("eventPoint", _eventPoint);
    fields.Required("eventText", _eventText);
    fields.Required("eventButton", _eventButton);
    fields.Required("collectPoint", _collectPoint);
    fields.Required("collectText", _collectText);
    fields.Required("collectButton", _collectButton);
}

bool EventLocationButtonView::IsEnabled() const {
    return _balance->DefaultBalance().IsEventEnabled;
}

// With the event disabled this returns before the base Init, the subscription and the button
// callbacks. SetActive may still be called afterwards, so Redraw makes the same check again.
void EventLocationButtonView::Init() {
    if (!IsEnabled()) {
        GetNode().SetActive(false);
        return;
    }
    BaseGamePlayElement::Init();
    for (EventLocationRewardWindow* window : Windows->GetWindows<EventLocationRewardWindow>()) {
        window->SetButton(_eventButton);
    }
    _eventLocation->OnChangeState += {this, &EventLocationButtonView::Redraw};
    for (BaseButton* button : {_waitButton.Get(), _eventButton.Get(), _collectButton.Get()}) {
        button->SetCallback({this, &EventLocationButtonView::ClickOpenRewardWindow});
    }
    // The blocks are switched on and off by Redraw, so a timer may sit under an inactive node at
    // this moment. Including inactive children lets it subscribe anyway. A timer that was
    // initialised before ignores the second call.
    for (EventLocationRewardTimer* timer : GetNode().FindAllInChildren<EventLocationRewardTimer>(Inactive::Include)) {
        timer->Init();
    }
    UpdateLocalization();
    Redraw();
}

void EventLocationButtonView::UpdateLocalization() {
    _waitText->SetText(PrettyPrint::ToLocalized("EVENT_BUTTON_WAIT_TEXT"));
    _eventText->SetText(PrettyPrint::ToLocalized("EVENT_BUTTON_EVENT_TEXT"));
    _collectText->SetText(PrettyPrint::ToLocalized("EVENT_BUTTON_COLLECT_TEXT"));
}

// Keeps the wish instead of applying it to the node, so that a HUD asking for the button while
// there is no event to show does not bring up an empty one. The wish takes effect once the state
// allows it.
void EventLocationButtonView::SetActive(bool value) {
    _wanted = value;
    Redraw();
}

void EventLocationButtonView::Redraw() {
    if (!IsEnabled()) {
        GetNode().SetActive(false);
        return;
    }
    // The state has one value, so at most one of the three flags is true. The state alone is not
    // enough, though: in Wait with no CurrentWaitConfig all three are false and the whole node
    // goes away.
    const EventLocationState state = _eventLocation->State();
    const bool wait = state == EventLocationState::Wait && _eventLocation->CurrentWaitConfig() != nullptr;
    const bool event = state == EventLocationState::CanMoveToEvent && _eventLocation->CurrentConfig() != nullptr;
    const bool collect = state == EventLocationState::MustCollectReward && _eventLocation->CurrentConfig() != nullptr;
    _waitPoint->SetActive(wait);
    _eventPoint->SetActive(event);
    _collectPoint->SetActive(collect);
    // With nothing to say it leaves its place in the column to the others.
    GetNode().SetActive(_wanted && (wait || event || collect));
}

void EventLocationButtonView::ClickOpenRewardWindow() {
    Windows->OpenWindow<EventLocationRewardWindow>();
}

} // namespace qa
