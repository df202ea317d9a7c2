/*
 * Reuses the grave's states to show a monument: Reset when the item is owned, Wait when it is not.
 * The first update waits for the end of loading, and later boost changes refresh only the sparkle.
 * The state is set directly rather than through StartReset, so no burial is counted and no timer
 * starts here.
 */
#include "game/world/points/CollectionGraveView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/data/CollectionItem.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/world/points/ICollections.h"
#include "game/world/views/SelectionCollider.h"

namespace qa {

QA_COMPONENT(CollectionGraveView);

void CollectionGraveView::Describe(Fields& fields) {
    GravePointView::Describe(fields);
    fields.Required("item", _id);
    fields("boostFx", _activeBoostFx);
    fields("puff", _puffFx);
}

void CollectionGraveView::Init() {
    GravePointView::Init();
    _boosts->BoostStateChangedEvent.AddOnce({this, &CollectionGraveView::OnBoostChanged});
    _endLoadingComponent->OnEnd.AddOnce({this, &CollectionGraveView::UpdateVisual});
    SelectionCollider::Claim(*this, SelectionColliderType::CollectionItem);
}

void CollectionGraveView::OnDestroyLevel() {
    _boosts->BoostStateChangedEvent -= {this, &CollectionGraveView::OnBoostChanged};
    _endLoadingComponent->OnEnd -= {this, &CollectionGraveView::UpdateVisual};
    GravePointView::OnDestroyLevel();
}

CollectionItem* CollectionGraveView::GetCollectionItem() const {
    return _collections->GetItem(_id, ICollections::CurrentRegion);
}

void CollectionGraveView::UpdateVisual() {
    // If this is called directly before loading ends, the pending call is dropped and the update
    // is not repeated.
    _endLoadingComponent->OnEnd -= {this, &CollectionGraveView::UpdateVisual};
    SetState(GetCollectionItem() != nullptr ? State::Reset : State::Wait);
    UpdateFx();
}

void CollectionGraveView::PlayPuff() {
    if (_puffFx != nullptr) {
        _puffFx->Play();
    }
}

void CollectionGraveView::UpdateFx() {
    const CollectionItem* item = GetCollectionItem();
    // Without the null check an item not owned would equal a null active item, and the effect
    // would play.
    if (item == nullptr || _activeBoostFx == nullptr) {
        return;
    }
    if (item == _collections->GetActiveItem()) {
        _activeBoostFx->Play();
    } else {
        _activeBoostFx->Stop();
    }
}

void CollectionGraveView::OnBoostChanged(Boost& boost) {
    const CollectionItemConfig* row = _collections->GetConfig(_id, ICollections::CurrentRegion);
    // The boost is matched by id against the row, which exists even for an item not owned;
    // UpdateFx then does nothing for it.
    if (row != nullptr && row->ExtraBoostId == boost.Config().Id) {
        UpdateFx();
    }
}

} // namespace qa
