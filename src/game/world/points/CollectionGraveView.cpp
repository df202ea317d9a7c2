#include "game/world/points/CollectionGraveView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/world/views/SelectionCollider.h"

namespace qa {

QA_COMPONENT(CollectionGraveView);

void CollectionGraveView::Describe(Fields& fields) {
    GravePointView::Describe(fields);
    fields.Required("item", _id);
    fields("boostFx", _activeBoostFx);
}

void CollectionGraveView::Init() {
    GravePointView::Init();
    _endLoadingComponent->OnEnd += {this, &CollectionGraveView::UpdateVisual};
    SelectionCollider::Claim(*this, SelectionColliderType::CollectionItem);
    // PENDING: `UpdateFx` whenever the boost that changes is the `ExtraBoostId` of `CollectionFactory::GetConfig`.
}

void CollectionGraveView::UpdateVisual() {
    _endLoadingComponent->OnEnd -= {this, &CollectionGraveView::UpdateVisual};
    // PENDING: `Reset` when `CollectionFactory::GetItem` has its item in this location; then `UpdateFx`, which plays
    // `_activeBoostFx` while that is the active item.
    SetState(State::Wait);
}

} // namespace qa
