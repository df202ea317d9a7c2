#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/characters/vehicles/VehicleViewBase.h"

namespace qa {

class CharacterView;
class CollectionGraveView;
class CorpseView;
class GameCamera;
class MapPointsFactory;
struct CollectionItemConfig;

/// The porters who carry a collection item from its catafalque to its monument. The level has one group, which walks as
/// one body with its coffin; between deliveries it is out of sight.
class CollectionCorpsePorter : public VehicleViewBase {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;

    /// The item of the next delivery. The monument of the one before it is brought up to date.
    void SetParams(const CollectionItemConfig& config);
    /// The catafalque stands at the cemetery: the porters come out with the coffin.
    void OnCarArrived();

    /// The porters have walked off. The handlers are called once and dropped.
    Event<> Complete;

private:
    CollectionGraveView* FindGrave() const;
    void ShowPorters(bool shown);
    void MoveToGrave();
    void ArrivedToGrave();
    void PutCoffinToGrave();
    void AnnounceDelivery();
    void End();

    Inject<GameCamera> _camera;
    Inject<MapPointsFactory> _mapPoints;

    Link<Node> _coffin;
    Handle<Node> _coffinParent;
    std::vector<Handle<CharacterView>> _characters;
    Handle<CorpseView> _corpse;
    const CollectionItemConfig* _collectionConfig = nullptr;
    Handle<CollectionGraveView> _grave;
};

} // namespace qa
