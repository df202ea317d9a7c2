#pragma once

#include <optional>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/scene/Component.h"
#include "game/data/ITickableSystem.h"

namespace qa {

class AppEventProvider;
class Camera;
class InputSystem;
class LevelSystem;

/// The one camera, reached with `Inject`. It moves over the ground within the level's bounds and zooms by its size.
/// Every point that it takes is the point to look at.
class GameCamera : public Component, public ITickableSystem {
public:
    /// With `UI` the world is not drawn.
    enum class RenderType { Default, UI };

    static constexpr float ZOOM_STEP = 0.05F;
    /// The shares of the remaining way that one step of following and of dragging covers.
    static constexpr float TARGET_FOLLOW_SPEED = 0.1F;
    static constexpr float MOVE_LERP_SPEED = 0.6F;

    void Describe(Fields& fields) override;
    void OnLevelLoaded();
    void Tick(float deltaTime) override;

    Camera& SceneCam() const { return *_sceneCam; }
    /// The point that it looks at, shakes aside.
    Vec3 GroundPoint() const;
    Vec3 GetBounded(Vec3 point) const;
    /// `screenPoint` is in canvas units.
    Ray GetRay(Vec2 screenPoint) const;
    /// The point is drawn well inside the screen, where a finger can reach it.
    bool Shows(Vec3 point) const;
    void SetRenderType(RenderType type);

    // Moving at once. Each of the first three tells whether the bounds held it back.

    /// One step of following.
    bool Move(const Node& target);
    /// One step of dragging.
    bool Move(Vec3 delta);
    bool MoveTo(Vec3 point);
    void Zoom(float delta);

    // Moving over time.

    /// A focus or a shake has the camera, so a finger cannot drag it.
    bool IsFocus() const { return _tweenFocus.has_value(); }
    /// A focus whose end will be announced is on its way. Anything that takes the camera over calls it off, and then
    /// nothing is announced.
    bool IsAnnouncedFocus() const { return _announcedFocus; }
    /// With `isAction` its end is announced. With `canBreak` a touch ends it.
    void Focus(Vec3 point, float duration, Ease ease, bool isAction, bool canBreak);
    void Focus(Vec3 point, float scale, float duration, Ease ease, bool isAction, bool canBreak);
    /// `duration` is in seconds per unit of size. A `value` of 0 or less is the remembered size.
    void SetScale(float value, float duration);
    void SetMinScale() { SetScale(_minCamSize, 1); }
    void Shake(float force);

    void UpdateLastCamSize();
    /// Remembers the place and the size.
    void SetLastPos();
    /// Goes back to the remembered size and, if asked, place; then forgets them.
    void MoveToLastPos(bool isNeedMoveCameraBack);

    void FollowObject(Node& target, bool canBreak);
    bool IsFollowing() const { return _target != nullptr; }
    /// Follows `target` instead, if it still follows `lastTarget`.
    void SetSubTarget(const Node& lastTarget, Node& target);
    /// Ends the follow, the focus or the shake.
    void KillFollow();
    /// Ends the follow if it is of `target`.
    void StopFollowing(const Node& target);
    void TryBreakFocus();
    void AllowBreakTarget() { _canBreakFollow = true; }

    Event<> CameraFocused;

private:
    void LookAt(Vec3 point);
    Tween TweenSize(float size, float seconds);
    void StopFocusTween();
    void OnCameraFocused();

    Inject<AppEventProvider> _eventProvider;
    Inject<InputSystem> _input;
    Inject<LevelSystem> _levels;
    Link<Camera> _sceneCam;
    /// Where it stands relative to the point that it looks at.
    Vec3 _offsetPostition{0};
    float _minCamSize = 1;
    float _maxCamSize = 1;
    Vec3 _boundsMin{0};
    Vec3 _boundsMax{0};
    std::optional<Tween> _tweenFocus;
    Tween _tweenFocusScale;
    /// The height to come back to, during a shake.
    std::optional<float> _restingY;
    Handle<Node> _target;
    Vec3 _camPositionLerp{0};
    std::optional<Vec3> _camLastPositionLerp;
    float _lastCamSize = 0;
    bool _canBreakFollow = false;
    bool _announcedFocus = false;
};

} // namespace qa
