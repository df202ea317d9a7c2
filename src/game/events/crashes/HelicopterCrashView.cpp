/*
 * Flies a helicopter towards a randomly chosen spawn point, lets it run dry and fall, and drops
 * corpses around the wreck. StartEvent, RunOutOfFuel, Fall, Crashed and LetCorpsesFall follow one
 * another through timers and the end of the falling tween, and the base class takes over with the
 * corpses. _selectedPoint ties the steps together, since ground, parking and corpse places are
 * looked up among its children. EndEvent cancels the timers of these steps and hides the
 * helicopter.
 */
#include "game/events/crashes/HelicopterCrashView.h"

#include "engine/animation/NodeTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/data/text/PrettyPrint.h"
#include "game/world/views/VisualView.h"

namespace qa {

QA_COMPONENT(HelicopterCrashView);

namespace {

constexpr float FlightDistance = 10;
// The fall should end with the flight: 2 s of fuel, 3 s of bubble and 2 s of falling make these 7
// s. With a shorter sum the wreck would still slide along the ground; with a longer one it would
// stop above the spawn point and drop straight down.
constexpr float FlightSeconds = 7;
constexpr float FuelSeconds = 2;
constexpr float BubbleSeconds = 3;
constexpr float SadSeconds = 1;
constexpr float FallSeconds = 2;
constexpr float CorpsesAfterSeconds = 2;
constexpr float FullTurn = 360;
constexpr int Hidden = -1;
constexpr std::string_view FuelText = "EMPTY_FUEL";

// Searches the whole subtree, inactive points included, and leaves out the parent in case it is of
// the wanted kind itself.
std::vector<PointView*> ChildPoints(const PointView& parent, MapPoints::Type type) {
    std::vector<PointView*> points;
    for (PointView* point : parent.GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        if (point != &parent && point->Type() == type) {
            points.push_back(point);
        }
    }
    return points;
}

} // namespace

void HelicopterCrashView::Describe(Fields& fields) {
    OneTimeEvent::Describe(fields);
    fields.Required("helicopter", _helicopterTransform);
    fields("flightFx", _defaultParticle);
    fields("crashFx", _crashParticleSystem);
}

void HelicopterCrashView::Validate() const {
    OneTimeEvent::Validate();
    bool any = false;
    for (const PointView* spawn : GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        if (spawn->Type() != MapPoints::Type::OneTimeEventSpawn) {
            continue;
        }
        any = true;
        // Without its ground the helicopter would hang in the air and no crash would ever come again.
        for (const auto type :
             {MapPoints::Type::OneTimeEventEnd, MapPoints::Type::Parking, MapPoints::Type::CorpsePlace}) {
            // Each spawn point is checked on its own, because StartEvent may pick any of them.
            if (ChildPoints(*spawn, type).empty()) {
                throw ContentError(Source(), "the spawn point " + spawn->GetNode().Name() + " needs a point of kind " +
                                                 std::string(EnumName(type)));
            }
        }
    }
    if (!any) {
        throw ContentError(Source(), "a helicopter crash needs at least one point of kind OneTimeEventSpawn");
    }
}

void HelicopterCrashView::Init() {
    OneTimeEvent::Init();
    // This list and the one of spawn points are emptied first, so a repeated Init does not enter
    // anything twice.
    _helicopterVisuals.clear();
    for (VisualView* visual : _helicopterTransform->FindAllInChildren<VisualView>(Inactive::Include)) {
        visual->Init();
        visual->Hide();
        _helicopterVisuals.emplace_back(visual);
    }
    _spawnPoints.clear();
    for (PointView* point : GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        if (point->Type() == MapPoints::Type::OneTimeEventSpawn) {
            _spawnPoints.emplace_back(point);
        }
    }
    ShowSkin(Hidden);
}

void HelicopterCrashView::StartEvent() {
    OneTimeEvent::StartEvent();
    _selectedPoint = Random::RandomValue(_spawnPoints);
    // Forgets the last crash site, so CameraFocusPoint uses the base class until Fall sets a new
    // one.
    _crashPoint = nullptr;
    if (_selectedPoint == nullptr) {
        EndEvent();
        return;
    }
    Node& helicopter = *_helicopterTransform;
    const Vec3 target = _selectedPoint->GetNode().Position();
    // This random turn just picks the side it comes from. It starts 10 units out along that
    // heading and is then turned to face the target: with a target at x 0, z 0 and a heading along
    // +z, it starts at z 10 and flies towards -z.
    helicopter.SetRotation(FromEuler(Vec3(0, Random::Range(0.0F, FullTurn), 0)));
    Vec3 start = target + helicopter.Forward() * FlightDistance;
    start.y = helicopter.Position().y;
    helicopter.SetPosition(start);
    Vec3 towards = target - start;
    // Height is left out of the direction, so the nose stays level although the target may lie far
    // below.
    towards.y = 0;
    helicopter.SetRotation(LookRotation(Normalized(towards)));
    ShowSkin(FlyingSkin);
    // X and Z are tweened apart from Y, which leaves the height free for Fall while the flight is
    // still going on.
    TweenPosition(helicopter, Axis::X, target.x, FlightSeconds);
    TweenPosition(helicopter, Axis::Z, target.z, FlightSeconds);
    InvokeSystem::StartInvoke({this, &HelicopterCrashView::RunOutOfFuel}, FuelSeconds);
}

void HelicopterCrashView::RunOutOfFuel() {
    if (_defaultParticle != nullptr) {
        _defaultParticle->Stop();
    }
    // The bubble lasts as long as the wait for Fall. DrawEmotion there removes a bubble that is
    // still up along with its timer, so it does not matter which of the two fires first.
    DrawBubble(PrettyPrint::ToLocalized(FuelText), true, _helicopterTransform->Position(), BubbleSeconds);
    InvokeSystem::StartInvoke({this, &HelicopterCrashView::Fall}, BubbleSeconds);
}

void HelicopterCrashView::Fall() {
    DrawEmotion(UIFactory::EmotionType::Sad, _helicopterTransform->Position(), SadSeconds);
    const std::vector<PointView*> ground = _selectedPoint != nullptr
                                               ? ChildPoints(*_selectedPoint, MapPoints::Type::OneTimeEventEnd)
                                               : std::vector<PointView*>{};
    // Empty both when the spawn point is gone and when it has no ground point.
    if (ground.empty()) {
        // It flies off rather than hanging there for the rest of the level.
        EndEvent();
        return;
    }
    _crashPoint = ground.front();
    // Takes just the height from the ground point; x and z still come from the flight, which heads
    // for the spawn point.
    TweenPosition(*_helicopterTransform, Axis::Y, _crashPoint->GetNode().Position().y, FallSeconds)
        .Eased(Ease::InCubic)
        .OnComplete({this, &HelicopterCrashView::Crashed});
}

void HelicopterCrashView::Crashed() {
    ShowSkin(WreckSkin);
    // With 7 s up to the landing and 2 s here, the first corpse falls about 9 s after StartEvent.
    InvokeSystem::StartInvoke({this, &HelicopterCrashView::LetCorpsesFall}, CorpsesAfterSeconds);
}

void HelicopterCrashView::LetCorpsesFall() {
    if (_selectedPoint != nullptr) {
        SpawnCorpses(ChildPoints(*_selectedPoint, MapPoints::Type::CorpsePlace));
    }
}

void HelicopterCrashView::EndEvent() {
    // Which of these is pending depends on how far the crash got. Left alive, it would carry on
    // with a crash that is already over.
    InvokeSystem::CancelInvoke({this, &HelicopterCrashView::RunOutOfFuel});
    InvokeSystem::CancelInvoke({this, &HelicopterCrashView::Fall});
    InvokeSystem::CancelInvoke({this, &HelicopterCrashView::LetCorpsesFall});
    RemoveBubble();
    ShowSkin(Hidden);
    OneTimeEvent::EndEvent();
}

PointView& HelicopterCrashView::CarTargetPoint() {
    // Between crashes, where it would come down first.
    PointView* spawn = _selectedPoint != nullptr ? _selectedPoint.Get()
                       : _spawnPoints.empty()    ? nullptr
                                                 : _spawnPoints.front().Get();
    if (spawn != nullptr) {
        for (PointView* parking : ChildPoints(*spawn, MapPoints::Type::Parking)) {
            // ChildPoints also returns inactive points, so they are passed over here; with no
            // active one the base class decides.
            if (parking->GetNode().IsActive()) {
                return *parking;
            }
        }
    }
    return OneTimeEvent::CarTargetPoint();
}

Vec3 HelicopterCrashView::CameraFocusPoint() const {
    return _crashPoint != nullptr ? _crashPoint->GetNode().Position() : OneTimeEvent::CameraFocusPoint();
}

void HelicopterCrashView::ShowSkin(int id) {
    const auto play = [](ParticleSystem* fx, bool on) {
        // Both effects are optional in Describe, so either may be null.
        if (fx != nullptr) {
            on ? fx->Play() : fx->Stop();
        }
    };
    for (VisualView* visual : _helicopterVisuals) {
        if (id == Hidden) {
            visual->Hide();
        } else {
            visual->Show(id);
            if (id == FlyingSkin) {
                visual->SmoothAppear();
            }
        }
    }
    // Skin 0 plays the flight effect and stops the crash effect, skin 1 does the reverse, and -1
    // stops both.
    play(_defaultParticle, id == FlyingSkin);
    play(_crashParticleSystem, id != Hidden && id != FlyingSkin);
}

} // namespace qa
