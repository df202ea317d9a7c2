/*
 * Carries one corpse at a time to a grave, then looks for the next. FindCorpse chooses it and
 * CallPorters queues the transport; porters join through AddCharacter and report through
 * ArriveCharacter. The fourth arrival starts a chain of timed steps and walks, in which each step
 * calls the next, from lifting the coffin to PutCoffinToGrave, which releases the porters and
 * calls FindCorpse again. _currentCorpse marks the transport as busy, and _isFarewellCorpse
 * decides between the two ways of picking up.
 */
#include "game/characters/porters/CorpsePorterTransport.h"

#include <algorithm>

#include "engine/animation/NodeTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "game/characters/points/FarewellPoints.h"
#include "game/characters/porters/CorpsePorterBehaviour.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseStorageView.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

QA_COMPONENT(CorpsePorterTransport);

namespace {

constexpr float RetrySeconds = 3;
// As long as the longest part of a glide (0.4 to slide, 0.5 to lift, 0.3 to turn), so that an item
// has arrived when the next step begins. A longer tween needs a longer wait here.
constexpr float HandlingSeconds = 0.5F;
/// For a shorter way the porters do not shoulder the coffin.
constexpr float MinCarryDistance = 0.1F;
// By order of joining, porters 0 and 1 carry on the right, 2 and 3 on the left.
constexpr int RightSidePorters = 2;

constexpr float SlideSeconds = 0.4F;
constexpr float LiftSeconds = 0.5F;
constexpr float TurnSeconds = 0.3F;

// Old tweens are killed first, as they would pull the item towards another place. The new ones end
// at local zero, so the item still lands on its parent when that moves meanwhile. Height has its
// own easing, because lifting and lowering should look different.
void GlideOnto(Node& item, Node& parent, Ease heightEase) {
    Resolve<Tweens>().KillAllOf(item);
    item.SetParent(&parent);
    TweenLocalPosition(item, Axis::X, 0, SlideSeconds).Eased(Ease::OutCubic);
    TweenLocalPosition(item, Axis::Y, 0, LiftSeconds).Eased(heightEase);
    TweenLocalPosition(item, Axis::Z, 0, SlideSeconds).Eased(Ease::OutCubic);
    TweenLocalRotation(item, NoRotation, TurnSeconds).Eased(Ease::OutCubic);
}

void SnapOnto(Node& item, Node& parent) {
    Resolve<Tweens>().KillAllOf(item);
    item.SetParent(&parent);
    item.SetLocalPosition(Vec3(0));
    item.SetLocalRotation(NoRotation);
}

// Inactive points count too. The order of the result matters: it decides which porter gets which
// place and which exit.
std::vector<Link<PointView>> ChildPoints(const Node& node, bool exits) {
    std::vector<Link<PointView>> points;
    for (PointView* point : node.FindAllInChildren<PointView>(Inactive::Include)) {
        if ((point->Type() == MapPoints::Type::Exit) == exits) {
            points.emplace_back(point);
        }
    }
    return points;
}

} // namespace

void CorpsePorterTransport::Validate() const {
    VehicleViewBase::Validate();
    // Places and exits are both indexed by a porter's position in the joining order, so each list
    // needs exactly one entry for each porter.
    if (std::ssize(ChildPoints(GetNode(), false)) != PorterCount ||
        std::ssize(ChildPoints(GetNode(), true)) != PorterCount) {
        throw ContentError(Source(), "a transport needs four points for its porters and four of kind Exit");
    }
}

void CorpsePorterTransport::Init() {
    _places = ChildPoints(GetNode(), false);
    _exits = ChildPoints(GetNode(), true);
    _roomItem = GetNode().FindInParents<RoomItemView>(Inactive::Include);
    _resetPoint = _mapPoints->GetAnyPoint(MapPoints::Type::VehicleEnter, RoomType::CorpsePorter);
    if (PointView* trestles = _mapPoints->GetAnyPoint(MapPoints::Type::CarCorpsePlace, RoomType::CorpsePorter)) {
        _coffinPlace = &trestles->GetNode();
        _coffin = _coffinPlace->FindInChildren<CharacterItemView>(Inactive::Include);
    }
    _farewellPlace =
        dynamic_cast<FarewellWorkPointView*>(_mapPoints->GetAnyPoint(MapPoints::Type::WorkPlace, RoomType::Farewell));
    if (_farewellPlace != nullptr) {
        _farewellCoffinAnimation = _farewellPlace->GetNode().FindInChildren<FarewellCoffinAnimation>(Inactive::Include);
        _farewellPlace->CorpseAdded.AddOnce({this, &CorpsePorterTransport::FindCorpse});
    }
    // Last, because the search relies on all that was looked up above.
    FindCorpse();
}

// Choosing a corpse, and gathering the porters.

