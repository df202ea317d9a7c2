/*
 * Carries a collection item's coffin from the cemetery exit to its grave and then resets the group
 * for the next delivery. SetParams must name the item before OnCarArrived, which brings the
 * porters out and looks up the grave by the item's id. From there the steps follow one another by
 * callbacks and timers: walk, lower the coffin, put it away, walk off, raise Complete. The same
 * coffin, corpse and porters are reused, so what one delivery moves or shows has to be put back
 * before the next.
 */
#include "game/events/map/CollectionCorpsePorter.h"

#include "engine/animation/NodeTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/CollectionGraveView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

QA_COMPONENT(CollectionCorpsePorter);

namespace {

constexpr int PorterSkin = 0;
constexpr int RightSidePorters = 2;
constexpr float SlideSeconds = 0.4F;
constexpr float DropSeconds = 1;
constexpr float TurnSeconds = 0.3F;
// Matches DropSeconds, the longest of the coffin's tweens, so the coffin is put away about when it
// comes to rest.
constexpr float LoweringSeconds = 1;
constexpr float AnnouncementDelay = 0.5F;

} // namespace

void CollectionCorpsePorter::Describe(Fields& fields) {
    VehicleViewBase::Describe(fields);
    fields.Required("coffin", _coffin);
}

void CollectionCorpsePorter::Validate() const {
    VehicleViewBase::Validate();
    // Inactive nodes count, since Init switches off the porters, the coffin and the corpse.
    if (GetNode().FindInChildren<CharacterView>(Inactive::Include) == nullptr ||
        _coffin->FindInChildren<CorpseView>(Inactive::Include) == nullptr) {
        throw ContentError(Source(), "the porters need characters, and a corpse in their coffin");
    }
}

void CollectionCorpsePorter::Init() {
    _characters.clear();
    for (CharacterView* character : GetNode().FindAllInChildren<CharacterView>(Inactive::Include)) {
        _characters.emplace_back(character);
    }
    _corpse = _coffin->FindInChildren<CorpseView>(Inactive::Include);
    _corpse->GetNode().SetActive(false);
    // Remembered because the coffin is moved under the grave during a delivery and has to find its
    // way back to the group.
    _coffinParent = _coffin->Parent();
    _coffin->SetActive(false);
    ShowPorters(false);
}

void CollectionCorpsePorter::SetParams(const CollectionItemConfig& config) {
    // FindGrave reads _collectionConfig, so the previous item's grave must be looked up before the
    // new item replaces it. On the first delivery there is no previous item.
    if (_collectionConfig != nullptr) {
        if (CollectionGraveView* grave = FindGrave()) {
            grave->UpdateVisual();
        }
    }
    // Only the address is kept, so the config row must outlive the delivery and the next call of
    // SetParams, which still reads it.
    _collectionConfig = &config;
}

void CollectionCorpsePorter::OnCarArrived() {
    PointView* exit =
        _mapPoints->GetPoint(MapPoints::Type::Exit, CharacterType::CollectionService, RoomType::Cemetery, false);
    if (exit == nullptr || _collectionConfig == nullptr) {
        return;
    }
    Log::Info("OnCarArrived {}", exit->GetNode().Name());
    SetTargetPoint(exit);
    PlaceAt(*exit);
    // A half turn, pi radians about the up axis, applied on top of the rotation the group has once
    // PlaceAt is done; the other order would let the placing affect the turned rotation.
    GetNode().SetRotation(GetNode().Rotation() * glm::angleAxis(glm::pi<float>(), AxisUp));
    ShowPorters(true);
    _coffin->SetActive(true);
    _corpse->GetNode().SetActive(true);
    _corpse->ShowSkin(_collectionConfig->SkinId);
    _grave = FindGrave();
    if (_grave != nullptr) {
        MoveToGrave();
    }
}

// Dereferences _collectionConfig, so callers check it for null first. If two graves share an id,
// the first in the list wins; null means that the cemetery has no grave for this item.
CollectionGraveView* CollectionCorpsePorter::FindGrave() const {
    for (PointView* point : _mapPoints->GetAllPoints(MapPoints::Type::CorpsePlace, CharacterType::CollectionService,
                                                     RoomType::Cemetery, false)) {
        auto* grave = dynamic_cast<CollectionGraveView*>(point);
        if (grave != nullptr && grave->Id() == _collectionConfig->Id) {
            return grave;
        }
    }
    return nullptr;
}

