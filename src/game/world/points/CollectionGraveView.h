#pragma once

#include "game/world/points/GravePointView.h"

namespace qa {

class Boost;
class BoostSystem;
class ICollections;
class CollectionItem;
class EndLoadingComponent;
class LevelSystem;
class ParticleSystem;

/// The monument of one collection item, which stands while the player owns that item in this location.
class CollectionGraveView : public GravePointView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnDestroyLevel() override;

    int Id() const { return _id; }
    /// The owned item of this location that rests here; null until it is won.
    CollectionItem* GetCollectionItem() const;
    /// Shows the monument once the item is owned, and sparkles while its rented boost runs.
    void UpdateVisual();
    void PlayPuff();

private:
    void UpdateFx();
    void OnBoostChanged(Boost& boost);

    Inject<BoostSystem> _boosts;
    Inject<ICollections> _collections;
    Inject<EndLoadingComponent> _endLoadingComponent;
    int _id = 0;
    Link<ParticleSystem> _activeBoostFx;
    Link<ParticleSystem> _puffFx;
};

} // namespace qa
