/*
 * Writes the time left to a boundary of the event schedule and, where a progress image is linked,
 * fills it by the share of the span already passed. Init subscribes Redraw to OnChangeTimer of
 * EventLocationSystem, and each Redraw reads the schedule and the clock afresh.
 */
#include "game/events/location/EventLocationRewardTimer.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventLocationSystem.h"

namespace qa {

QA_COMPONENT(EventLocationRewardTimer);

void EventLocationRewardTimer::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields("progress", _progress);
    fields.Required("progressText", _progressText);
    fields("showIsCurrent", _showIsCurrent);
}

void EventLocationRewardTimer::Init() {
    // Several owners may initialise the same timer when they search their children, so the flag
    // keeps Redraw from being subscribed twice.
    if (std::exchange(_inited, true)) {
        return;
    }
    _eventLocation->OnChangeTimer += {this, &EventLocationRewardTimer::Redraw};
    Redraw();
}

void EventLocationRewardTimer::Redraw() {
    const EventSchedule* config =
        _showIsCurrent ? _eventLocation->CurrentConfig() : _eventLocation->CurrentWaitConfig();
    // Without a matching schedule the last text and fill stay as they were.
    if (config == nullptr) {
        return;
    }
    const DateTime from = _showIsCurrent ? config->StartDate : config->StartShowButtonDate;
    const DateTime to = _showIsCurrent ? config->EndDate : config->StartDate;
    const DateTime now = _eventLocation->CurrentData();
    // For a span from 10:00 to 12:00, at 10:30 the fill is 0.25 and the text shows 5400 seconds. A
    // span of zero or negative length counts as full, and once the end has passed the time left is
    // held at zero.
    if (_progress) {
        const double whole = (to - from).TotalSeconds();
        _progress->SetFillAmount(whole > 0 ? static_cast<float>((now - from).TotalSeconds() / whole) : 1);
    }
    _progressText->SetText(PrettyPrint::ToTimeStr(std::max(0.0, (to - now).TotalSeconds())));
}

} // namespace qa