void CorpsePorterTransport::FindCorpse() {
    // An upgrade, a new corpse or the timer can all lead here, so a transport that already has a
    // corpse must ignore them. Without its room item, reset point or coffin it stays idle.
    if (IsWorking() || _roomItem == nullptr || _resetPoint == nullptr || _coffin == nullptr) {
        return;
    }
    const Delegate<> retry{this, &CorpsePorterTransport::FindCorpse};
    if (!_roomItem->IsBought()) {
        _roomItem->UpgradeEvent.AddOnce({this, &CorpsePorterTransport::FindCorpse});
        return;
    }
    // The triggers of an earlier try are dropped before a new one. Otherwise each failed try would
    // add another subscription and timer.
    _roomItem->UpgradeEvent -= {this, &CorpsePorterTransport::FindCorpse};
    _corpseFactory->EmbalmedCorpseAdded -= retry;
    InvokeSystem::CancelInvoke(retry);

    SharedCorpse corpse = _farewellPlace != nullptr ? _farewellPlace->GetCorpse() : nullptr;
    _isFarewellCorpse = corpse != nullptr;
    if (!_isFarewellCorpse) {
        corpse = _corpseFactory->GetCorpseFromEmbalmed();
    }
    if (corpse != nullptr) {
        CallPorters(std::move(corpse));
    } else {
        // Whichever comes first starts the next try: a newly embalmed corpse, or 3 seconds gone
        // by.
        _corpseFactory->EmbalmedCorpseAdded += retry;
        InvokeSystem::StartInvoke(retry, RetrySeconds);
    }
}

void CorpsePorterTransport::CallPorters(SharedCorpse corpse) {
    _currentCorpse = std::move(corpse);
    SetTargetPoint(_currentCorpse->AttachedPoint);
    PlaceAt(_isFarewellCorpse ? *TargetPoint : *_resetPoint);
    // The bier is raised, but the porters stand on the floor.
    const Vec3 position = GetNode().Position();
    ForceMoveToPoint({position.x, _resetPoint->GetNode().Position().y, position.z});
    // Queued only once it stands in position, since porters may set out for its places as soon as
    // they find it in the queue.
    _corpseFactory->AddPorterTransport(this);
}

PointView& CorpsePorterTransport::AddCharacter(CorpsePorterBehaviour& porter) {
    // The size before joining is the index: the first porter gets place 0, the fourth place 3. The
    // fourth also takes the transport off the queue, so that no fifth is sent here, for whom at()
    // would throw.
    PointView& place = *_places.at(_characters.size());
    _characters.emplace_back(&porter);
    if (CharacterCount() == PorterCount) {
        std::erase(_corpseFactory->PorterTransportQueue, this);
    }
    return place;
}

void CorpsePorterTransport::ArriveCharacter() {
    // The first three arrivals are just counted. The fourth sets the count back to 0 for the next
    // load and starts the carry.
    if (++_arrivedCharacters == PorterCount) {
        _arrivedCharacters = 0;
        TakeCoffin();
    }
}

// Picking it up.

void CorpsePorterTransport::TakeCoffin() {
    // An embalmed corpse lies elsewhere, so the porters first lift their coffin and then carry it
    // there. For a farewell corpse they already stand beside it, and only the coffin on show has
    // to close.
    if (!_isFarewellCorpse) {
        TakeItem(_coffin);
        InvokeSystem::StartInvoke({this, &CorpsePorterTransport::MoveToCorpse}, HandlingSeconds);
        return;
    }
    if (_farewellCoffinAnimation != nullptr) {
        _farewellCoffinAnimation->CloseCoffin();
    }
    InvokeSystem::StartInvoke({this, &CorpsePorterTransport::TakeCorpseFromFarewell}, HandlingSeconds);
}

// The porters' own coffin takes the place of the one on show.
void CorpsePorterTransport::TakeCorpseFromFarewell() {
    if (_farewellCoffinAnimation != nullptr) {
        const Node& shown = _farewellCoffinAnimation->CoffinPoint();
        _coffin->GetNode().SetPosition(shown.Position());
        // The half turn is multiplied on the right, so it goes about the coffin's own up axis,
        // however the one on show is turned.
        _coffin->GetNode().SetRotation(shown.Rotation() * glm::angleAxis(glm::pi<float>(), AxisUp));
        _farewellCoffinAnimation->DeactivateCoffin();
    }
    TakeItem(_coffin);
    TakeCorpse();
}

void CorpsePorterTransport::MoveToCorpse() {
    MoveToPoint(*TargetPoint, {this, &CorpsePorterTransport::TakeCorpse});
}

