#pragma once

#include <optional>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/scene/Physics.h"
#include "game/data/ITickableSystem.h"

namespace qa {

class IAdShowing;
class BaseView;
class CollectionGraveView;
class FrameClock;
class GameCamera;
class Input;
class LevelWindows;
class RoomItemView;
class RoomView;
class SelectionCollider;
class TutorialArrow;
class WindowsSystem;
struct SoundEvents;

/// Turns touches on the world into actions: a tap or a hold selects, a drag pans and glides on, two fingers zoom.
/// Nothing reaches the world through a window or a button.
class InputSystem : public Object, public ITickableSystem {
public:
    /// How far over the ground, and for how many seconds, a touch may go and still be a tap.
    static constexpr float DELTA_TOUCH = 0.05F;
    static constexpr float HOLD_DELAY = 0.3F;
    /// Steps of zoom for one canvas unit of pinch.
    static constexpr float ZOOM_SENSETIVITY = 0.12F;
    /// The share of the last drag that a glide starts with, and so the seconds that it lasts.
    static constexpr float MAX_SCROLL_K = 0.6F;
    /// Small things, which are tried first; rooms; the ground.
    static constexpr LayerMask FIRST_MODEL_SELECTION = 1U << 10U;
    static constexpr LayerMask SECOND_MODEL_SELECTION = 1U << 6U;
    static constexpr LayerMask GROUND = 1U << 7U;

    void Tick(float deltaTime) override;

    /// Ends the glide.
    void StopScroll();
    /// Forgets the touch that is under way.
    void ClearAllFlags();
    /// No drags and no zoom.
    void BlockScroll();
    /// No taps and no holds.
    void BlockTouch();
    void UnblockInput();
    /// Only this view takes taps and holds, until it has taken one. Null lifts that.
    void SetAllowedToTouch(BaseView* view);
    BaseView* AllowedToTouch() const { return _allowedToTouch; }
    bool IgnoreSceneInteraction() const { return _ignoreDrag && _ignoreTaps; }

private:
    /// Tells whether the view took the touch.
    using Reaction = bool (InputSystem::*)(const SelectionCollider&);

    // Gestures.
    void HideTooltip() const;
    void CheckZoom();
    void CheckDrag(float deltaTime);
    void Press();
    void Drag();
    void Glide(float deltaTime);
    std::optional<Vec3> GetWorldTouchPos() const;
    std::optional<Vec3> GroundAt(Vec2 screenPoint) const;
    bool HasLeftPressPoint() const;
    double PressSeconds() const;

    // Selection.
    void CheckMouseDown();
    void CheckMouseHold();
    bool CanSelect() const;
    /// False when the pointer is on nothing.
    bool Select(Reaction reaction);
    bool IsAllowed(const SelectionCollider& collider) const;
    bool OnViewTouched(const SelectionCollider& collider);
    bool OnViewHold(const SelectionCollider& collider);
    void OpenRoom(RoomView& room);
    bool TouchItem(RoomItemView& item);
    bool HoldItem(RoomItemView& item);
    bool OpenItem(RoomItemView& item);
    bool OpenPlot(RoomItemView& plot);
    bool TouchCollectionGrave(const CollectionGraveView& grave);

    Inject<IAdShowing> _ads;
    Inject<FrameClock> _clock;
    Inject<GameCamera> _camera;
    Inject<Input> _fingers;
    Inject<LevelWindows> _levelWindows;
    Inject<Physics> _physics;
    Inject<SoundEvents> _sounds;
    Inject<TutorialArrow> _tutorialArrow;
    Inject<WindowsSystem> _windows;
    Handle<BaseView> _allowedToTouch;
    double _prevTouchTime = 0;
    Vec2 _pressPoint{0};
    /// The ground under the pointer when it went down, and now.
    std::optional<Vec3> _prevTouchPos;
    std::optional<Vec3> _targetTouchPos;
    float _k = MAX_SCROLL_K;
    bool _zoom = false;
    bool _touching = false;
    bool _dragging = false;
    bool _scroll = false;
    /// This press has had its hold.
    bool _held = false;
    bool _ignoreDrag = false;
    bool _ignoreTaps = false;
};

} // namespace qa
