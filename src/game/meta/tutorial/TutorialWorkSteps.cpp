// The steps that follow the business at work: the first call, delivery, embalming and burial.
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/data/ContentIds.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/points/GravePointView.h"
#include "game/world/points/HallViews.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

using namespace tutorial_steps;

// Only watches: the worker is followed but given no orders, unlike in FirstCorpseEmbalm, which
// waits for the same event. With no embalming worker the step is passed over instead of waiting.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<WaitEmbalmCorpses>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        _windows->SetGamePlayElementActive(GamePlayElement::None, false);
        CharacterView* worker = Worker(RoomType::Embalming);
        if (worker == nullptr) {
            return Await::Next();
        }
        Follow(worker->GetNode(), true);
        SpeedUp();
        return Await::Wait(GameEvents::EmbalmCorpses);
    };
}

// The value is a RoomType as a number. A missing room and a room without a phone among its
// children end the same way, with the step passed over.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowPhoneCall>(const StepArgs& args) {
    return [value = args.Value] {
        const RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        auto* phone = room != nullptr ? room->GetNode().FindInChildren<TutorialPhoneView>() : nullptr;
        if (phone == nullptr) {
            return Await::Next();
        }
        // The animation is started before the wait on PhoneCalled is handed back.
        phone->StartAnimation();
        return Await::Wait(GameEvents::PhoneCalled);
    };
}

// The worker matters only to the camera here. The event is added and time sped up even when the
// hall has nobody to follow.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstEventCall>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        Resolve<LevelEventsFactory>().AddTutorialEvent();
        if (CharacterView* worker = Worker(RoomType::Hall)) {
            Follow(worker->GetNode(), false);
        }
        SpeedUp();
        // Nothing says that the call is over: the tutorial goes on at once.
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseDelivery>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Garage);
        CarView* car = Resolve<VehicleFactory>().GetCar(RoomType::Garage, GarageItems::Car);
        // Both are checked before either is touched, so a missing car cannot leave the worker
        // blocked with no delivery to wait for.
        if (worker == nullptr || car == nullptr) {
            return Await::Next();
        }
        // The camera goes with the car, while the orders below go to the worker.
        Follow(car->GetNode(), true);
        worker->ForceMoveTo();
        worker->EndMoving();
        // The block outlasts this step. FirstCorpseReadyToEmbalm lifts it, so the two steps belong
        // together and in this order.
        worker->Block();
        SpeedUp();
        return Await::Wait(GameEvents::CorpseDelivered);
    };
}

// Takes up the garage worker whom FirstCorpseDelivery left blocked. It waits for CorpseDelivered
// as that step did, but follows the worker and not the car.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseReadyToEmbalm>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Garage);
        if (worker == nullptr) {
            return Await::Next();
        }
        worker->UnBlock();
        Follow(worker->GetNode(), true);
        SpeedUp();
        return Await::Wait(GameEvents::CorpseDelivered);
    };
}

// The step turns the worker's block around. A worker who comes in blocked is released and pushed
// on to the next behaviour step; one who comes in free has his move ended and is blocked.
// ForceMoveTo runs first in both cases, before the block is tested.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseEmbalm>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Embalming);
        if (worker == nullptr) {
            return Await::Next();
        }
        worker->ForceMoveTo();
        if (worker->Blocked()) {
            worker->UnBlock();
            worker->NextBehaviourStep();
        } else {
            worker->EndMoving();
            worker->Block();
        }
        Follow(worker->GetNode(), true);
        SpeedUp();
        return Await::Wait(GameEvents::EmbalmCorpses);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<PortCorpseToGrave>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        const auto porters = Characters().GetCharactersByRoom(RoomType::CorpsePorter);
        // Besides passing the step over, this keeps front() below from being called on an empty
        // list.
        if (porters.empty()) {
            return Await::Next();
        }
        // Every porter is sent on his way, but the camera can follow only one and takes the first.
        for (CharacterView* porter : porters) {
            porter->ForceMoveTo();
        }
        Follow(porters.front()->GetNode(), true);
        SpeedUp();
        return Await::Wait(GameEvents::CorpseDeliveredToGrave);
    };
}

// The worker is required, the grave is not. With no tutorial grave nothing is blocked and the
// camera stays where it was, yet the step still waits for CorpseBuried.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseBury>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Cemetery);
        if (worker == nullptr) {
            return Await::Next();
        }
        worker->ForceMoveTo();
        if (GravePointView* grave = Points().GetTutorialGrave()) {
            grave->Block();
            Follow(grave->GetNode(), true);
        }
        SpeedUp();
        return Await::Wait(GameEvents::CorpseBuried);
    };
}

// Asks for the gardener by type, since the cemetery also has the worker that FirstCorpseBury uses.
// The grave is only looked at here and, unlike in that step, not blocked.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<GardenGrave>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* gardener = Characters().GetCharacter(RoomType::Cemetery, CharacterType::Gardener);
        if (gardener == nullptr) {
            return Await::Next();
        }
        gardener->ForceMoveTo();
        if (GravePointView* grave = Points().GetTutorialGrave()) {
            Follow(grave->GetNode(), true);
        }
        SpeedUp();
        return Await::Wait(GameEvents::CorpseBuried);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowClearGrave>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        GravePointView* grave = Points().GetTutorialGrave();
        if (grave == nullptr) {
            return Await::Next();
        }
        const Node* point = Points().GetFocusPoint(RoomType::Cemetery, true);
        const RoomView* cemetery = Rooms().GetRoom(RoomType::Cemetery);
        // The focus point is preferred and the room's own position is the fallback. The test lets
        // the line below read the cemetery safely: if the point is null, the cemetery is not. With
        // neither, the camera stays put and the grave is still reset.
        if (point != nullptr || cemetery != nullptr) {
            FocusOn(point != nullptr ? point->Position() : cemetery->GetNode().Position(), ItemFocusSeconds, false);
        }
        // Has to come before the state is read, since the check below asks whether this call
        // really began a reset. Waiting for GraveCleared without one could hold the tutorial for
        // good.
        grave->StartTutorialReset();
        // The first burial may have been in another grave: this one then has no reset to end, and is only
        // let go.
        if (grave->CurrentState() != GravePointView::State::Reset) {
            return Await::Next();
        }
        return Await::Wait(GameEvents::GraveCleared);
    };
}

} // namespace qa
