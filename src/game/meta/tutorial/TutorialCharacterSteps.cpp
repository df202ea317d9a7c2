// The steps that follow the events of the map, the visitors and the characters.
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/vehicles/VisitorBusBehaviour.h"
#include "game/characters/view/CharacterView.h"
#include "game/characters/visitors/FarewellVisitors.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/ContentIds.h"
#include "game/events/crashes/HelicopterCrashView.h"
#include "game/events/map/CorpsePointView.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/monetization/offers/OneTimeEventOffer.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/OrderPoints.h"

namespace qa {

using namespace tutorial_steps;

namespace {

InputSystem& Input() {
    return Resolve<InputSystem>();
}

// Null when no car has the bus behaviour. The steps that use it check for that and pass.
CarView* VisitorBus() {
    return Resolve<VehicleFactory>().GetCar<VisitorBusBehaviour>();
}

/// The level's map event points, available or not, in the order of the registry.
MapEventPointView* MapEventPoint(std::size_t index) {
    // Points that are not available are listed too, because the steps below use fixed indexes,
    // which would shift if the list depended on availability.
    const auto points = Points().GetAllPoints(MapPoints::Type::MapEvent, RoomType::None, false);
    // An index past the end, or a point of another class, gives null, which FollowMapEvent takes
    // as nothing to follow.
    return index < points.size() ? dynamic_cast<MapEventPointView*>(points[index]) : nullptr;
}

// Ends the point's current cycle, follows the character of its event and waits for the given
// event. If the point or the character is missing it returns Next, since the awaited event might
// then never come and the tutorial would stand still.
Await FollowMapEvent(std::size_t index, GameEvents ended) {
    Input().BlockTouch();
    Windows().CloseAllWindows();
    MapEventPointView* point = MapEventPoint(index);
    if (point == nullptr) {
        return Await::Next();
    }
    point->EndCycle();
    // Asked for only after EndCycle, so that the camera follows whoever the point holds once the
    // old cycle is over.
    CharacterView* character = point->GetEventCharacter();
    if (character == nullptr) {
        return Await::Next();
    }
    Cam().MoveTo(character->GetNode().Position());
    Follow(character->GetNode(), true);
    SpeedUp();
    return Await::Wait(ended);
}

} // namespace

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ElectricianEvent>(const StepArgs& /*args*/) {
    // The index counts from 0 in the level's registry, so this is the second map event point.
    // Reordering the points there would make this step, and FollowPianoCrash with index 2, follow
    // a different event.
    return [] { return FollowMapEvent(1, GameEvents::ElectricianEventEnded); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowPianoCrash>(const StepArgs& /*args*/) {
    return [] { return FollowMapEvent(2, GameEvents::PianoCrashEnded); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowCrashEvent>(const StepArgs& /*args*/) {
    return [this] {
        // Blocked before the crash is looked up, so the next step begins with touch blocked even
        // when this one is passed over.
        _input->BlockTouch();
        HelicopterCrashView* crash = Resolve<LevelEventsFactory>().InitTutorialCrashEvent();
        if (crash == nullptr) {
            return Await::Next();
        }
        Follow(crash->HelicopterTransform(), true);
        return Await::Wait(GameEvents::CrashEventEnded);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<AcceptCrashEvent>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        auto* main = _windows->GetWindow<MainWindow>();
        if (main == nullptr) {
            return Await::Next();
        }
        // The main window has to be open before its offer button can be pointed at, and an earlier
        // step may have closed it along with all the others.
        if (main->IsClosed()) {
            _windows->OpenWindow<MainWindow>();
        }
        // Set whether or not an offer is found below. Without an offer the step passes, as there
        // is no button for the player to press.
        _flags->Set(GameFlag::OneTimeEventsOpened);
        auto* offer = main->OnTimeEventOffersContainer().FindInChildren<OneTimeEventOffer>();
        return offer != nullptr ? PointAtAndPress(&offer->GetButton()) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowCorpseSpawn>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CorpsePointView* point = Resolve<LevelEventsFactory>().InitIncident(true);
        // Both the point and its character are needed: without them there is no reason to expect
        // CorpseSpawned, and waiting for it could hold the tutorial up.
        if (point == nullptr || point->GetEventCharacter() == nullptr) {
            return Await::Next();
        }
        FocusOn(point->GetNode().Position(), ItemFocusSeconds, false);
        return Await::Wait(GameEvents::CorpseSpawned);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowCorpseOrder>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Cremation);
        auto* slot = dynamic_cast<CorpseOrderWorkPointView*>(
            Points().GetAnyPoint(MapPoints::Type::WorkPlace, RoomType::Cremation));
        // The slot is also null when the workplace found is of another class. Both are checked
        // before either is touched, so a step that is passed over leaves the worker and the slot
        // as they were.
        if (worker == nullptr || slot == nullptr) {
            return Await::Next();
        }
        worker->ForceMoveTo();
        Follow(worker->GetNode(), true);
        slot->AllowAccess();
        return Await::Wait(GameEvents::CremationEnded);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowFarewellCycle>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Farewell);
        if (worker == nullptr) {
            return Await::Next();
        }
        worker->ForceMoveTo();
        // An earlier BlockCharacter step may have held this worker, who has to be free for the
        // cycle to reach its end.
        worker->UnBlock();
        Follow(worker->GetNode(), true);
        SpeedUp();
        // Counted first: each mourner takes a place as it is spawned.
        const std::size_t places =
            Points().GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Farewell, true).size();
        // One mourner is spawned for each place counted above. Asking for the count in the loop
        // condition would stop halfway: with 4 places, after 2 spawns only 2 would be left and i
        // would already be 2.
        for (std::size_t i = 0; i < places; ++i) {
            Characters().SpawnCustomCharacter(MakeBehaviour<TutorialVisitorBehaviour>());
        }
        return Await::Wait(GameEvents::FarewellCycleEnded);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowVisitorCar>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        // Looks for the car of the parking bay only. When there is none, the step passes, because
        // no arrival would follow.
        CarView* car = Resolve<VehicleFactory>().GetCar(RoomType::FuneralVisitorParking, ParkingItems::Bay);
        if (car == nullptr) {
            return Await::Next();
        }
        car->ForceMoveToPoint(Vec3(0));
        _camera->SetMinScale();
        Follow(car->GetNode(), true);
        return Await::Wait(GameEvents::VisitorCarArrived);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowVisitorBus>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        // Set before the bus is looked up, so the flag stays set even when there is no bus and the
        // step passes.
        _flags->Set(GameFlag::VisitorBusOpened);
        _input->BlockScroll();
        CarView* bus = VisitorBus();
        if (bus == nullptr) {
            return Await::Next();
        }
        bus->ForceMoveToPoint(Vec3(0));
        // Aims at the spot where the bus is at this moment and does not follow it, unlike
        // FollowVisitorCar, which keeps the camera on the car.
        FocusOn(bus->GetNode().Position(), ItemFocusSeconds, false);
        return Await::Wait(GameEvents::VisitorBusArrived);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowVisitorPay>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CarView* bus = VisitorBus();
        // The cast gives null while the bus runs another behaviour, and the step then passes just
        // as it does when there is no bus.
        auto* behaviour = bus != nullptr ? dynamic_cast<VisitorBusBehaviour*>(bus->CurrentBehaviour()) : nullptr;
        if (behaviour == nullptr) {
            return Await::Next();
        }
        behaviour->ForceCall();
        // Read after ForceCall, so that the camera follows the character who is first once the
        // call has been made. If there is nobody, no donation can be expected and the step passes.
        CharacterView* first = behaviour->FirstCharacter();
        if (first == nullptr) {
            return Await::Next();
        }
        Follow(first->GetNode(), false);
        SpeedUp();
        return Await::Wait(GameEvents::VisitorDonated);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusOnCharacter>(const StepArgs& args) {
    return [this, text = args.Text, value = args.Value] {
        _input->BlockTouch();
        CharacterView* character = nullptr;
        // The text "Gardener" looks a character up by type and ignores the value. With any other
        // text the value is a room type, and a character whose Config names that room is taken.
        // Only the gardener is also sent on his way; the others are just watched.
        if (text == "Gardener") {
            character = Characters().GetCharacter(
                [](const CharacterView& each) { return each.Config.Type == CharacterType::Gardener; });
            if (character != nullptr) {
                character->ForceMoveTo();
            }
        } else {
            const auto room = static_cast<RoomType>(value);
            character =
                Characters().GetCharacter([room](const CharacterView& each) { return each.Config.Room == room; });
        }
        if (character != nullptr) {
            _camera->FollowObject(character->GetNode(), true);
            _camera->SetMinScale();
        }
        // Returns at once and leaves the camera following, so the next steps play out over the
        // moving view until something ends the follow, as ShowTips does.
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BlockCharacter>(const StepArgs& args) {
    // The block outlives this step: the worker stays held until something lifts it, such as
    // UnblockCharacter with the same room or, for the farewell worker, FollowFarewellCycle. A room
    // without a worker is passed over.
    return [value = args.Value] {
        if (CharacterView* worker = Worker(static_cast<RoomType>(value))) {
            worker->Block();
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<UnblockCharacter>(const StepArgs& args) {
    return [value = args.Value] {
        if (CharacterView* worker = Worker(static_cast<RoomType>(value))) {
            worker->UnBlock();
        }
        return Await::Next();
    };
}

} // namespace qa
