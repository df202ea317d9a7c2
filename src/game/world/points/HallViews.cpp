/*
 * Plays the ringing phone and reports the call to the tutorial after a fixed time, and keeps the
 * number on the call board in step with the queue of events.
 */
#include "game/world/points/HallViews.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/points/ITownEvents.h"

namespace qa {

namespace {

constexpr float RingingSeconds = 3;

} // namespace

QA_COMPONENT(TutorialPhoneView);
QA_COMPONENT(CallTableView);

void TutorialPhoneView::StartAnimation() {
    if (auto* animation = GetNode().Get<Animation>()) {
        animation->Play("phoneCall");
    }
    if (auto* particles = GetNode().FindInChildren<ParticleSystem>()) {
        particles->Play();
    }
    // The report hangs on this timer alone, so it comes after 3 seconds even if the phone has no
    // animation or particles.
    InvokeSystem::StartInvoke({this, &TutorialPhoneView::EndAnimation}, RingingSeconds);
}

void TutorialPhoneView::EndAnimation() {
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::PhoneCalled);
}

void CallTableView::Describe(Fields& fields) {
    PointView::Describe(fields);
    fields.Required("text", _text);
}

void CallTableView::Init() {
    _eventsFactory->OnEventCreated += {this, &CallTableView::UpdateTable};
    _eventsFactory->OnEventTaken += {this, &CallTableView::UpdateTable};
}

void CallTableView::UpdateTable() {
    // Reads the size of the whole queue each time, so one handler serves both a new call and a
    // taken one.
    _text->SetText(std::to_string(_eventsFactory->EventsQueue().size()));
}

} // namespace qa
