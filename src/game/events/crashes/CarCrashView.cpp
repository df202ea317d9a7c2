/*
 * Plays a car crash from the skid to the corpses. StartEvent slides the car from its start to the
 * impact, the end of that slide calls Hit, and a timer started there calls Tumble, which hands the
 * corpse places to the base class. The first corpse thus falls 2.6 s in, after 1.4 s of skid and
 * 1.2 s of waiting. EndEvent drops the timer, rights the body and hides the car.
 */
#include "engine/animation/NodeTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/events/crashes/OneTimeEvent.h"

namespace qa {

QA_COMPONENT(CarCrashView);

namespace {

constexpr float SkidSeconds = 1.4F;
constexpr float SkidTurn = 160;
constexpr float TumbleSeconds = 0.5F;
constexpr float CorpsesAfterSeconds = 1.2F;
constexpr float SadSeconds = 1.5F;
constexpr Vec3 Toppled{0, 0, 80};
constexpr float BubbleHeight = 0.8F;

} // namespace

void CarCrashView::Describe(Fields& fields) {
    OneTimeEvent::Describe(fields);
    fields.Required("car", _car);
    fields.Required("start", _start);
    fields.Required("impact", _impact);
    fields("crashFx", _crashFx);
}

void CarCrashView::Validate() const {
    OneTimeEvent::Validate();
    // Without a place for its passengers the crash would wait for hearses that have nobody to fetch.
    if (CorpsePlaces().empty()) {
        throw ContentError(Source(), "a car crash needs at least one point of kind CorpsePlace");
    }
}

std::vector<PointView*> CarCrashView::CorpsePlaces() const {
    std::vector<PointView*> places;
    for (PointView* point : GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        // The crash is itself a point, so it is kept out of its own search.
        if (point != this && point->Type() == MapPoints::Type::CorpsePlace) {
            places.push_back(point);
        }
    }
    return places;
}

void CarCrashView::Init() {
    OneTimeEvent::Init();
    _car->SetActive(false);
}

void CarCrashView::StartEvent() {
    OneTimeEvent::StartEvent();
    Node& car = *_car;
    // The car is placed before it is shown, so it does not flash up where the last crash left it.
    car.SetPosition(_start->Position());
    car.SetRotation(_start->Rotation());
    car.SetActive(true);
    // Slide and turn share their length and easing and so stop together; the slide alone reports
    // to Hit.
    TweenPosition(car, _impact->Position(), SkidSeconds).Eased(Ease::OutQuad).OnComplete({this, &CarCrashView::Hit});
    TweenTurn(car, Axis::Y, SkidTurn, SkidSeconds).Eased(Ease::OutQuad);
}

void CarCrashView::Hit() {
    if (_crashFx != nullptr) {
        _crashFx->Play();
    }
    DrawEmotion(UIFactory::EmotionType::Sad, _car->Position() + Vec3(0, BubbleHeight, 0), SadSeconds);
    // The car rolls over onto its side.
    if (Node* body = _car->Find("Body")) {
        TweenLocalRotation(*body, FromEuler(Toppled), TumbleSeconds).Eased(Ease::OutBounce);
    }
    InvokeSystem::StartInvoke({this, &CarCrashView::Tumble}, CorpsesAfterSeconds);
}

void CarCrashView::Tumble() {
    SpawnCorpses(CorpsePlaces());
}

void CarCrashView::EndEvent() {
    InvokeSystem::CancelInvoke({this, &CarCrashView::Tumble});
    if (_crashFx != nullptr) {
        _crashFx->Stop();
    }
    // Undoes the roll from Hit, or the next skid would start with the car on its side.
    if (Node* body = _car->Find("Body")) {
        body->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    _car->SetActive(false);
    OneTimeEvent::EndEvent();
}

} // namespace qa
