/*
 * Shows the counter only while the event location's state is CanMoveToBack, checking once in Init
 * and again whenever the state changes.
 */
#include "game/events/location/EventTokensCounter.h"

#include "engine/scene/Node.h"
#include "game/events/location/EventLocationSystem.h"

namespace qa {

QA_COMPONENT(EventTokensCounter);

void EventTokensCounter::Init() {
    CurrencyGamePlayElement::Init();
    _eventLocation->OnChangeState += {this, &EventTokensCounter::Redraw};
    Redraw();
}

void EventTokensCounter::Redraw() {
    GetNode().SetActive(_eventLocation->State() == EventLocationState::CanMoveToBack);
}

} // namespace qa