void CorpsePorterTransport::TakeCorpse() {
    // The view is found and lifted off before its place is cleared or freed for another corpse.
    _corpseView = TargetPoint->GetNode().FindInChildren<CorpseView>();
    TakeItem(_corpseView);
    if (_isFarewellCorpse) {
        _farewellPlace->ClearCorpse();
    } else {
        if (auto* storage = dynamic_cast<CorpseStorageView*>(TargetPoint.Get())) {
            storage->Open();
            InvokeSystem::StartInvoke({storage, &CorpseStorageView::Close}, HandlingSeconds);
        }
        _mapPoints->FreePoint(TargetPoint);
    }
    InvokeSystem::StartInvoke({this, &CorpsePorterTransport::CloseOverCorpse}, HandlingSeconds);
}

// From here on the coffin stands for the corpse.
void CorpsePorterTransport::CloseOverCorpse() {
    // Just the view goes. _currentCorpse still holds the corpse itself, which the grave receives
    // at the end.
    if (_corpseView != nullptr) {
        _corpseFactory->RemoveCorpse(_corpseView);
    }
    FindGravePlace();
}

void CorpsePorterTransport::TakeItem(CharacterItemView* item) {
    // The socket is the item of the same key in the transport's body. An item without one stays
    // where it is.
    const CharacterItemView* socket = item != nullptr ? CharacterItemView::Find(Body(), item->Key()) : nullptr;
    if (socket != nullptr) {
        GlideOnto(item->GetNode(), socket->GetNode(), Ease::OutCubic);
    }
}

// The way to the grave.

void CorpsePorterTransport::FindGravePlace() {
    // This method is also the callback given to GetGravePlace, so it can run again while the
    // transport stands in the queue. That place is freed before the search, and if there is still
    // no grave, a queue place can be taken anew.
    if (TargetPoint != nullptr && TargetPoint->Type() == MapPoints::Type::Queue) {
        _mapPoints->FreePoint(TargetPoint);
    }
    _currentGrave =
        _mapPoints->GetGravePlace(GravePointView::State::Wait, true, {this, &CorpsePorterTransport::FindGravePlace});
    if (_currentGrave != nullptr) {
        MoveToPoint(*_currentGrave, {this, &CorpsePorterTransport::AnimatePutCoffin});
        _currentGrave->PrepareForCorpse();
        return;
    }
    // With the queue full too, it waits where it is.
    if (PointView* place =
            _mapPoints->GetPoint(MapPoints::Type::Queue, CharacterType::Default, RoomType::Cemetery, true)) {
        // Nothing follows the arrival: the carry goes on when FindGravePlace is called again.
        MoveToPoint(*place, nullptr);
    }
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::RoomQueueFill,
                                 {static_cast<int>(RoomType::Cemetery), 1});
}

void CorpsePorterTransport::MoveToPoint(PointView& point, Delegate<> onReached) {
    if (glm::distance(GetNode().Position(), point.GetNode().Position()) > MinCarryDistance) {
        for (int i = 0; i < CharacterCount(); ++i) {
            if (i < RightSidePorters) {
                _characters[i]->View()->CarryCoffinRight();
            } else {
                _characters[i]->View()->CarryCoffinLeft();
            }
        }
    }
    // Added before the move begins, so that the porters stop even when the way is very short.
    OnReached.AddOnce({this, &CorpsePorterTransport::AnimateStop});
    VehicleViewBase::MoveToPoint(point, std::move(onReached));
}

void CorpsePorterTransport::AnimateStop() {
    for (CorpsePorterBehaviour* porter : _characters) {
        porter->View()->Animate({}, 0, false);
    }
}

void CorpsePorterTransport::AnimatePutCoffin() {
    // A grave without an ItemPlace point has nothing to lower the coffin onto, so the glide and
    // its wait are skipped.
    PointView* pit = PointView::Find(_currentGrave->GetNode(), MapPoints::Type::ItemPlace);
    if (pit == nullptr) {
        PutCoffinToGrave();
        return;
    }
    GlideOnto(_coffin->GetNode(), pit->GetNode(), Ease::InQuad);
    InvokeSystem::StartInvoke({this, &CorpsePorterTransport::PutCoffinToGrave}, HandlingSeconds);
}

void CorpsePorterTransport::PutCoffinToGrave() {
    _currentGrave->SetCorpse(std::move(_currentCorpse));
    _mapPoints->FreePoint(_currentGrave);
    _currentGrave = nullptr;
    // The one coffin serves each burial, so it goes back to its trestles at once, ending any
    // glide.
    SnapOnto(_coffin->GetNode(), *_coffinPlace);

    for (int i = 0; i < CharacterCount(); ++i) {
        _characters[i]->View()->ForceMoveTo(_exits[i]->GetNode().Position());
    }
    // Cleared before FindCorpse, because the next porters' places come from the size of this list:
    // with four left in it, the next would ask for place 4. Complete also comes before FindCorpse,
    // so that these porters have let go of the transport and can join it again.
    _characters.clear();
    Complete();
    FindCorpse();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CorpseDeliveredToGrave);
}

} // namespace qa
