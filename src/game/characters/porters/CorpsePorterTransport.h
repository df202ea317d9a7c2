#pragma once

#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "game/characters/vehicles/VehicleViewBase.h"
#include "game/world/corpses/CorpseObject.h"

namespace qa {

class AppEventProvider;
class CharacterItemView;
class CorpseFactory;
class CorpsePorterBehaviour;
class CorpseView;
class FarewellCoffinAnimation;
class FarewellWorkPointView;
class GravePointView;
class MapPointsFactory;
class RoomItemView;

/// What four porters carry between them: takes the corpse that lies in the farewell hall, or else an embalmed one, to a
/// grave. Its first child points are the porters' places, and its `Exit` points are where they step off.
class CorpsePorterTransport : public VehicleViewBase {
public:
    static constexpr int PorterCount = 4;

    void Validate() const override;
    using VehicleViewBase::Init;
    void Init() override;
    void MoveToPoint(PointView& point, Delegate<> onReached) override;

    /// A porter joins, and is told his place.
    PointView& AddCharacter(CorpsePorterBehaviour& porter);
    /// A porter stands at his place. The last one starts the carry.
    void ArriveCharacter();
    int CharacterCount() const { return static_cast<int>(_characters.size()); }
    /// It has a corpse to move.
    bool IsWorking() const { return _currentCorpse != nullptr; }

    /// The coffin lies in its grave.
    Event<> Complete;

private:
    void FindCorpse();
    void CallPorters(SharedCorpse corpse);
    void TakeCoffin();
    void TakeCorpseFromFarewell();
    void MoveToCorpse();
    void TakeCorpse();
    void CloseOverCorpse();
    void FindGravePlace();
    void AnimatePutCoffin();
    void PutCoffinToGrave();
    void AnimateStop();

    /// Lifts it onto the socket of its key. Does nothing for null.
    void TakeItem(CharacterItemView* item);

    Inject<AppEventProvider> _eventProvider;
    Inject<CorpseFactory> _corpseFactory;
    Inject<MapPointsFactory> _mapPoints;

    Handle<RoomItemView> _roomItem;
    Handle<PointView> _resetPoint;
    Handle<FarewellWorkPointView> _farewellPlace;
    Handle<FarewellCoffinAnimation> _farewellCoffinAnimation;
    Handle<CharacterItemView> _coffin;
    Handle<Node> _coffinPlace;
    std::vector<Link<PointView>> _places;
    std::vector<Link<PointView>> _exits;

    /// In the order in which they joined.
    std::vector<Handle<CorpsePorterBehaviour>> _characters;
    int _arrivedCharacters = 0;
    SharedCorpse _currentCorpse;
    bool _isFarewellCorpse = false;
    Handle<CorpseView> _corpseView;
    Handle<GravePointView> _currentGrave;
};

} // namespace qa
