/*
 * Draws the state of an item: its visuals and their grey tint, the tablet, the plus marker, the
 * area that can be tapped and the stretch on purchase. `FindPieces` collects the pieces once, and
 * the redraws then work from the present level, room and timer. The tint is remembered in
 * `_isGrey`, apart from the visuals, so that it outlasts a redraw.
 */
#include <algorithm>

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomTabletView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "game/world/views/SelectionCollider.h"
#include "game/world/views/VisualView.h"

namespace qa {

namespace {

constexpr float StretchSeconds = 0.2F;
constexpr float SettleSeconds = 0.4F;
/// The less an item stretches, the heavier it is, and the harder it shakes the camera.
constexpr float WeightlessStretch = 1.5F;

} // namespace

void RoomItemView::FindPieces() {
    const Node& node = GetNode();
    // Inactive pieces are searched too, since a piece may be switched off at this point and shown
    // later.
    for (VisualView* visual : node.FindAllInChildren<VisualView>(Inactive::Include)) {
        visual->Init();
        _visuals.emplace_back(visual);
    }
    _tabletView = node.FindInChildren<RoomTabletView>(Inactive::Include);
    _collider = node.FindInChildren<SelectionCollider>(Inactive::Include);
}

void RoomItemView::ShowsItem(bool selected) {
    if (_room == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    for (VisualView* visual : _visuals) {
        // The look follows the level of the room, not of the item: an item at level 4 in a room at
        // level 2 is drawn as 2, and one that is not bought as 0.
        visual->Show(IsBought() ? _room->Level() : 0, selected);
    }
    // Puts the tint back after the redraw, so an item without its worker stays grey; a selected
    // one is left as `Show` drew it.
    if (!selected) {
        SetGrey(_isGrey);
    }
}

bool RoomItemView::IsDrawingPlus() const {
    if (IsBought() || _config->BoughtForHard || !IsEnoughLevel()) {
        return false;
    }
    // Items of one name are offered in the order of `SortId`: number 4 waits until number 3 is
    // bought, unless 3 has another name or does not exist.
    const RoomItemView* previous = _rooms->GetRoomItemBySort(_roomType, _config->SortId - 1);
    return previous == nullptr || previous->IsBought() || previous->Config().Name != _config->Name;
}

void RoomItemView::RedrawTablet() {
    const bool isDrawingPlus = IsDrawingPlus();
    if (_collider != nullptr) {
        // Depends on whether the first visual is active, so `Init` and `UpdateAfterUpgrade` call
        // `ShowsItem` before this.
        _collider->GetNode().SetActive(isDrawingPlus || _visuals.empty() || _visuals.front()->GetNode().IsActiveSelf());
    }
    if (_trashContainer != nullptr) {
        _trashContainer->SetActive(isDrawingPlus);
    }
    if (_tabletView == nullptr) {
        return;
    }
    RoomTabletView& tablet = *_tabletView;
    // A plot under construction keeps its tablet for the countdown even if the room does not count
    // as available.
    tablet.GetNode().SetActive(!IsBought() && (IsBuilding() || _rooms->IsAvailableRoom(_roomType)));
    if (IsBought()) {
        return;
    }
    if (IsBuilding()) {
        tablet.RedrawStatus(true);
        tablet.Redraw(_buildingTimer->LeftValue());
    } else {
        tablet.RedrawStatus(_game->IsEnoughCurrency(GameParamType::Soft, _config->Price));
        tablet.Redraw(GameParamType::Soft, PrettyPrint::ToFormattedString(_config->Price));
    }
}

void RoomItemView::GreyWhileUnstaffed() {
    if (_roomType != RoomType::Garage && _roomType != RoomType::Embalming) {
        return;
    }
    const std::vector<PointView*> points = GetNode().FindAllInChildren<PointView>(Inactive::Include);
    const auto workPlace = std::ranges::find(points, MapPoints::Type::WorkPlace, &PointView::Type);
    if (workPlace != points.end()) {
        (*workPlace)->OnAvailable += {this, &RoomItemView::SetGreyColor};
        (*workPlace)->OnCharacterArrive += {this, &RoomItemView::SetDefaultColor};
        // Grey from the start, until the first arrival at the work place clears it; `OnAvailable`
        // turns it grey again. Only the first point of that type is followed.
        SetGreyColor();
    }
}

void RoomItemView::SetGrey(bool grey) {
    _isGrey = grey;
    for (VisualView* visual : _visuals) {
        visual->SetGrayscale(grey);
    }
}

// The height goes to `_buildAnimationForce` in 0.2 seconds and back to 1 in 0.4, so an item is
// expected to rest at a Y scale of 1. With the default of 1.25 the camera shakes by 1.5 - 1.25 =
// 0.25.
void RoomItemView::PlayBuildAnimation() {
    Sequence(*this)
        .Append(TweenScale(GetNode(), Axis::Y, _buildAnimationForce, StretchSeconds).Eased(Ease::OutCubic))
        .Append(TweenScale(GetNode(), Axis::Y, 1, SettleSeconds).Eased(Ease::InCubic));
    _camera->Shake(WeightlessStretch - _buildAnimationForce);
}

} // namespace qa
