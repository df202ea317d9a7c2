#pragma once

#include "game/world/points/GravePointView.h"

namespace qa {

class EndLoadingComponent;
class ParticleSystem;

/// The monument of one collection item, which stands while the player owns that item in this location.
class CollectionGraveView : public GravePointView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    int Id() const { return _id; }

private:
    void UpdateVisual();

    Inject<EndLoadingComponent> _endLoadingComponent;
    int _id = 0;
    Link<ParticleSystem> _activeBoostFx;
};

} // namespace qa