void CollectionCorpsePorter::ShowPorters(bool shown) {
    for (CharacterView* porter : _characters) {
        porter->GetNode().SetActive(shown);
        if (shown) {
            porter->ShowSkin(PorterSkin);
        }
    }
}

void CollectionCorpsePorter::MoveToGrave() {
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        // The side goes by position in the list gathered in Init: with four porters, 0 and 1 carry
        // on the right, 2 and 3 on the left.
        if (i < RightSidePorters) {
            _characters[i]->CarryCoffinRight();
        } else {
            _characters[i]->CarryCoffinLeft();
        }
        _characters[i]->Animate({}, 1, false);
    }
    SetTargetPoint(_grave);
    MoveToPoint(*_grave, {this, &CollectionCorpsePorter::ArrivedToGrave});
}

void CollectionCorpsePorter::ArrivedToGrave() {
    for (CharacterView* porter : _characters) {
        // The second argument is 0 where the group halts and 1 where it sets off.
        porter->Animate({}, 0, false);
    }
    // Without an item place the coffin stays with the porters until PutCoffinToGrave hides it.
    if (PointView* place = PointView::Find(_grave->GetNode(), MapPoints::Type::ItemPlace)) {
        Node& coffin = *_coffin;
        Resolve<Tweens>().KillAllOf(coffin);
        coffin.SetParent(&place->GetNode());
        // Once reparented, the coffin's local zero is the item place, so the tweens bring it
        // exactly there. X and Z take 0.4 seconds and the height a full second, so it slides over
        // the place first and then settles with a bounce.
        TweenLocalPosition(coffin, Axis::X, 0, SlideSeconds).Eased(Ease::OutCubic);
        TweenLocalPosition(coffin, Axis::Y, 0, DropSeconds).Eased(Ease::OutBounce);
        TweenLocalPosition(coffin, Axis::Z, 0, SlideSeconds).Eased(Ease::OutCubic);
        TweenLocalRotation(coffin, NoRotation, TurnSeconds).Eased(Ease::OutCubic);
    }
    // The group is about to walk off, and the camera should not go with it.
    _camera->StopFollowing(GetNode());
    InvokeSystem::StartInvoke({this, &CollectionCorpsePorter::PutCoffinToGrave}, LoweringSeconds);
}

void CollectionCorpsePorter::PutCoffinToGrave() {
    if (_grave != nullptr) {
        _grave->UpdateVisual();
        _grave->PlayPuff();
    }
    // A tween still running would go on moving the coffin after its position and rotation are
    // reset below.
    Resolve<Tweens>().KillAllOf(*_coffin);
    _coffin->SetActive(false);
    _coffin->SetParent(_coffinParent.Get());
    _coffin->SetLocalPosition(Vec3(0));
    _coffin->SetLocalRotation(NoRotation);

    PointView* away = _mapPoints->GetPoint(MapPoints::Type::Exit, CharacterType::Default, RoomType::Cemetery, false);
    if (away == nullptr) {
        return;
    }
    for (CharacterView* porter : _characters) {
        porter->AnimateHandsDown();
        porter->Animate({}, 1, false);
    }
    SetTargetPoint(away);
    MoveToPoint(*away, {this, &CollectionCorpsePorter::End});
    // Counted from the moment the porters set off, so the tutorial hears of the delivery without
    // waiting for them to reach the exit.
    InvokeSystem::StartInvoke({this, &CollectionCorpsePorter::AnnounceDelivery}, AnnouncementDelay);
}

void CollectionCorpsePorter::AnnounceDelivery() {
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::CollectionDelivered);
}

void CollectionCorpsePorter::End() {
    _corpse->GetNode().SetActive(false);
    _coffinParent = _coffin->Parent();
    ShowPorters(false);
    // Copied and cleared before the call, so a handler that starts another delivery can subscribe
    // to Complete anew.
    const Event<> complete = Complete;
    Complete.Clear();
    complete();
}

} // namespace qa
