/*
 * Takes a porter back and forth between an idle spot and a coffin transport. RunNextStep sends him
 * to a spot and starts the search; FindTransport joins a queued transport and gives up the spot.
 * On arrival he becomes a child of the transport's node, and its Complete event puts him back
 * under his old parent and sends him to idle again.
 */
#include "game/characters/porters/CorpsePorterBehaviour.h"

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/porters/CorpsePorterTransport.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/flags/GameFlags.h"
#include "game/save/SaveSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr int PorterSkin = 0;
constexpr int EventPorterSkin = 36;

} // namespace

void CorpsePorterBehaviour::RunNextStep() {
    // A step that comes while he belongs to a transport is ignored, as a walk to the idle spot
    // would take him from the coffin.
    if (_transport != nullptr) {
        return;
    }
    if (!MoveToIdle()) {
        _charactersFactory->RemoveCharacterView(*Character);
        return;
    }
    Character->Config.Room = RoomType::CorpsePorter;
    const bool isEvent = _saveSystem->GetCurrentLocation().Type == LevelType::LongTimeEvent;
    Character->ShowSkin(isEvent ? EventPorterSkin : PorterSkin);
    // The cemetery's boosts set a porter's pace.
    SetTargetRoom(_rooms->GetRoom(RoomType::Cemetery));
    _corpseFactory->PorterTransportAdded.AddOnce({this, &CorpsePorterBehaviour::FindTransport});
    // A transport may have been queued before this porter came, so he looks at once as well as on
    // the event.
    FindTransport();
}

bool CorpsePorterBehaviour::MoveToIdle() {
    PointView* place = Points->GetPoint(MapPoints::Type::IdleWalk, CharacterType(), RoomType::CorpsePorter, true);
    SetTargetPoint(place);
    if (place != nullptr) {
        Character->GoTo(place->GetNode(), {this, &CorpsePorterBehaviour::OnArrivedToIdle}, WalkPriority::Errand);
    }
    return place != nullptr;
}

void CorpsePorterBehaviour::OnArrivedToIdle() {
    Character->Animate(Character->PointAnimation(), 0, true);
}

void CorpsePorterBehaviour::FindTransport() {
    const auto& queue = _corpseFactory->PorterTransportQueue;
    if (_transport != nullptr || queue.empty()) {
        return;
    }
    // A transport stays queued until it has four porters, so the first one fills up before the
    // next gets any: of six porters, four join the first and two the second. During a tutorial the
    // last in the queue is served instead.
    CorpsePorterTransport& transport = *(_flags->Has(GameFlag::TutorialRunning) ? queue.back() : queue.front());
    PointView& place = transport.AddCharacter(*this);
    _transport = &transport;
    transport.Complete += {this, &CorpsePorterBehaviour::OnTransportComplete};
    Points->FreePoint(TargetPoint());
    SetTargetPoint(&place);
    Character->GoTo(place.GetNode(), {this, &CorpsePorterBehaviour::OnArrivedToTransport}, WalkPriority::Work);
}

void CorpsePorterBehaviour::OnArrivedToTransport() {
    Character->OnReached.Clear();
    // Read before SetParent, or he would later be put back under the transport.
    _parent = Character->GetNode().Parent();
    Character->GetNode().SetParent(&_transport->GetNode());
    Character->ForceMoveTo();
    // This comes last because the fourth arrival starts the carry within this very call, and by
    // then he must be attached.
    _transport->ArriveCharacter();
}

void CorpsePorterBehaviour::OnTransportComplete() {
    _transport->Complete -= {this, &CorpsePorterBehaviour::OnTransportComplete};
    _transport = nullptr;
    Character->GetNode().SetParent(_parent);
    MoveToIdle();
}

} // namespace qa
