/*
 * Turns a tap or a hold into an action on what lies under the pointer. CheckMouseDown and
 * CheckMouseHold pass a reaction to Select, which casts a ray at the small things first and the
 * rooms second and offers the hit to that reaction. A reaction that returns false lets the touch
 * go on from a small thing to the room behind it. _allowedToTouch narrows the choice to one view
 * until a reaction clears it.
 */
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Input.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/CollectionItem.h"
#include "game/data/GameSoundType.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/camera/LevelWindows.h"
#include "game/world/points/ClickableEventView.h"
#include "game/world/points/ClickableTrashView.h"
#include "game/world/points/CollectionGraveView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/views/SelectionCollider.h"
#include "game/world/views/Touchable.h"

namespace qa {

namespace {

/// Throws when the collider names a view of another class than its type says.
template <class View>
View& ViewOf(const SelectionCollider& collider) {
    // IsAllowed has ruled out a null view before a reaction gets here.
    return dynamic_cast<View&>(*collider.View());
}

} // namespace

void InputSystem::CheckMouseDown() {
    if (!CanSelect() || std::exchange(_scroll, false)) {
        return;
    }
    if (!Select(&InputSystem::OnViewTouched)) {
        _sounds->SoundEvent(GameSoundType::Tap);
    }
}

void InputSystem::CheckMouseHold() {
    // _held is set only if CanSelect passes, so a hold refused over a button can still come later
    // in the same press. Once set, it lasts until the next Press.
    if (!CanSelect() || std::exchange(_held, true)) {
        return;
    }
    if (!Select(&InputSystem::OnViewHold)) {
        _sounds->SoundEvent(GameSoundType::Tap);
    }
}

bool InputSystem::CanSelect() const {
    return !_ignoreTaps && !BaseButton::IsOver();
}

bool InputSystem::Select(Reaction reaction) {
    const Ray ray = _camera->GetRay(_fingers->PointerPosition());
    const auto offer = [&](const RaycastHit& hit) {
        const auto* collider = hit.collider->GetNode().Get<SelectionCollider>();
        return collider != nullptr && IsAllowed(*collider) && (this->*reaction)(*collider);
    };
    const auto first = _physics->Raycast(ray, Physics::Unlimited, FIRST_MODEL_SELECTION);
    // A small thing that refuses, or is not allowed, does not end the search: the room layer gets
    // its turn.
    if (first && offer(*first)) {
        return true;
    }
    const auto second = _physics->Raycast(ray, Physics::Unlimited, SECOND_MODEL_SELECTION);
    if (second) {
        // The answer is not used: a room that was hit counts as something under the pointer even
        // if it refuses, so no tap sound plays.
        offer(*second);
    }
    return second.has_value();
}

bool InputSystem::IsAllowed(const SelectionCollider& collider) const {
    return collider.View() != nullptr && (_allowedToTouch == nullptr || _allowedToTouch == collider.View());
}

bool InputSystem::OnViewTouched(const SelectionCollider& collider) {
    _tutorialArrow->Hide();
    switch (collider.Type()) {
        case SelectionColliderType::Room:
            OpenRoom(ViewOf<RoomView>(collider));
            // Lifted even when the room is locked and OpenRoom has shown nothing.
            _allowedToTouch = nullptr;
            return true;
        case SelectionColliderType::Item:
            return TouchItem(ViewOf<RoomItemView>(collider));
        case SelectionColliderType::Character:
            return ViewOf<Touchable>(collider).Touch();
        case SelectionColliderType::ClickableEvent:
            if (dynamic_cast<ClickableTrashView*>(collider.View()) != nullptr) {
                _sounds->SoundEvent(GameSoundType::RewardReceive);
            }
            // Lifted before Touch and whatever it returns, unlike a hold, which lifts it only when
            // the touch is accepted.
            _allowedToTouch = nullptr;
            return ViewOf<ClickableEventView>(collider).Touch();
        case SelectionColliderType::CollectionItem:
            return TouchCollectionGrave(ViewOf<CollectionGraveView>(collider));
        case SelectionColliderType::WheelOfFortune:
            _levelWindows->Open(LevelWindow::WheelOfFortune);
            _allowedToTouch = nullptr;
            return true;
        default:
            return false;
    }
}

bool InputSystem::OnViewHold(const SelectionCollider& collider) {
    if (collider.Type() == SelectionColliderType::ClickableEvent) {
        // The tutorial takes a long press for a tap, so a used one lifts its restriction as a tap would.
        const bool accepted = ViewOf<ClickableEventView>(collider).Touch();
        if (accepted) {
            _allowedToTouch = nullptr;
        }
        return accepted;
    }
    // Types other than Item take the hold without doing anything, so it does not go on to the room
    // behind them.
    return collider.Type() != SelectionColliderType::Item || HoldItem(ViewOf<RoomItemView>(collider));
}

// A monument tells of its item or, while it stands empty, of all of them.
bool InputSystem::TouchCollectionGrave(const CollectionGraveView& grave) {
    if (CollectionItem* item = grave.GetCollectionItem()) {
        _levelWindows->Open(LevelWindow::CollectionInfo, {item});
        return true;
    }
    // An empty monument reacts only once this flag is set; before that the tap goes on to the room
    // layer.
    if (Resolve<GameFlags>().Has(GameFlag::LocationsOpened)) {
        _levelWindows->Open(LevelWindow::Collections);
        return true;
    }
    return false;
}

void InputSystem::OpenRoom(RoomView& room) {
    const RoomType type = room.Type();
    const bool isAlwaysOpen = RoomView::IsAlwaysOpen(type);
    if (!isAlwaysOpen && !room.Unlocked()) {
        return;
    }
    // The order matters: Cemetery and Director skip the level test, and a room at level 0 that is
    // not always open gets NewBuilding before its type is looked at. Such a Research room leads to
    // NewBuilding at level 0 and to Improvements from level 1.
    if (type == RoomType::Cemetery) {
        _levelWindows->Open(LevelWindow::Cemetery);
    } else if (type == RoomType::Director) {
        _levelWindows->Open(LevelWindow::Statistic);
    } else if (!isAlwaysOpen && room.Level() == 0) {
        _levelWindows->Open(LevelWindow::NewBuilding, {&room});
    } else if (type == RoomType::Cremation || type == RoomType::Cryogenic) {
        _levelWindows->Open(LevelWindow::CorpseOrders);
    } else if (type == RoomType::Research) {
        _levelWindows->Open(LevelWindow::Improvements);
    } else if (type != RoomType::Cleaner) {
        _levelWindows->Open(LevelWindow::RoomInfo, {&room});
    }
}

bool InputSystem::TouchItem(RoomItemView& item) {
    if (item.RoomType() != RoomType::Cemetery) {
        // A tap also accepts an item that draws its plus, while a hold needs one that is bought.
        return (item.IsBought() || item.IsDrawingPlus()) && OpenItem(item);
    }
    // A locked cemetery swallows the tap here, while HoldItem passes a hold on.
    if (!item.Room()->Unlocked()) {
        _allowedToTouch = nullptr;
        return true;
    }
    return OpenPlot(item);
}

bool InputSystem::HoldItem(RoomItemView& item) {
    if (item.RoomType() != RoomType::Cemetery) {
        return item.IsBought() && OpenItem(item);
    }
    return item.Room()->Unlocked() && OpenPlot(item);
}

bool InputSystem::OpenItem(RoomItemView& item) {
    // Refusing lets Select go on to the room, where OpenRoom can offer NewBuilding.
    if (item.Room()->Level() == 0) {
        return false;
    }
    _levelWindows->Open(LevelWindow::RoomInfo, {item.Room(), &item});
    _allowedToTouch = nullptr;
    return true;
}

bool InputSystem::OpenPlot(RoomItemView& plot) {
    // A bought plot refuses, so a tap can reach the room behind it, where OpenRoom shows the
    // Cemetery window.
    if (plot.IsBought()) {
        return false;
    }
    _levelWindows->Open(LevelWindow::Plot, {&plot});
    return true;
}

} // namespace qa
